#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/terrain.h"

namespace engine {

/// A terrain's trees sorted into squares, so that a view looks at the few that it can see.
class TreeGrid {
 public:
  TreeGrid(const List<TreeInstance>& trees, const List<TreeKind>& kinds);

  /// Whether it was made for kinds with these meshes.
  bool Suits(const List<TreeKind>& kinds) const;
  void Submit(DrawQueue& queue, const List<TreeKind>& kinds, Vec3 origin) const;

 private:
  struct Tree {
    TreeInstance instance;
    Bounds bounds;
    Vec2 forward;  ///< The sine and cosine of its yaw.
  };

  /// The trees of one kind in one square.
  struct Stand {
    int kind;
    Bounds bounds;
    std::vector<Tree> trees;
  };

  struct Cell {
    Bounds bounds;
    std::vector<Stand> stands;
  };

  static void SubmitStand(DrawQueue& queue, const Stand& stand, const TreeKind& kind, Vec3 origin);

  std::vector<MeshPtr> meshes_;
  std::vector<Cell> cells_;
};

}  // namespace engine
