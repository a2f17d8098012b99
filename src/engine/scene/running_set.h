#pragma once

#include <map>

#include "engine/scene/component.h"

namespace engine {

/// The running components of one engine class, oldest first. They may come and go during a walk.
template <class T>
class RunningSet {
 public:
  void Add(T& component) { byId_[component.Id()] = &component; }
  void Remove(T& component) { byId_.erase(component.Id()); }

  /// A fault in one call is charged to that component, and the walk goes on.
  template <class Work>
  void ForEach(std::string_view during, Work work) {
    for (auto entry = byId_.begin(); entry != byId_.end();) {
      const auto [id, component] = *entry;
      component->Guard(during, [&] { work(*component); });
      entry = byId_.upper_bound(id);
    }
  }

 private:
  std::map<std::uint64_t, T*> byId_;
};

}  // namespace engine
