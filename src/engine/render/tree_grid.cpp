/*
 * Sorts trees by square and then by kind, with bounds at every level, so that drawing can drop a
 * square, then a kind in it, then a single tree. Bounds and positions are relative to the terrain,
 * and the origin is added at each draw. The kinds given when drawing must match those it was built
 * from, because stands refer to them by index.
 */
#include "engine/render/tree_grid.h"

#include <map>

#include "engine/render/mesh_buffers.h"

namespace engine {
namespace {

constexpr float kCellSize = 96;
/// The share of its draw distance over which a tree shrinks to nothing, rather than vanishing.
constexpr float kShrinkingShare = 0.15f;
/// Even a picture, which wants all detail, cannot afford a whole land's grass.
constexpr float kMostDetailReach = 4;

Bounds Shifted(const Bounds& bounds, Vec3 offset) {
  return {bounds.min + offset, bounds.max + offset};
}

// A detail reach above the cap counts as 4, so 400 m at reach 8 becomes 100, not 50.
float DetailDistance(const View& view, const Bounds& bounds) {
  return view.ApparentDistance(bounds) / std::min(view.detailReach, kMostDetailReach);
}

// Builds a turn about y from the yaw's sine and cosine, without trigonometry per draw: at 90
// degrees forward is (1, 0) and the mesh's z axis points along x.
Mat4 Placement(Vec3 position, Vec2 forward, float scale) {
  const Vec2 axis = forward * scale;
  return {Vec4(axis.y, 0, -axis.x, 0), Vec4(0, scale, 0, 0), Vec4(axis.x, 0, axis.y, 0),
          Vec4(position, 1)};
}

}  // namespace

TreeGrid::TreeGrid(const List<TreeInstance>& trees, const List<TreeKind>& kinds) {
  // Kinds without a mesh are kept too, so that the later comparison lines up index by index.
  for (const TreeKind& kind : kinds) meshes_.push_back(kind.mesh);
  std::map<std::pair<int, int>, Cell> cells;
  for (const TreeInstance& tree : trees) {
    if (!kinds.HasIndex(tree.kind) || !kinds[tree.kind].mesh) continue;
    const Vec2 forward(std::sin(Radians(tree.yaw)), std::cos(Radians(tree.yaw)));
    const Bounds bounds = MeshBuffers::Of(kinds[tree.kind].mesh)
                              .LocalBounds()
                              .Transformed(Placement(tree.position, forward, tree.scale));
    // Rounding down keeps squares equal in size across zero: x = -10 falls in square -1, not 0.
    Cell& cell =
        cells[{FloorToInt(tree.position.x / kCellSize), FloorToInt(tree.position.z / kCellSize)}];
    auto stand = std::ranges::find(cell.stands, tree.kind, &Stand::kind);
    if (stand == cell.stands.end()) stand = cell.stands.insert(stand, {tree.kind});
    stand->trees.push_back({tree, bounds, forward});
    stand->bounds.Add(bounds);
    cell.bounds.Add(bounds);
  }
  for (auto& [place, cell] : cells) cells_.push_back(std::move(cell));
}

bool TreeGrid::Suits(const List<TreeKind>& kinds) const {
  return std::ranges::equal(meshes_, kinds, {}, {}, &TreeKind::mesh);
}

void TreeGrid::Submit(DrawQueue& queue, const List<TreeKind>& kinds, Vec3 origin) const {
  for (const Cell& cell : cells_) {
    const Bounds bounds = Shifted(cell.bounds, origin);
    // Asks as a shadow caster because a square can mix kinds; each tree asks again with its own
    // kind's flag.
    if (!queue.Wants(bounds, true)) continue;
    const float distance = DetailDistance(queue.GetView(), bounds);
    for (const Stand& stand : cell.stands) {
      const TreeKind& kind = kinds[stand.kind];
      // The square's distance is to its nearest point, so beyond this none of its trees can be in
      // reach.
      if (distance < kind.drawDistance) SubmitStand(queue, stand, kind, origin);
    }
  }
}

void TreeGrid::SubmitStand(DrawQueue& queue, const Stand& stand, const TreeKind& kind,
                           Vec3 origin) {
  MeshBuffers* nearMesh = &MeshBuffers::Of(kind.mesh);
  MeshBuffers* farMesh = kind.farMesh ? &MeshBuffers::Of(kind.farMesh) : nearMesh;
  for (const Tree& tree : stand.trees) {
    const Bounds bounds = Shifted(tree.bounds, origin);
    const float distance = DetailDistance(queue.GetView(), bounds);
    if (distance >= kind.drawDistance || !queue.Wants(bounds, kind.castsShadows)) continue;
    // With a draw distance of 500, a tree is full size up to 425 and half size at 462.5.
    const float growth = std::min((1 - distance / kind.drawDistance) / kShrinkingShare, 1.0f);
    // Shadows use the far mesh at any distance, or the near one if the kind has no other.
    queue.Add(
        {.mesh = distance < kind.farDistance ? nearMesh : farMesh,
         .tint = tree.instance.tint,
         .bounds = bounds,
         .castsShadow = kind.castsShadows,
         .shadowMesh = farMesh},
        Placement(origin + tree.instance.position, tree.forward, tree.instance.scale * growth));
  }
}

}  // namespace engine
