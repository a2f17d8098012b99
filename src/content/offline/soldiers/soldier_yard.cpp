/*
 * Builds a scene where two teams of four soldiers meet across a low wall in a walled yard. The
 * layout is turned into one land, which the rest reads: its plan gives the ground height under
 * each soldier, the cover spots and the crossings. The world, its navigation, the controller and
 * the pool are made first and the teams last, because soldiers register with the controller.
 */
#include "content/offline/soldiers/soldier_yard.h"

#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/land_plan.h"
#include "content/offline/soldiers/cover_nodes.h"
#include "content/offline/soldiers/soldier_pool.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "content/offline/soldiers/walled_yard.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/watching_camera.h"

namespace content {
namespace {

using art::PropKind;

constexpr int kSouthTeam = 1;
constexpr int kNorthTeam = 2;

struct Post {
  int kind;
  Vec2 at;
};

constexpr Post kSouthPosts[] = {{1, {-14, -33}}, {2, {-4, -35}}, {3, {6, -33}}, {4, {16, -35}}};
constexpr Post kNorthPosts[] = {{5, {-16, 33}}, {6, {-6, 35}}, {7, {4, 33}}, {8, {14, 35}}};

art::Layout YardLayout() {
  art::Layout yard = WalledYardGround();
  // A low wall across the middle, with gaps, that the soldiers vault.
  yard.AddRun(PropKind::kStoneWall, {-30, 0}, {-8, 0});
  // The two runs leave 16 metres open between x = -8 and 8, and since the yard's walls stand at x
  // = -45 and 45, another 15 metres at either end.
  yard.AddRun(PropKind::kStoneWall, {8, 0}, {30, 0});
  // Cover on each side of it.
  yard.AddNest({-20, -14}, 0);
  yard.AddNest({18, 14}, 180);
  yard.AddRun(PropKind::kSandbags, {-3, 12}, {5, 12});
  yard.AddRun(PropKind::kSandbags, {-5, -12}, {3, -12});
  yard.props.push_back({PropKind::kContainer, {-28, 16}, 90});
  yard.props.push_back({PropKind::kContainer, {27, -18}, 90, 1});
  yard.props.push_back({PropKind::kCarWreck, {8, -22}, 30});
  yard.props.push_back({PropKind::kTruckWreck, {-8, 22}, -20});
  yard.props.push_back({PropKind::kCrateStack, {-12, -24}, 15});
  yard.props.push_back({PropKind::kCrateStack, {12, 24}, -10});
  yard.props.push_back({PropKind::kBarrel, {22, -6}, 0});
  yard.props.push_back({PropKind::kBarrel, {-22, 6}, 0, 1});
  yard.props.push_back({PropKind::kTankTrap, {0, 5}, 45});
  yard.props.push_back({PropKind::kTankTrap, {0, -5}, 0});
  // The yard's own walls.
  AddYardWalls(yard);
  yard.props.push_back({PropKind::kWatchtower, {-40, -35}, 45});
  // Its centre lies beyond the north wall at z = 40, on ground that `WalledYardLand` clears as far
  // as z = 60.
  yard.props.push_back({PropKind::kBarracks, {0, 52}, 180});
  return yard;
}

// Made on the first call and kept, so the scene's preparations and its build work on the same
// land.
art::Land& YardLand() {
  static art::Land land(WalledYardLand(7, YardLayout()));
  return land;
}

void PlaceTeam(std::span<const Post> posts, int team, int enemy, float yaw) {
  art::Land& land = YardLand();
  for (const Post& post : posts) {
    PlaceSoldier(post.kind, land.Plan().OnGround(post.at), engine::Euler(0, yaw, 0), team, {enemy});
  }
}

void BuildSoldierYard() {
  art::AddDaylight(art::Daylight::kAfternoon, 900);
  art::Land& land = YardLand();
  const Ref<Node> ground = land.AddToScene();
  AddYardNavigation(ground);

  const Ref<Node> controllerNode = AddYardController(land.Plan());
  const auto controller = controllerNode->Add<ostrel::ControllerScript>();
  controller->layerMask = engine::Layers(engine::kDefaultLayer);
  // Both ends must lie inside, or a link would lead soldiers out of the yard.
  AddCrossingsByTurns(land.Plan().crossings, [](const art::Crossing& crossing) {
    return InWalledYard(crossing.from) && InWalledYard(crossing.to);
  });
  FillSoldierPool(*engine::CreateNode("Pool")->Add<ostrel::ObjectPool>());

  const Ref<Node> eye = engine::CreateNode("YardCamera", {-34, 24, -52});
  eye->SetTag("MainCamera");
  eye->LookAt({0, 0, -4});
  const auto camera = eye->Add<engine::Camera>();
  camera->fieldOfView = 50;
  camera->farClip = 1000;
  eye->Add<ostrel::WatchingCamera>();
}

// A yaw of 0 looks north along +z and 180 looks south, so each team starts facing the other.
void PlaceTeams() {
  PlaceTeam(kSouthPosts, kSouthTeam, kNorthTeam, 0);
  PlaceTeam(kNorthPosts, kNorthTeam, kSouthTeam, 180);
}

}  // namespace

// The land is made as this is called, for its preparations; the yard's nodes are made only when
// `build` runs.
engine::SceneDefinition SoldierYardScene() {
  return {.name = "SoldierYard",
          .build =
              [] {
                BuildSoldierYard();
                PlaceTeams();
              },
          .preparations = YardLand().Preparations()};
}

}  // namespace content
