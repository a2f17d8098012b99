#pragma once

#include "engine/core/height_field.h"
#include "engine/render/renderer.h"

namespace engine {

/// A tree, bush or rock that a terrain shows many times.
struct TreeKind {
  MeshPtr mesh;
  MeshPtr farMesh;  ///< Optional, from `farDistance` on.
  float farDistance = 80;
  float drawDistance = 500;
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

  TexturePtr groundMap;  ///< Optional: stretched over the whole, for roads and fields.
  List<TreeKind> treeKinds;

  const HeightFieldPtr& Field() const;
  /// The ground's height in the world under a point.
  float HeightAt(Vec3 world) const;
  const List<TreeInstance>& Trees() const;
  void SetTrees(List<TreeInstance> trees);
  Bounds WorldBounds() const override;
};

}  // namespace engine
