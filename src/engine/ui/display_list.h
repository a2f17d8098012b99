#pragma once

#include <vector>

#include "engine/ui/controls.h"

namespace engine {

/// A node that shows now, with what it inherits from those above it.
struct Shown {
  Node* node = nullptr;
  Rect rect;  ///< Around the node, in units.
  Rect clip;  ///< Pixels.
  int sortOrder = 0;
  float alpha = 1;
  bool interactable = true;
  bool blocksPointers = true;
  const Control* control = nullptr;  ///< The nearest, on the node or above it.

  Rect ScreenRect() const;
  bool IsInView() const;
  bool Catches(Vec2 screen) const;
};

/// Everything that shows on the canvases, laid out afresh, from the back to the front. It is good
/// until the end of the frame. Internal to the widget library.
class DisplayList {
 public:
  DisplayList();

  const std::vector<Shown>& Entries() const { return entries_; }
  /// The topmost entry that catches a pointer there; null when there is none.
  const Shown* Hit(Vec2 screen) const;
  /// Whether a finger at its centre would press it.
  bool IsPressable(const Shown& shown) const;
  bool IsPressable(const Node& node) const;

 private:
  void Collect(Node& node, Shown above);

  std::vector<Shown> entries_;
};

/// Calls `visit` with each of the node's running components that is a `T`.
template <class T, class Visit>
void ForEachRunning(const Node& node, Visit visit) {
  for (Component* component : node.ComponentsView()) {
    if (component->IsRunning() && component->Type().Answers(QueryFor<T>(), *component)) {
      visit(static_cast<T&>(*component));
    }
  }
}

/// The node's first running `T`; null when there is none.
template <class T>
T* Running(const Node& node) {
  T* first = nullptr;
  ForEachRunning<T>(node, [&first](T& found) { first = first ? first : &found; });
  return first;
}

/// The nearest node, from this one upwards, with a running pointer handler.
Ref<Node> HandlerNodeFrom(Ref<Node> node);

}  // namespace engine
