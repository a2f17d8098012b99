#include "online/framework/world/scene_markers.h"

#include "engine/render/debug_draw.h"

namespace online {

using namespace engine;

void ColliderGizmo::OnLateFrame() {
  if (!boxCollider || !IsDebugDrawEnabled()) return;
  const Vec3 half = boxCollider->Size() / 2.0f;
  const Vec3 centre = boxCollider->Centre();
  const auto corner = [&](int i) {
    const Vec3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    return node().TransformPoint(centre + sign * half);
  };
  // Corners i and j share an edge when their indexes differ in one bit.
  for (int i = 0; i < 8; ++i) {
    for (const int bit : {1, 2, 4}) {
      if (!(i & bit)) DebugLine(corner(i), corner(i | bit), color);
    }
  }
  if (!ShowSolid) return;
  // Each face's two diagonals: the face is where one bit is held, 0 or 1.
  for (const int bit : {1, 2, 4}) {
    const int others[2] = {bit == 1 ? 2 : 1, bit == 4 ? 2 : 4};
    for (const int side : {0, bit}) {
      DebugLine(corner(side), corner(side | others[0] | others[1]), color);
      DebugLine(corner(side | others[0]), corner(side | others[1]), color);
    }
  }
}

}  // namespace online
