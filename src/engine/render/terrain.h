#pragma once

#include "engine/core/height_field.h"
#include "engine/render/renderer.h"

namespace engine {

class GroundPatches;
class TreeGrid;

/// A tree, bush or rock that a terrain shows many times.
struct TreeKind {
  MeshPtr mesh;
  MeshPtr farMesh;  ///< Optional, from `farDistance` on.
  float farDistance = 80;
  float drawDistance = 500;  ///< It shrinks away over the last stretch.
  bool castsShadows = true;
};

struct TreeInstance {
  int kind = 0;
  Vec3 position;  ///< Metres from the terrain's node.
  float yaw = 0;
  float scale = 1;
  Color tint = kWhite;
};

/// Draws a height field, coarser with distance, and its trees. The node is neither turned nor
/// scaled. Collision is a `TerrainCollider`'s job.
class Terrain : public Renderer {
 public:
  explicit Terrain(HeightFieldPtr field);

  /// Optional, for roads and fields: stretched over the whole, and laid over the field's colours
  /// by its alpha.
  TexturePtr groundMap;
  List<TreeKind> treeKinds;

  const HeightFieldPtr& Field() const { return field_; }
  /// The ground's height in the world under a point.
  float HeightAt(Vec3 world) const;
  const List<TreeInstance>& Trees() const { return trees_; }
  void SetTrees(List<TreeInstance> trees);
  Bounds WorldBounds() const override;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  HeightFieldPtr field_;
  Bounds localBounds_;
  List<TreeInstance> trees_;
  /// These are made when it is first drawn.
  Transient<std::shared_ptr<GroundPatches>> patches_;
  Transient<std::shared_ptr<TreeGrid>> treeGrid_;
  Material groundMaterial_;
};

}  // namespace engine
