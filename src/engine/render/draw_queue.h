#pragma once

#include <optional>
#include <span>

#include "engine/core/mesh.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

class MeshBuffers;

/// The upper three rows of a matrix, as the shaders take it.
using MatrixRows = std::array<Vec4, 3>;

/// A run of entries in one of a queue's arrays.
struct Run {
  int first = 0;
  int count = 0;
};

/// One thing that a renderer wants drawn.
struct DrawItem {
  MeshBuffers* mesh = nullptr;         ///< Null for `quads`.
  const Material* material = nullptr;  ///< Null for lit vertex colours.
  Color tint = kWhite;
  Bounds bounds;  ///< In the world.
  bool castsShadow = false;
  bool isGround = false;  ///< Its texture lies over its colours, and it has a fine grain.
  Run bones;
  Run quads;
  /// Optional: a simpler mesh of the same shape for its shadow, whose outline is all that shows.
  MeshBuffers* shadowMesh = nullptr;

  /// The queue fills in the rest.
  MatrixRows placement;  ///< From the mesh to metres from the eye.
  float distance = 0;
  bool isSeen = false;
  bool inShadowVolume = false;
  bool isMirrored = false;
};

/// Collects what one view shows and what casts shadows into it. It needs no graphics.
class DrawQueue {
 public:
  /// Empties it. What is seen reads the shadows of `shadows`; casters are gathered for the map of
  /// `casting`, which may be another, to be read later, or none where the shadows are drawn
  /// already.
  void Begin(const View& view, const std::optional<ShadowVolume>& shadows,
             const std::optional<ShadowVolume>& casting);
  /// The same with nothing left out for being out of sight.
  void BeginUnculled(const View& view);

  const View& GetView() const { return view_; }
  /// The shadows whose casters it gathers.
  const std::optional<ShadowVolume>& Casting() const { return casting_; }
  bool Wants(const Bounds& bounds, bool castsShadow) const {
    return frustum_.Touches(bounds) || (castsShadow && casting_ && castingFrustum_.Touches(bounds));
  }

  /// Leaves out what is out of sight, clear or scaled to nothing.
  void Add(DrawItem item, const Mat4& world = Mat4(1));
  /// What later items may be used for: to be seen, to cast shadows, or both as by default.
  void Restrict(bool seen, bool casting) {
    mayBeSeen_ = seen;
    mayCast_ = casting;
  }
  /// For `DrawItem::bones`: matrices from the mesh to the world.
  Run AddBones(std::span<const Mat4> matrices);
  /// Corners in the world, clockwise. It lengthens `quads`, which is for `DrawItem::quads`.
  void AddQuad(Run& quads, const std::array<Vertex, 4>& corners);

  const std::vector<DrawItem>& Items() const { return items_; }
  std::span<const MatrixRows> Bones(const DrawItem& item) const;
  std::span<const Vertex> QuadCorners(const DrawItem& item) const;
  /// Every vertex of every item, in metres from the eye.
  std::vector<Vec3> Points() const;

 private:
  MatrixRows Relative(const Mat4& world) const;

  View view_;
  Frustum frustum_;
  Frustum shadowFrustum_;
  Frustum castingFrustum_;
  bool hasShadows_ = false;
  bool castsIntoShadows_ = false;  ///< The casting volume is the one that is read.
  std::optional<ShadowVolume> casting_;
  bool mayBeSeen_ = true;
  bool mayCast_ = true;
  std::vector<DrawItem> items_;
  std::vector<MatrixRows> bones_;
  std::vector<Vertex> corners_;
};

/// Whether the item shows what is behind it.
inline bool IsBlended(const DrawItem& item) {
  return item.material->blend != Blend::kOpaque || item.material->color.a * item.tint.a < 1;
}

}  // namespace engine
