/*
 * Drops and takes back level-building points by mouse and keys, and draws marker spheres for
 * debugging. Both kinds of point share the same placing and undo methods, told apart by the
 * prefab, height and list passed in; the end of each list is its latest point.
 */
#include "offline/battle/dressing/level_tools.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene.h"

namespace offline::battle {

using engine::Input;
using engine::Key;

void Createpoints::OnFrame() {
  if (Input::WasPressed(Key::kMouseLeft)) PlacePoint(AIpointSitprefab, kSitRaise, Shortnodelist);
  if (Input::WasPressed(Key::kMouseRight)) {
    PlacePoint(AIpointStandprefab, kStandRaise, Heightnodelist);
  }
  if (Input::WasPressed(Key::kY)) TakeBackLast(Shortnodelist);
  if (Input::WasPressed(Key::kT)) TakeBackLast(Heightnodelist);
  node().Move({Input::Axis("Horizontal"), 0, Input::Axis("Vertical")});
}

void Createpoints::PlacePoint(Ref<Node> prefab, float raise, List<Ref<Node>>& placed) {
  if (!Cam || !prefab) return;
  const engine::Ray ray = Cam->ScreenPointToRay(Input::MousePosition());
  const auto hit = engine::Raycast(ray.origin, ray.direction, kReach);
  if (!hit) return;
  // The raise is added to the hit point: on ground at height 2, a sitting point lands at 3 and a
  // standing one at 5.
  placed.push_back(
      engine::Instantiate(prefab, hit->point + Vec3(0, raise, 0), Quat(), AIpointscontainer));
}

void Createpoints::TakeBackLast(List<Ref<Node>>& placed) {
  if (placed.empty()) return;
  // A point that is already gone still has its entry dropped, which uses up one key press.
  if (placed.back()) placed.back()->Destroy();
  placed.pop_back();
}

void Gizmoscolor::OnLateFrame() {
  if (engine::IsDebugDrawEnabled()) engine::DebugSphere(node().Position(), Radius, Gizmoscolornew);
}

}  // namespace offline::battle
