#pragma once

#include "engine/core/event.h"
#include "engine/core/immortal.h"

namespace engine {

/// Raised with false when the player turns to another application, and with true on the return.
inline Event<bool>& FocusChanged() {
  struct Focus {
    Event<bool> changed;
  };
  return Immortal<Focus>().changed;
}

}  // namespace engine
