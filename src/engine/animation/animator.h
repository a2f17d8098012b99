#pragma once

#include <span>
#include <string_view>

#include "engine/animation/animator_graph.h"
#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"

namespace engine {

/// Runs a graph on its node's tree, each frame before the late hooks. It starts afresh when its
/// node is switched on, and holds the pose while disabled. Setting an unused parameter is harmless.
/// A channel that some clip of the graph drives returns to rest where the playing clip does not.
class Animator : public Component {
 public:
  explicit Animator(AnimatorGraphPtr graph = nullptr);

  float speed = 1;
  bool applyRootMotion = false;
  bool useRealTime = false;  ///< Goes on at time scale 0.

  void SetGraph(AnimatorGraphPtr graph);

  /// Whether anything in the graph reads it.
  bool HasParameter(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  /// Eases towards the value, arriving in about `dampTime`.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Jumps to a state, `progress` of the way through it.
  void Play(std::string_view state, int layer = 0, float progress = 0);
  /// Takes at once the transitions that the parameters call for and goes to the end of the state
  /// reached, in every layer: for a state that is to be shown as it stands, not as it comes about.
  void Settle();
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  /// During a transition this is still the state being left.
  const std::string& StateName(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
  bool IsInTransition(int layer = 0) const;

  void SetLayerWeight(int layer, float weight);

  void OnEnable() override;
  void OnDisable() override;

  /// Each animator then moves its tree once every `frames` frames, by the time since it last did,
  /// and they take turns, so that each frame carries its share. For a process that nobody watches,
  /// where a pose a few frames old does no harm; 1, every frame, is the default. One whose clips
  /// send messages moves every `withMessages` frames (at most `frames`), so that what they set off
  /// comes no later than that.
  static void SetStride(int frames, int withMessages = 1);
  /// Every animator whose node lies within `reach` metres of the segment, and that has not moved
  /// since the last frame, moves now by the time it owes: what is then judged against its tree,
  /// such as a shot against the hit boxes on its bones, finds the pose of the last frame, as with
  /// a stride of 1.
  static void CatchUpNear(Vec3 from, Vec3 to, float reach);
  /// The same for the segments from `from` to each of `ends`, in one pass over the animators.
  static void CatchUpNear(Vec3 from, std::span<const Vec3> ends, float reach);

 private:
  friend class AnimatorSystem;

  void BindSkeleton();
  /// Whether any layer took one.
  bool TakeTransitions();
  void Advance(float seconds);
  /// By the time owed since the last advance.
  void CatchUp();

  AnimatorGraphPtr graph_;
  AnimatorParameters parameters_;
  List<LayerPlayer> layers_;
  std::optional<Skeleton> skeleton_;  ///< Bound in the first frame, when the tree is whole.
  float owedSeconds_ = 0;             ///< Since the last advance.
  std::uint64_t turn_ = 0;            ///< Of the frames of a stride, the one where it advances.
  bool sendsMessages_ = false;        ///< Some clip of the graph has events.
};

}  // namespace engine
