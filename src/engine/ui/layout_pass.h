#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Works out where widgets are. Nothing is marked stale: a read goes down the chain of parents, and
/// each frame goes down the whole of what shows. Internal to the widget library.
class LayoutPass {
 public:
  enum class Depth {
    kAnchors,  ///< Enough to keep nodes and anchored positions in step.
    kLayouts,  ///< Also fits and arranges, which measures text.
  };

  /// Brings the node and its ancestors up to date, and returns its rectangle. A node without a
  /// widget has its parent's.
  static Rect Settle(Node& node, Depth depth = Depth::kLayouts);
  /// The same for a node whose parent is up to date.
  static Rect Update(Node& node, const Rect& parent, Depth depth = Depth::kLayouts);
  /// Moves everything below the node to its anchors.
  static void UpdateBelow(Node& node, const Rect& rect);

  static bool IsRootCanvas(const Node& node);

  /// The width that a widget wants, and its height at some width.
  static float WidthOf(const Widget& widget);
  static float HeightOf(const Widget& widget, float width);
  /// Whether it leaves its length on that axis to its parent's layout.
  static bool IsFlexible(const Widget& widget, int axis);

 private:
  static void Fit(Widget& widget, const Layout& layout, const Rect& parent);
};

/// Pixels for each unit of every canvas.
float CanvasScale();

/// The pixels that a rectangle around a node covers.
Rect ScreenRectOf(const Node& node, const Rect& local);
std::optional<Vec2> ScreenToLocalOf(const Node& node, Vec2 screen);

}  // namespace engine
