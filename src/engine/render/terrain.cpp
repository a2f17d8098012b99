/*
 * Draws ground patches and a grid of trees that are both built at the first draw and kept for
 * later ones. Both are placed by the node's position at each draw, so moving the terrain rebuilds
 * neither.
 */
#include "engine/render/terrain.h"

#include "engine/render/ground_patches.h"
#include "engine/render/tree_grid.h"

namespace engine {

Terrain::Terrain(HeightFieldPtr field) : field_(std::move(field)) {
  if (!field_ || field_->columns < 2 || field_->rows < 2) throw Fault("a terrain has no ground");
  const auto [lowest, highest] = std::ranges::minmax(field_->heights);
  localBounds_ = {{0, lowest, 0}, {field_->Size().x, highest, field_->Size().y}};
}

float Terrain::HeightAt(Vec3 world) const {
  const Vec3 origin = node().Position();
  return origin.y + field_->HeightAt(world.x - origin.x, world.z - origin.z);
}

void Terrain::SetTrees(List<TreeInstance> trees) {
  trees_ = std::move(trees);
  // The grid holds copies of the trees, and its check compares just the kinds' meshes, so new
  // trees must drop it.
  treeGrid_ = nullptr;
}

Bounds Terrain::WorldBounds() const {
  return {localBounds_.min + node().Position(), localBounds_.max + node().Position()};
}

void Terrain::Submit(DrawQueue& queue) {
  if (!*patches_) patches_ = std::make_shared<GroundPatches>(field_);
  groundMaterial_ = material ? *material : Material();
  groundMaterial_.texture = groundMap;
  (*patches_)->Submit(queue, {.material = &groundMaterial_, .tint = tint, .isGround = true},
                      node().Position());

  // Changed distances or shadow flags need no new grid, since the kinds are passed along at each
  // draw.
  if (!*treeGrid_ || !(*treeGrid_)->Suits(treeKinds)) {
    treeGrid_ = std::make_shared<TreeGrid>(trees_, treeKinds);
  }
  (*treeGrid_)->Submit(queue, treeKinds, node().Position());
}

}  // namespace engine
