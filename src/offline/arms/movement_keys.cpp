/*
 * Asks the input system about the keys in turn and stops at the first match; an empty set gives
 * false.
 */
#include "offline/arms/movement_keys.h"

#include <algorithm>

namespace offline::arms {

bool AnyHeld(std::span<const Key> keys) {
  return std::ranges::any_of(keys, [](Key key) { return engine::Input::IsHeld(key); });
}

bool AnyReleased(std::span<const Key> keys) {
  return std::ranges::any_of(keys, [](Key key) { return engine::Input::WasReleased(key); });
}

}  // namespace offline::arms
