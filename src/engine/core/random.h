#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A small seedable generator. Generated art and anything that must come out the same on every
/// peer uses one of its own; play uses the shared one, through the functions below.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint32_t Next();
  /// In [0, 1).
  float Value();
  float Range(float from, float to) { return from + (to - from) * Value(); }
  /// `to` is left out, also when it is the smaller one. Equal bounds give that value.
  int Range(int from, int to);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  std::uint64_t state_;
};

Random& SharedRandom();
inline void SeedRandom(std::uint64_t seed) { SharedRandom() = Random(seed); }
inline float RandomValue() { return SharedRandom().Value(); }
inline float RandomRange(float from, float to) { return SharedRandom().Range(from, to); }
inline int RandomRange(int from, int to) { return SharedRandom().Range(from, to); }

}  // namespace engine
