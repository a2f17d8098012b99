#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The running components that want each of the frame loop's hooks, in the order they were
/// enabled. Internal to the scene library.
class HookLists {
 public:
  static HookLists& Instance();

  void Enter(Component& component);
  void Leave(Component& component);
  void StartPending();
  /// Starts what is pending first. A component enabled on the way waits for the next round.
  void Call(Hook hook);

 private:
  struct HookList {
    std::vector<Component*> components;  ///< Null where one has left.
    bool hasGaps = false;
  };

  void CloseGaps(int hook);

  std::array<HookList, kLoopHookCount> lists_;
  std::vector<Ref<Component>> pendingStarts_;
};

}  // namespace engine
