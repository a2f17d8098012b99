#pragma once

#include "engine/core/height_field.h"
#include "engine/render/draw_queue.h"

namespace engine {

/// A height field as a tree of square meshes, each four times as coarse as its children. A mesh is
/// made when a view first needs it, and dropped when none has for long.
class GroundPatches {
 public:
  explicit GroundPatches(HeightFieldPtr field);

  /// Queues the patches that the view needs, each like `model`, for a field that starts at
  /// `origin`.
  void Submit(DrawQueue& queue, const DrawItem& model, Vec3 origin);

 private:
  struct Patch {
    int column;
    int row;
    int stride;  ///< The field's cells along one of its own.
    Bounds bounds;
    float error = 0;  ///< Metres by which it strays from the field at most.
    MeshPtr mesh;
    int lastUse = 0;
    std::vector<Patch> children;
  };

  Patch Measure(int column, int row, int stride) const;
  void Split(Patch& patch) const;
  MeshPtr BuildMesh(const Patch& patch) const;
  void Visit(Patch& patch, DrawQueue& queue, const DrawItem& model, Vec3 origin);
  void DropUnused(Patch& patch) const;

  HeightFieldPtr field_;
  Patch root_;
  int views_ = 0;
};

}  // namespace engine
