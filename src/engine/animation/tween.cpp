/*
 * Moves values over time through callbacks that receive an eased share from 0 to 1. The public
 * functions wrap a setter or a caller's function in such a callback and hand it to the one
 * TweenSystem, which advances its tweens in the frame loop's animation stage. Handles hold just an
 * id, and a tween runs as long as that id is in the system's map, so stopping means erasing the
 * entry.
 */
#include "engine/animation/tween.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/position_driver.h"

namespace engine {
namespace {

struct Tween {
  Ref<Node> owner;
  float seconds;
  TweenOptions options;
  std::function<void(float)> apply;  ///< Takes the eased share of the way.
  float age = 0;
};

class TweenSystem {
 public:
  TweenSystem() {
    FrameLoop::AddWork(Stage::kAnimation, [this] { AdvanceAll(); });
  }

  // Shared with running_, so a tween that is erased from within its own callback lives until
  // AdvanceAll is through.
  std::map<std::uint64_t, std::shared_ptr<Tween>> tweens;

  TweenHandle Start(Tween tween) {
    // Counting starts at 1, which leaves 0 for the empty handle.
    tweens[++lastId_] = std::make_shared<Tween>(std::move(tween));
    return TweenHandle(lastId_);
  }

 private:
  void AdvanceAll() {
    // Over those that run as the frame begins, since callbacks start and stop tweens. The list
    // keeps its room from frame to frame.
    running_.assign(tweens.begin(), tweens.end());
    for (const auto& [id, tween] : running_) {
      if (!tween->owner) tweens.erase(id);
      // An earlier callback in this frame may have stopped this tween, so the map is asked again.
      if (tweens.contains(id)) Guarded("a tween", [&] { Advance(id, *tween); });
    }
    running_.clear();
  }

  std::vector<std::pair<std::uint64_t, std::shared_ptr<Tween>>> running_;

  void Advance(std::uint64_t id, Tween& tween) {
    const TweenOptions& options = tween.options;
    tween.age += options.useRealTime ? Time::RealDelta() : Time::Delta();
    if (tween.age < options.delay) return;
    const float rounds = (tween.age - options.delay) / std::max(tween.seconds, 1e-6f);
    const bool hasEnded =
        options.loops >= 0 && (tween.seconds <= 0 || rounds >= options.loops - 1e-4f);
    // An ended tween lands exactly on its last round's end, however late the frame is. With two
    // ping-pong loops that is round 1 with share 1, turned into 0: back at the start.
    const int round = hasEnded ? options.loops - 1 : FloorToInt(rounds);
    const float share = hasEnded ? 1 : rounds - static_cast<float>(round);
    // Erased before the callbacks, which therefore already see the tween as not running.
    if (hasEnded) tweens.erase(id);
    tween.apply(Eased(options.ease, options.pingPong && round % 2 == 1 ? 1 - share : share));
    if (hasEnded && options.onComplete) options.onComplete();
  }

  std::uint64_t lastId_ = 0;
};

template <class T>
TweenHandle TweenVector(Ref<Node> owner, Ref<T> target, Vec3 (T::*get)() const,
                        void (T::*set)(Vec3), Vec3 to, float seconds, TweenOptions options) {
  // The start is read at the first call, after any delay, and kept, so further loops begin from
  // the same value.
  auto apply = [=, from = std::optional<Vec3>()](float share) mutable {
    if (!from) from = (*target.*get)();
    (*target.*set)(glm::mix(*from, to, share));
  };
  return Immortal<TweenSystem>().Start({owner, seconds, std::move(options), apply});
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Gives about 0.001 at 0, not 0; Eased answers for both ends itself.
float Expo(float t) { return std::exp2(10 * t - 10); }
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return Expo(t) * std::cos((t - 1) * 2 * kPi / 0.3f); }

/// Four parabolic hops, each a quarter as high as the next.
float Bounce(float t) {
  // The width is half a hop of reach 1 and whole hops of reach 0.5, 0.25 and 0.125: 1 + 1 + 0.5 +
  // 0.25. At t = 0.5, `at` is 1.375, which falls in the hop around 1.5, and the height is 0.25 -
  // 0.015625 = 0.234375.
  constexpr float kWidth = 2.75f;
  const float at = (1 - t) * kWidth;
  float centre = 0;
  float reach = 1;
  while (at > centre + reach && reach > 0.2f) {
    centre += reach * 1.5f;
    reach /= 2;
  }
  return Square(reach) - Square(at - centre);
}

enum class End { kIn, kOut, kBoth };

struct EaseShape {
  float (*easeIn)(float);
  End end;
};

/// In the order of `Ease`.
constexpr EaseShape kEaseShapes[] = {
    {[](float t) { return t; }, End::kIn},
    {Quad, End::kIn},
    {Quad, End::kOut},
    {Quad, End::kBoth},
    {Cubic, End::kIn},
    {Cubic, End::kOut},
    {Cubic, End::kBoth},
    {Sine, End::kIn},
    {Sine, End::kOut},
    {Sine, End::kBoth},
    {Expo, End::kIn},
    {Expo, End::kOut},
    {Back, End::kIn},
    {Back, End::kOut},
    {Back, End::kBoth},
    {Elastic, End::kOut},
    {Bounce, End::kOut},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kEaseShapes) == static_cast<int>(Ease::kOutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  const auto [easeIn, end] = kEaseShapes[static_cast<int>(ease)];
  if (end == End::kIn) return easeIn(t);
  // Easing out is the ease-in curve turned half round: kOutQuad at 0.25 gives 1 - 0.75 * 0.75 =
  // 0.4375.
  if (end == End::kOut) return 1 - easeIn(1 - t);
  return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

bool TweenHandle::IsRunning() const { return Immortal<TweenSystem>().tweens.contains(id_); }

void TweenHandle::Stop() const { Immortal<TweenSystem>().tweens.erase(id_); }

TweenHandle TweenValue(Ref<Node> owner, float from, float to, float seconds,
                       std::function<void(float)> apply, TweenOptions options) {
  const auto applyShare = [=](float share) { apply(glm::mix(from, to, share)); };
  return Immortal<TweenSystem>().Start({owner, seconds, std::move(options), applyShare});
}

TweenHandle TweenPosition(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  return TweenVector(node, node, &Node::Position, &Node::SetPosition, to, seconds, options);
}

TweenHandle TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  return TweenVector(node, node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds,
                     options);
}

// Each angle is mixed as a plain number, so going from 350 to 10 passes through 180 instead of
// taking the short way.
TweenHandle TweenLocalAngles(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  return TweenVector(node, node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, to, seconds,
                     options);
}

TweenHandle TweenScale(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  return TweenVector<Node>(node, node, &Node::LocalScale, &Node::SetLocalScale, to, seconds,
                           options);
}

TweenHandle TweenDrivenPosition(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  // The driver is looked up now, not when the delay is over.
  return TweenVector(node, node->Get<PositionDriver>(), &PositionDriver::DrivenPosition,
                     &PositionDriver::SetDrivenPosition, to, seconds, options);
}

void StopTweens(Ref<Node> owner) {
  // Like TweenHandle::Stop, this calls no `onComplete`.
  std::erase_if(Immortal<TweenSystem>().tweens,
                [owner](const auto& entry) { return entry.second->owner == owner; });
}

}  // namespace engine
