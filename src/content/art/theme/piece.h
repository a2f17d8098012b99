#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "content/art/theme/style.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace ui {

using engine::Align;
using engine::Key;

/// A node, given as itself or as one of its components. What is added to a page, a dialog or a
/// list goes into its content.
class Parent {
 public:
  Parent(Node& node) : node_(node) {}
  Parent(const Ref<Node>& node) : node_(node) {}
  template <std::derived_from<Component> T>
  Parent(const Ref<T>& component) : node_(component->node()) {}

  Ref<Node> Itself() const { return node_; }
  Ref<Node> Content() const;

 private:
  friend Parent Over(Parent parent);

  Ref<Node> node_;
  bool skipsContent_ = false;
};

/// The page, dialog or list itself rather than its content.
Parent Over(Parent parent);

/// What a button does: nothing, a callback, or a `Ref`, its method and any arguments for it.
inline std::function<void()> Action() { return {}; }
inline std::function<void()> Action(std::function<void()> call) { return call; }
template <class Target, class Method, class... Bound>
std::function<void()> Action(Target target, Method method, Bound... bound) {
  return engine::Bind(target, method, bound...);
}

/// What `Piece`'s methods of the same names do.
namespace placing {
void At(Node& node, Vec2 anchor, Vec2 inset);
void SetLength(Node& node, int axis, float length);
void Span(Node& node, int axis, float before, float after);
void Grow(Node& node);
void Float(Node& node);
void Pad(Node& node, engine::Padding padding);
void Justify(Node& node, Align align);
void AlignAcross(Node& node, Align align);
void Tint(Node& node, Color color);
void Bind(Node& node, Key key, bool showsCap);
void Silence(Node& node);
}  // namespace placing

/// A `Ref` to something just built, which also converts to a `Ref` to its frame: the outermost node
/// of the thing, such as a bar's track for its fill. The methods work on that frame, and chain.
template <class T>
class Piece : public Ref<T> {
 public:
  Piece(Ref<T> part, Ref<Node> frame) : Ref<T>(part), frame_(frame) {}

  Ref<Node> Frame() const { return frame_; }
  Ref<engine::Widget> Widget() const { return frame_->Get<engine::Widget>(); }
  template <std::same_as<Node> N>
  operator Ref<N>() const {
    return frame_;
  }

  /// Ties it to a place in its parent, such as `kTopRight`, with its pivot at the same place.
  /// `inset` counts inwards from an edge, and right or up from the middle. An axis that it spans
  /// stays so.
  Piece At(Vec2 anchor, Vec2 inset = {}) const { return Do(placing::At, anchor, inset); }
  Piece Width(float width) const { return Do(placing::SetLength, 0, width); }
  Piece Height(float height) const { return Do(placing::SetLength, 1, height); }
  Piece Size(float width, float height) const { return Width(width).Height(height); }
  /// Spans the parent, less margins.
  Piece FillWidth(float left = 0, float right = 0) const {
    return Do(placing::Span, 0, left, right);
  }
  Piece FillHeight(float bottom = 0, float top = 0) const {
    return Do(placing::Span, 1, bottom, top);
  }
  Piece Fill(float margin = 0) const {
    return FillWidth(margin, margin).FillHeight(margin, margin);
  }
  /// In a row or a column: takes a share of the room that is left.
  Piece Grow() const { return Do(placing::Grow); }
  /// Leaves its parent's row, column or grid, to be placed with `At`.
  Piece Floating() const { return Do(placing::Float); }
  Piece Hidden() const { return Do(&Node::SetActive, false); }

  /// For rows, columns, grids and cards.
  Piece Padded(float horizontal, float vertical) const {
    return Do(placing::Pad, engine::Padding::Sides(horizontal, vertical));
  }
  /// Where a text sits from left to right, or a line's children along the line.
  Piece Justified(Align align) const { return Do(placing::Justify, align); }
  /// Where a text sits from top to bottom, or a line's children across the line.
  Piece Across(Align align) const { return Do(placing::AlignAcross, align); }
  /// Colours the text or the image that this refers to, or else the frame's own.
  Piece Tinted(Color color) const {
    placing::Tint(*Parent(*this).Itself(), color);
    return *this;
  }
  Piece TextSize(float size) const {
    this->Get()->size = size;
    return *this;
  }

  /// Lets a key press it. On a desktop the first key shows as a cap; `HiddenKey` shows none.
  Piece WithKey(Key key) const { return Do(placing::Bind, key, true); }
  Piece HiddenKey(Key key) const { return Do(placing::Bind, key, false); }
  /// Without the click, for a control whose operation plays a sound of its own.
  Piece Silent() const { return Do(placing::Silence); }

  /// Each takes what `Action` takes.
  Piece OnClick(auto... action) const { return Listen(this->Get()->onClick, Action(action...)); }
  Piece OnPress(auto... action) const { return Listen(this->Get()->onPress, Action(action...)); }
  Piece OnRelease(auto... action) const {
    return Listen(this->Get()->onRelease, Action(action...));
  }
  /// The method may take the new value.
  Piece OnChanged(auto target, auto method, auto... bound) const {
    this->Get()->onChanged.Add(engine::Bind(target, method, bound...));
    return *this;
  }

 private:
  Piece Do(auto change, auto... arguments) const {
    std::invoke(change, *frame_, arguments...);
    return *this;
  }
  Piece Listen(engine::Event<>& event, std::function<void()> call) const {
    if (call) event.Add(std::move(call));
    return *this;
  }

  Ref<Node> frame_;
};

/// Lets any node with a widget be placed as the theme's own are.
inline Piece<Node> Place(Ref<Node> node) { return {node, node}; }

}  // namespace ui
