#pragma once

#include <optional>

#include "engine/scene/position_driver.h"

namespace engine {

/// The top of a tree of widgets, drawn over the cameras in tree order. Its units are those of a
/// 1280 × 720 screen, scaled so that the whole of that fits; Y is up. A canvas within another only
/// changes the order in which its part of the tree is drawn.
class Canvas : public Component {
 public:
  explicit Canvas(int sortOrder = 0);

  int sortOrder;  ///< Higher canvases are drawn later and asked first.

  /// Pixels for each unit.
  float Scale() const;

  void OnEnable() override;
  void OnDisable() override;
};

/// A rectangle laid out within its parent's. The node's own position is the pivot, in pixels on
/// the screen, so moving, turning and scaling the node does the same to the widget.
class Widget : public PositionDriver {
 public:
  bool followsLayout = true;  ///< False keeps it out of its parent's row, column or grid.

  /// Anchors are shares of the parent's rectangle: (0, 0) is its lower left corner.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  void SetPivot(Vec2 pivot);
  Vec2 Pivot() const;
  /// From the anchors to the pivot.
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchoredPosition() const;
  /// The size, less the distance between the anchors.
  void SetSizeDelta(Vec2 size);
  Vec2 SizeDelta() const;

  /// A fixed size, with anchors and pivot at the same place.
  void Place(Vec2 anchor, Vec2 offset, Vec2 size);
  /// Fills the parent, less margins.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  /// Around the pivot, in units.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  /// The pixels that it covers.
  Rect ScreenRect() const;
  /// None when the widget is scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;

  Vec3 DrivenPosition() const override;
  void SetDrivenPosition(Vec3 position) override;
  void OnEnable() override;
  void OnHierarchyChanged() override;

 private:
  friend class LayoutPass;

  /// Takes over a move that was made through the node, then puts the node where it belongs.
  void Follow(const Rect& parent);
  /// Covers `area` of the parent, with the anchors and the pivot left as they are.
  void Cover(const Rect& area, const Rect& parent);
  Vec2 AnchorPointIn(const Rect& parent) const;
  template <class Change>
  void Edit(Change change);

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100};

  // As of the last layout.
  Rect rect_;
  Vec2 placedAt_;
  Vec2 anchorPoint_;
  Ref<Node> placedUnder_;
};

/// A new child node with a widget that fills its parent.
Ref<Widget> AddWidget(Ref<Node> parent, std::string name);

/// Fades or locks all the widgets on and below its node.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointers = true;
};

/// Cuts off what is below its node at its widget's edges, for the eye and for pointers.
class Mask : public Component {};

}  // namespace engine
