#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/skeleton.h"

namespace engine {

/// An animator's parameters. Bools, integers and triggers are kept as numbers too.
class AnimatorParameters {
 public:
  struct Parameter {
    std::string name;
    float value = 0;
    float velocity = 0;  ///< Of a damped float.
  };

  Parameter& operator[](std::string_view name);
  float Value(std::string_view name) const;
  bool Holds(const Condition& condition) const;

 private:
  std::vector<Parameter> parameters_;
};

/// Plays one layer of a graph: its state, and the states that are still fading out beneath it.
class LayerPlayer {
 public:
  explicit LayerPlayer(const AnimatorLayer& layer);

  float weight;
  std::vector<char> mask;  ///< By bone.

  void Restart();
  /// An unknown state is a fault.
  void Enter(std::string_view state, float fade, float progress);
  /// To the end of the state that it is heading for, without a fade.
  void Settle();
  /// Takes the first transition that holds, and returns it.
  const Transition* TakeTransition(const AnimatorParameters& parameters);
  void Advance(float seconds, const AnimatorParameters& parameters, std::vector<ClipEvent>& events);
  /// Lays this layer over the pose of those below.
  void Apply(const Skeleton& skeleton, Pose& pose) const;
  Vec3 RootVelocity() const;

  bool IsInTransition() const { return playing_.size() > 1; }
  const std::string& StateName() const { return Reported().state->name; }
  float Progress() const { return Reported().progress; }
  float Length() const { return Reported().length; }

 private:
  struct WeightedClip {
    const Clip* clip;
    float weight;
    float speed;
  };

  struct Playback {
    const AnimatorState* state;
    float progress = 0;
    float fade = 0;  ///< Seconds that it takes to cover the playbacks before it.
    float age = 0;
    float length = 0;
    std::vector<WeightedClip> clips;

    float Cover() const { return fade > 0 ? SmoothStep(0, fade, age) : 1; }
    float TimeIn(const WeightedClip& part, float at) const;
    void ChooseClips(const AnimatorParameters& parameters);
    void Sample(const Skeleton& skeleton, const Pose& below, Pose& pose) const;
  };

  const Playback& Reported() const { return playing_[playing_.size() - 1 - IsInTransition()]; }
  bool Allows(const Transition& transition, const AnimatorParameters& parameters) const;

  const AnimatorLayer* layer_;
  std::vector<Playback> playing_;  ///< Never empty; the newest is last.
};

}  // namespace engine
