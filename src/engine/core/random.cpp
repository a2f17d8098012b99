/*
 * Derives numbers, points and rotations from one 64-bit state, so the order of draws decides every
 * result.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// 24 bits fit a float exactly, so the largest value stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

int Random::Range(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  // The high half of the product scales the draw to the span: `Range`(5, 0) has offsets 0 to 4 and
  // gives 5 down to 1. The 64-bit span cannot overflow.
  const auto offset = static_cast<std::int64_t>(std::uint64_t{Next()} * std::abs(span) >> 32);
  return static_cast<int>(span < 0 ? from - offset : from + offset);
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // The square root spreads points evenly over the area; without it they would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  const float radius = std::cbrt(Value());
  return OnUnitSphere() * radius;
}

Vec3 Random::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so an even height gives even points.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Random::Rotation() {
  // Drawn in its own statement, because the order of draws within one expression is not fixed.
  const float roll = Range(0.0f, 360.0f);
  return FromToRotation(kForward, OnUnitSphere()) * AngleAxis(roll, kForward);
}

Random& SharedRandom() {
  static Random random;
  return random;
}

}  // namespace engine
