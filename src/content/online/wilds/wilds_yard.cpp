#include "content/art/theme/hud.h"
#include "content/art/theme/theme.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/player/match_hud.h"
#include "content/online/player/online_yard.h"
#include "content/online/wilds/wilds.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/net/net_identity.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "online/framework/sandbox/environment_manager.h"
#include "online/framework/sandbox/objects_spawner.h"

namespace content {

using namespace engine;

namespace {

constexpr float kYardReach = 40;   ///< Metres from the middle to the yard's edges.
constexpr float kDayLength = 300;  ///< Seconds: night falls within a few minutes of play.
constexpr float kStartOfDay = 0.36f;

/// Tins on one side of the pad and bottles on the other, put back a while after they are taken.
void AddProvisions() {
  const std::pair<const char*, Vec3> kinds[] = {{"Tinned food", {-1.5f, 2, 2.5f}},
                                                {"Water", {1.5f, 2, 2.5f}}};
  for (const auto& [name, at] : kinds) {
    const Ref<Node> pantry = CreateNode(std::string("Pantry ") + name, at);
    pantry->SetLocalScale({1.5f, 1, 1});
    pantry->Add<NetIdentity>();
    const Ref<::online::ObjectsSpawner> spawn = pantry->Add<::online::ObjectsSpawner>();
    spawn->timeSpawn = 20;
    spawn->ObjMax = 2;
    spawn->Obj = {LoadTemplate(online::ItemTemplateName(online::ItemIndexByName(name)))};
  }
}

/// The yard's wild side: parked cars, boars in the far corner, the court of doors, and a day that
/// turns to night.
void AddWilds() {
  if (const Ref<Node> sun = FindNode("Sun"))
    AddDayAndNight(sun->Get<Light>(), kDayLength, kStartOfDay);
  AddAmbience();
  if (const Ref<Node> hud = FindNode("YardHud")) {
    online::AddLivingBars(ui::Column(hud, "Bars", ui::kGap).At(ui::kTopLeft, {24, 24}));
  }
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
  AddProvisions();
}

}  // namespace

void BuildWildsYard() {
  online::BuildOnlineYard();
  AddWilds();
}

void BuildWildsYardJoin() { online::JoinYard("WildsYard"); }

}  // namespace content
