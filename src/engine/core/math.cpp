/*
 * Implements the scalar, vector and rotation helpers, with the later ones built on the earlier.
 * Vector `Normalize` decides what counts as too short to have a direction, and the functions that
 * need a direction test for the zero it returns instead of dividing by a tiny length. Rotations
 * between directions go through `FromToRotation` and `AngleAxis`, which `LookRotation` and the
 * vector `Slerp` rely on. Angles enter and leave in degrees and become radians only at the
 * trigonometric calls.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

// Expects a unit vector. Near vertical, the product with `kUp` would vanish, so `kRight` takes its
// place.
Vec3 AnyPerpendicular(Vec3 v) { return Normalize(Cross(v, std::abs(v.y) < 0.9f ? kUp : kRight)); }

float WrapDegrees(float radians) {
  constexpr float kRoundingError = 1e-4f;
  const float degrees = Degrees(radians);
  // -90 becomes 270, while a rounding leftover such as -0.00001 becomes 0 instead of jumping to
  // almost 360.
  return degrees < -kRoundingError ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float Repeat(float value, float length) {
  // Rounding down wraps negatives upwards: -30 over 360 gives -30 + 360 = 330. The clamp absorbs
  // rounding at the ends.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 is over 180 and becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  // The floor on `smoothTime` keeps the division finite when it is zero.
  const float frequency = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-frequency * deltaTime);
  const float offset = from - to;
  // This is the spring's exact solution over the step, not an approximation, so a long frame does
  // not make it overshoot wildly. It needs the old velocity, so it comes before the update below.
  const float drift = (velocity + frequency * offset) * deltaTime;
  velocity = (velocity - frequency * drift) * decay;
  return to + (offset + drift) * decay;
}

Vec3 Normalize(Vec3 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : kZero;
}

Vec2 Normalize(Vec2 v) { return Vec2(Normalize(Vec3(v, 0))); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  return SqrLength(v) > Square(maxLength) ? Normalize(v) * maxLength : v;
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Vec2(ClampLength(Vec3(v, 0), maxLength)); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero matters when `maxStep` is negative, where equal points would otherwise
  // divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int axis = 0; axis < 3; ++axis) {
    from[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
  }
  return from;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  // A vector without direction cannot be turned, so the blend is linear.
  if (Length(from) <= kShortest || Length(to) <= kShortest) return Lerp(from, to, t);
  const Quat turn = Slerp(Quat(), FromToRotation(from, to), t);
  return turn * Normalize(from) * Lerp(Length(from), Length(to), t);
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 direction = Normalize(onto);
  return direction * Dot(v, direction);
}

float Angle(Vec3 a, Vec3 b) {
  a = Normalize(a);
  b = Normalize(b);
  if (a == kZero || b == kZero) return 0;
  // `atan2` stays accurate near 0 and 180 degrees, where an arc cosine loses precision.
  return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // `Sign` gives 1 for zero, so exactly opposite vectors yield 180, not 0.
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float Heading(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(float pitch, float yaw, float roll) {
  // The rightmost factor acts first, so roll comes before pitch and pitch before yaw. `ToEuler`
  // relies on this order.
  return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
         glm::angleAxis(Radians(roll), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = Length(Flat(forward));
  // The third column is where forward ends up. Its height is negated because positive pitch looks
  // down.
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  // Straight up or down, yaw and roll turn about the same axis: it is all counted as yaw.
  if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)),
          WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalize(axis);
  return axis == kZero ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalize(forward);
  if (forward == kZero) return Quat();
  const Vec3 right = Normalize(Cross(up, forward));
  // `forward` lies along `up`, which leaves no sideways axis to build from.
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalize(from);
  to = Normalize(to);
  const Vec3 axis = Cross(from, to);
  // The limit is the one in `Normalize`, so `AngleAxis` does not discard an axis that passes here.
  if (Length(axis) > kShortest) return AngleAxis(Angle(from, to), axis);
  // Parallel vectors give no axis: opposite ones take a half turn about any perpendicular, equal
  // ones none.
  return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat();
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
  // product blends the short way round.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, this blends a third of the way.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // Dropping the sign of w treats a quaternion and its negative alike and keeps the result in
  // 0..180.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

bool IsFinite(Quat rotation) {
  return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
