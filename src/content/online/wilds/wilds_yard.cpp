#include "content/online/player/online_yard.h"
#include "content/online/wilds/wilds.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/net/net_identity.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "online/framework/sandbox/environment_manager.h"

namespace content {

using namespace engine;

namespace {

constexpr float kYardReach = 40;   ///< Metres from the middle to the yard's edges.
constexpr float kDayLength = 300;  ///< Seconds: night falls within a few minutes of play.
constexpr float kStartOfDay = 0.36f;

/// The yard's wild side: parked cars, boars in the far corner, the court of doors, and a day that
/// turns to night. Both host and joiner build the same.
void AddWilds() {
  if (const Ref<Node> sun = FindNode("Sun"))
    AddDayAndNight(sun->Get<Light>(), kDayLength, kStartOfDay);
  const Ref<Node> time = CreateNode("Environment");
  time->Add<NetIdentity>();
  time->Add<::online::EnvironmentManager>();

  NavMeshSettings navigation;
  navigation.area = {{-kYardReach, -2, -kYardReach}, {kYardReach, 6, kYardReach}};
  navigation.cellSize = 0.3f;
  navigation.agentRadius = 0.45f;
  if (const Ref<Node> ground = FindNode("Ground")) ground->Add<NavSurface>("", navigation);

  AddCar({-14, 0.1f, -4}, 15, 0);
  AddCar({13, 0.1f, -6}, -160, 2);
  AddDoorCourt({22, 0, 24}, 0);
  AddBoarSpawner({-22, 0, 26}, 12, 3);
}

}  // namespace

void BuildWildsYard() {
  online::BuildOnlineYard();
  AddWilds();
}

void BuildWildsYardJoin() {
  online::BuildOnlineYardJoin();
  AddWilds();
}

}  // namespace content
