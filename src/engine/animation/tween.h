#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInSine,
  kOutSine,
  kInOutSine,
  kInExpo,
  kOutExpo,
  kInBack,
  kOutBack,
  kInOutBack,
  kOutElastic,
  kOutBounce,
};

/// Maps 0..1 to 0..1; the back and elastic eases overshoot on the way.
float Eased(Ease ease, float t);

struct TweenOptions {
  Ease ease = Ease::kOutQuad;
  float delay = 0;  ///< The starting value is read when the delay is over.
  int loops = 1;    ///< -1 for ever.
  bool pingPong = false;
  bool useRealTime = false;
  std::function<void()> onComplete;
};

/// A running tween. An empty handle, or one whose tween has ended, is harmless.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  bool IsRunning() const;
  /// Leaves the value where it is, and does not call `onComplete`.
  void Stop() const;

 private:
  std::uint64_t id_ = 0;
};

/// A tween goes on while its node is inactive, and ends with the node.
TweenHandle TweenValue(Ref<Node> owner, float from, float to, float seconds,
                       std::function<void(float)> apply, TweenOptions options = {});
TweenHandle TweenPosition(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});
TweenHandle TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});
TweenHandle TweenLocalAngles(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});
TweenHandle TweenScale(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});
/// For a widget: its anchored position.
TweenHandle TweenDrivenPosition(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});
void StopTweens(Ref<Node> owner);

}  // namespace engine
