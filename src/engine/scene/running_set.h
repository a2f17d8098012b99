#pragma once

#include <map>

#include "engine/scene/component.h"

namespace engine {

/// The running components of one engine class, oldest first. They may come and go during a walk.
template <class T>
class RunningSet {
 public:
  void Add(T& component) {
    byId_[component.Id()] = &component;
    ++changes_;
  }
  void Remove(T& component) {
    byId_.erase(component.Id());
    ++changes_;
  }

  /// A fault in one call is charged to that component, and the walk goes on.
  template <class Work>
  void ForEach(std::string_view during, Work work) {
    for (auto entry = byId_.begin(); entry != byId_.end();) {
      const auto [id, component] = *entry;
      const std::uint64_t changes = changes_;
      component->Guard(during, [&] { work(*component); });
      // A call that left the set as it was lets the walk step on; one that changed it may have
      // taken this entry away, so the walk looks up its place again.
      entry = changes == changes_ ? std::next(entry) : byId_.upper_bound(id);
    }
  }

 private:
  std::map<std::uint64_t, T*> byId_;
  std::uint64_t changes_ = 0;  ///< Adds and removals.
};

}  // namespace engine
