#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Straight lines through keys in rising order; level before the first and after the last.
template <class Value>
class Ramp {
 public:
  struct Key {
    float at;
    Value value;
  };

  Ramp() = default;
  Ramp(Value constant) : keys{{0, constant}} {}
  Ramp(std::initializer_list<Key> keys) : keys(keys) {}

  Value Evaluate(float at) const {
    if (keys.empty()) return {};
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (at > keys[i].at) continue;
      return Lerp(keys[i - 1].value, keys[i].value, InverseLerp(keys[i - 1].at, keys[i].at, at));
    }
    return keys.back().value;
  }

  std::vector<Key> keys;
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

}  // namespace engine
