#pragma once

#include <functional>
#include <memory>

#include "content/art/land/land_description.h"
#include "content/art/land/land_plan.h"

namespace art {

/// A landscape generated from a description: the same on every machine, made once, and added to any
/// number of scenes. Keep it in a static, so that its meshes and collision shapes are reused.
class Land {
 public:
  explicit Land(LandDescription description);

  /// The generation in slices, for `SceneDefinition::preparations`; the land must outlive them.
  /// Whatever they have not done is done when it is first needed.
  std::vector<std::function<void()>> Preparations();

  /// Adds a top-level node "Land" with the terrain (its child "Terrain"), water, roads, props and
  /// all static colliders. Everything is untagged, and on the default layer but for the water.
  Ref<Node> AddToScene();

  /// Where everything stands, with the cover, crossings and loot spots in the world.
  const LandPlan& Plan();
  float HeightAt(Vec2 point) { return Plan().HeightAt(point); }

  /// The shape that stops people at the solid trunks and rocks among `plants`, for a game that
  /// fells trees and so keeps them out of the land's own colliders. None when none is solid.
  engine::MeshPtr SolidPlants(const List<engine::TreeInstance>& plants);

  /// A drawn map of a part of the land, +z up and +x right. It is painted when first shown, so the
  /// land must outlive it.
  engine::TexturePtr MapTexture(engine::Rect part, float metresPerPixel = 1);

 private:
  void PrepareUpTo(int stageCount);

  std::shared_ptr<LandPlan> plan_;
  /// Held here, not in the plan: its painting holds the plan, which would then hold itself.
  engine::TexturePtr groundMap_;
  int stagesDone_ = 0;
};

}  // namespace art
