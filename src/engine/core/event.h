#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/fault.h"

namespace engine {

/// Callbacks that run in the order they were added. A fault in one does not stop the others.
///
/// A callback that captures `Ref`s by value follows them into an instantiated copy of its owner;
/// one that captures `this` does not, and dangles once the object is gone. See `Bind`.
template <class... Args>
class Event {
 public:
  /// Returns an id for `Remove`.
  int Add(std::function<void(Args...)> listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void Raise(Args... args) const {
    const auto listeners = listeners_;  // A listener may add and remove others.
    for (const auto& entry : listeners) Guarded("an event", [&] { entry.second(args...); });
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
