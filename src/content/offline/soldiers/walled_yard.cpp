/*
 * Gives the practice scenes a yard whose gravel, walls, clearing, navigation and cover all follow
 * from one rectangle, so they move together when it changes. The rectangle's x and y are the
 * world's x and z. A scene's layout goes into the land's description first; navigation and cover
 * come later, from the land's node and its plan.
 */
#include "content/offline/soldiers/walled_yard.h"

#include "content/offline/soldiers/cover_nodes.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"

namespace content {

using art::PropKind;

// Height is ignored, so a point high above the gravel still counts as inside.
bool InWalledYard(Vec3 point) { return kWalledYard.Contains({point.x, point.z}); }

art::Layout WalledYardGround() {
  art::Layout yard;
  // The levelled ground reaches 10 metres past each wall: 110 by 100 metres under a yard of 90 by
  // 80.
  yard.terraces.push_back({.centre = {0, 0}, .size = kWalledYard.Size() + Vec2(20)});
  yard.plots.push_back(
      {.centre = {0, 0}, .size = kWalledYard.Size(), .surface = art::Surface::kGravel});
  return yard;
}

void AddYardWalls(art::Layout& yard) {
  const engine::Rect& walls = kWalledYard;
  const float left = walls.x, right = walls.x + walls.width;
  const float south = walls.y, north = walls.y + walls.height;
  yard.AddRun(PropKind::kConcreteWall, {left, south}, {right, south});
  yard.AddRun(PropKind::kConcreteWall, {left, north}, {right, north});
  yard.AddRun(PropKind::kConcreteWall, {left, south}, {left, north});
  yard.AddRun(PropKind::kConcreteWall, {right, south}, {right, north});
}

art::LandDescription WalledYardLand(int seed, art::Layout layout) {
  const engine::Rect& yard = kWalledYard;
  art::LandDescription description;
  description.seed = seed;
  description.area = {-256, -256, 512, 512};
  description.heartland = {-100, -100, 200, 200};
  description.relief = 2;
  description.woodland = 0.2f;
  description.coverSpacing = 0;
  // Spans z = -50 to 60: 10 metres past the south wall but 20 past the north one, which leaves
  // room for a building there.
  description.clearings = {{yard.x - 10, yard.y - 10, yard.width + 20, yard.height + 30}};
  description.layout = std::move(layout);
  return description;
}

void AddYardNavigation(Ref<Node> ground) {
  const engine::Rect& yard = kWalledYard;
  engine::NavMeshSettings navigation;
  navigation.area = {{yard.x - 2, -20, yard.y - 2},
                     {yard.x + yard.width + 2, 30, yard.y + yard.height + 2}};
  navigation.agentRadius = 0.35f;
  ground->Add<engine::NavSurface>("", navigation);
}

Ref<Node> AddYardController(const art::LandPlan& plan) {
  const Ref<Node> controller = engine::CreateNode("AI Controller");
  controller->SetTag("AI Controller");
  for (const art::CoverSpot& spot : plan.cover) {
    // The plan covers the whole land, so cover spots outside the walls are passed over.
    if (InWalledYard(spot.position)) AddCoverNode(controller, spot);
  }
  return controller;
}

}  // namespace content
