#pragma once

#include "online/framework/rules/network_gameplay_manager.h"

namespace online {

/// Free roaming: the battle counts as started from the first moment, so that characters can be
/// hurt at once, and nothing counts down, shrinks or wins.
class SandboxGamePlay : public NetworkGameplayManager {
 public:
  void OnStart() override;
};

}  // namespace online
