#pragma once

#include "engine/core/height_field.h"
#include "engine/render/draw_queue.h"

namespace engine {

/// A height field as a tree of square meshes, each four times as coarse as its children. A mesh is
/// made when a view first needs it, and dropped when none has for long.
class GroundPatches {
 public:
  /// Field cells along a side of a patch, each `stride` of the field's own.
  static constexpr int kCellsAcross = 16;
  /// A patch's sides, as bits of the mask of those that hang a skirt.
  enum Side : unsigned { kLowZ = 1, kHighX = 2, kHighZ = 4, kLowX = 8, kAllSides = 15 };

  explicit GroundPatches(HeightFieldPtr field);

  /// Queues the patches that the view needs, each like `model`, for a field that starts at
  /// `origin`.
  void Submit(DrawQueue& queue, const DrawItem& model, Vec3 origin);

  /// The patch whose corner is the field's point (`column`, `row`). Each facet takes its light
  /// and colour from its last corner, which no other facet ends on, so that corners are shared
  /// and the ground still looks faceted. `skirts` hang walls below those sides, which fill the
  /// crack towards a neighbour of another coarseness, as deep as twice `error` and a cell.
  static Mesh BuildMesh(const HeightField& field, int column, int row, int stride, float error,
                        unsigned skirts);

 private:
  struct Patch {
    int column;
    int row;
    int stride;  ///< The field's cells along one of its own.
    Bounds bounds;
    float error = 0;  ///< Metres by which it strays from the field at most.
    std::array<MeshPtr, kAllSides + 1> meshes;  ///< By the mask of its skirts.
    /// The last view that drew it, and so the last to use its meshes.
    int shownIn = -1;
    int splitIn = -1;  ///< The last view that drew its children in its place.
    std::vector<Patch> children;
  };

  Patch Measure(int column, int row, int stride) const;
  void Split(Patch& patch) const;
  void Choose(Patch& patch, const DrawQueue& queue, Vec3 origin);
  /// Whether the side needs a skirt: the ground beyond it is shown at another coarseness, or
  /// there is no ground beyond it.
  bool NeedsSkirt(const Patch& patch, Side side) const;
  void DropUnused(Patch& patch) const;

  HeightFieldPtr field_;
  Patch root_;
  int views_ = 0;
  std::vector<Patch*> shown_;  ///< Of the view being queued.
};

}  // namespace engine
