#pragma once

#include <array>
#include <span>

#include "engine/input/input.h"

/// The keys that walk the arms set's walker, and tests on a set of keys.
namespace offline::arms {

using engine::Key;

/// W, A, S, D and the arrows.
inline constexpr std::array kMovementKeys = {Key::kW,    Key::kA,     Key::kS,  Key::kD,
                                             Key::kLeft, Key::kRight, Key::kUp, Key::kDown};
/// The letters alone: aimed walking reads only these.
inline constexpr std::array kWalkKeys = {Key::kW, Key::kA, Key::kS, Key::kD};

bool AnyHeld(std::span<const Key> keys);
bool AnyReleased(std::span<const Key> keys);

}  // namespace offline::arms
