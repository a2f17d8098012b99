#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

/// A test on a parameter. Parameters need no declaring: each starts as 0, which is also false.
struct Condition {
  enum class Test { kTrigger, kEquals, kDiffers, kAbove, kBelow };

  std::string parameter;
  Test test;
  float value = 0;

  static Condition Trigger(std::string name) { return {std::move(name), Test::kTrigger}; }
  static Condition IsTrue(std::string name) { return {std::move(name), Test::kDiffers, 0}; }
  static Condition IsFalse(std::string name) { return {std::move(name), Test::kEquals, 0}; }
  static Condition Equals(std::string name, int value) {
    return {std::move(name), Test::kEquals, static_cast<float>(value)};
  }
  static Condition Above(std::string name, float value) {
    return {std::move(name), Test::kAbove, value};
  }
  static Condition Below(std::string name, float value) {
    return {std::move(name), Test::kBelow, value};
  }
};

/// One clip of a blend, at the parameter values where it alone plays.
struct BlendPoint {
  ClipPtr clip;
  float x = 0;
  float y = 0;
  float speed = 1;
};

/// Plays `clip`, or blends `blend` by one or two parameters with its clips kept in step. With
/// neither, the layers below show through.
struct AnimatorState {
  std::string name;
  ClipPtr clip;
  std::string blendX;
  std::string blendY;
  std::vector<BlendPoint> blend;
  float speed = 1;
  std::string speedParameter;  ///< Multiplies `speed` when it is named.
};

struct Transition {
  std::string from;  ///< Empty for any state.
  std::string to;
  std::vector<Condition> when;    ///< All must hold. Taking the transition spends its triggers.
  float fade = 0.15f;             ///< Seconds.
  std::optional<float> exitTime;  ///< The share of `from` that must have played.
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;    ///< It starts in the first.
  std::vector<Transition> transitions;  ///< The first that holds is taken.
  std::vector<std::string> mask;  ///< The nodes it drives, each with all below; empty for all.
  float weight = 1;
  bool additive = false;  ///< Its keys are offsets to the layers below.
};

/// A state machine, shared by all the animators that use it.
struct AnimatorGraph {
  std::vector<AnimatorLayer> layers;
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

inline AnimatorGraphPtr Share(AnimatorGraph graph) {
  return std::make_shared<const AnimatorGraph>(std::move(graph));
}

}  // namespace engine
