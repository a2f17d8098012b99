/*
 * Moves each enabled animator through its graph. A shared system adds the elapsed time to each
 * animator's debt every frame, and on its turn the animator pays the whole debt in one advance. An
 * advance takes transitions, lays the layers in graph order over the rest pose, writes the result
 * to the nodes and then sends the clips' messages. Parameter setters only store numbers, which
 * take effect when transitions or blends are next worked out.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/running_set.h"

namespace engine {
namespace {

// Clamping `t` makes a point beyond an end measure to that end: for a segment from x = 0 to x = 10
// and a point at x = 12, `t` is 1.2, cut to 1, and the distance is 2. A segment of no length
// measures to `from`.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  const float squared = Dot(along, along);
  const float t = squared > 0 ? Clamp01(Dot(point - from, along) / squared) : 0;
  return Distance(point, from + along * t);
}

/// Calls `use` with each clip of the graph's states and blends.
template <typename Use>
void ForEachClip(const AnimatorGraph& graph, const Use& use) {
  for (const AnimatorLayer& layer : graph.layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip) use(*state.clip);
      for (const BlendPoint& point : state.blend) use(*point.clip);
    }
  }
}

}  // namespace

class AnimatorSystem : public RunningSet<Animator> {
 public:
  AnimatorSystem() {
    FrameLoop::AddWork(Stage::kAnimation, [this] {
      const std::uint64_t frame = Time::FrameCount();
      ForEach("animation", [&](Animator& each) {
        // Time is charged in skipped frames too, at the speed set in that frame, so a later change
        // of speed does not rescale what is already owed.
        each.owedSeconds_ += (each.useRealTime ? Time::RealDelta() : Time::Delta()) * each.speed;
        // With a stride of 4, the animator with turn 3 moves in frames 1, 5 and 9, and the one
        // with turn 4 in frames 4 and 8.
        if ((frame + each.turn_) % (each.sendsMessages_ ? messageStride : stride) != 0) return;
        each.CatchUp();
      });
    });
  }

  int stride = 1;
  int messageStride = 1;       ///< For an animator whose clips send messages.
  std::uint64_t lastTurn = 0;  ///< Given to each animator as it starts, in order.
};

Animator::Animator(AnimatorGraphPtr graph) { SetGraph(std::move(graph)); }

void Animator::SetGraph(AnimatorGraphPtr graph) {
  // The nodes go back to rest while the skeleton that holds their rest pose still exists.
  if (skeleton_) skeleton_->Write(skeleton_->RestPose());
  skeleton_.reset();
  // Layer players point into the graph, so they must go before this reference to it is given up.
  layers_.clear();
  graph_ = std::move(graph);
  sendsMessages_ = false;
  if (!graph_) return;
  for (const AnimatorLayer& layer : graph_->layers) layers_.emplace_back(layer);
  ForEachClip(*graph_, [this](const Clip& clip) { sendsMessages_ |= !clip.events.empty(); });
}

bool Animator::HasParameter(std::string_view name) const {
  if (!graph_) return false;
  for (const AnimatorLayer& layer : graph_->layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.blendX == name || state.blendY == name || state.speedParameter == name) return true;
    }
    for (const Transition& transition : layer.transitions) {
      if (std::ranges::count(transition.when, name, &Condition::parameter) > 0) return true;
    }
  }
  return false;
}

void Animator::SetBool(std::string_view name, bool value) { parameters_[name].value = value; }

bool Animator::GetBool(std::string_view name) const { return parameters_.Value(name) != 0; }

void Animator::SetInteger(std::string_view name, int value) {
  parameters_[name].value = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) { parameters_[name].value = value; }

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  AnimatorParameters::Parameter& parameter = parameters_[name];
  // The velocity is kept with the parameter between calls, so the easing stays smooth only if the
  // caller goes on calling with each step's time.
  parameter.value = SmoothDamp(parameter.value, value, parameter.velocity, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const { return parameters_.Value(name); }

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }

void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

void Animator::Play(std::string_view state, int layer, float progress) {
  // No fade drops whatever was playing, and a state that is already current starts again.
  layers_[layer].Enter(state, 0, progress);
}

void Animator::Settle() {
  if (!graph_) return;
  // The end of a state may lead on to another; a ring of such states is left after one round.
  std::size_t states = 0;
  for (const AnimatorLayer& layer : graph_->layers) states += layer.states.size();
  // Say a bool leads from the first of three states to the second, whose exit time leads to the
  // third. Pass 0 takes the first transition and goes to the second's end, pass 1 takes the next,
  // and pass 2 finds none and returns. The nodes themselves change only at the next advance.
  for (std::size_t pass = 0; pass <= states; ++pass) {
    const bool moved = TakeTransitions();
    for (LayerPlayer& layer : layers_) layer.Settle();
    if (!moved) return;
  }
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  layers_[layer].Enter(state, seconds, 0);
}

const std::string& Animator::StateName(int layer) const { return layers_[layer].StateName(); }

bool Animator::IsInTransition(int layer) const { return layers_[layer].IsInTransition(); }

void Animator::SetLayerWeight(int layer, float weight) { layers_[layer].weight = Clamp01(weight); }

void Animator::OnEnable() {
  // Time spent disabled is not made up for.
  owedSeconds_ = 0;
  AnimatorSystem& system = Immortal<AnimatorSystem>();
  turn_ = ++system.lastTurn;
  system.Add(*this);
}

void Animator::SetStride(int frames, int withMessages) {
  AnimatorSystem& system = Immortal<AnimatorSystem>();
  system.stride = std::max(frames, 1);
  // The stride is set first because the upper bound of a clamp may not be below the lower: (4, 10)
  // gives 4 and 4, and (0, 3) gives 1 and 1.
  system.messageStride = std::clamp(withMessages, 1, system.stride);
}

void Animator::CatchUpNear(Vec3 from, Vec3 to, float reach) {
  CatchUpNear(from, std::span(&to, 1), reach);
}

void Animator::CatchUpNear(Vec3 from, std::span<const Vec3> ends, float reach) {
  if (Immortal<AnimatorSystem>().stride == 1 || ends.empty()) return;  // None owes a frame.
  Immortal<AnimatorSystem>().ForEach("animation", [&](Animator& each) {
    if (each.owedSeconds_ == 0) return;
    // The distance is taken to the animator's own node, not to its bones, so `reach` has to allow
    // for the size of the tree.
    const Vec3 position = each.node().Position();
    const auto isNear = [&](Vec3 to) { return DistanceToSegment(position, from, to) <= reach; };
    if (std::ranges::any_of(ends, isNear)) each.CatchUp();
  });
}

// The debt is cleared before the advance, so a message handler that calls CatchUpNear does not
// make this animator pay twice.
void Animator::CatchUp() { Advance(std::exchange(owedSeconds_, 0.0f)); }

void Animator::OnDisable() {
  Immortal<AnimatorSystem>().Remove(*this);
  // If only the component was disabled, the parameters and states stay, and it resumes from them.
  if (node().IsActive()) return;
  parameters_ = {};
  for (LayerPlayer& layer : layers_) layer.Restart();
}

void Animator::BindSkeleton() {
  skeleton_.emplace();
  ForEachClip(*graph_, [this](const Clip& clip) { skeleton_->Bind(clip, node()); });
  // Masks have an entry for each bone, so they wait until all clips are bound.
  for (int i = 0; i < layers_.Count(); ++i) {
    layers_[i].mask = skeleton_->Mask(graph_->layers[i].mask, node());
  }
}

bool Animator::TakeTransitions() {
  // Triggers are spent once every layer has seen them.
  std::vector<const Transition*> taken;
  // Each layer takes at most one transition a call. Two layers waiting for the same trigger can
  // both take it, and a trigger that no layer takes stays set.
  for (LayerPlayer& layer : layers_) {
    if (const Transition* transition = layer.TakeTransition(parameters_)) {
      taken.push_back(transition);
    }
  }
  for (const Transition* transition : taken) {
    for (const Condition& condition : transition->when) {
      if (condition.test == Condition::Test::kTrigger) ResetTrigger(condition.parameter);
    }
  }
  return !taken.empty();
}

void Animator::Advance(float seconds) {
  // This also covers an animator without a graph, which BindSkeleton could not handle.
  if (layers_.empty()) return;
  if (!skeleton_) BindSkeleton();
  TakeTransitions();

  // Scratch space shared by all animators. It is done with before messages go out, so an advance
  // set off by a handler cannot spoil it.
  static Pose pose;
  pose = skeleton_->RestPose();
  std::vector<ClipEvent> events;
  for (LayerPlayer& layer : layers_) {
    layer.Advance(seconds, parameters_, events);
    layer.Apply(*skeleton_, pose);
  }
  skeleton_->Write(pose);
  if (applyRootMotion) {
    // Only the first layer carries the node. The offset is scaled and turned into the parent's
    // space, and covers all the time owed, not just one frame.
    const Vec3 offset = layers_[0].RootVelocity() * node().LocalScale() * seconds;
    node().SetLocalPosition(node().LocalPosition() + node().LocalRotation() * offset);
  }
  // Sent last, so that receivers find the new pose and may change this animator's state freely.
  for (const ClipEvent& event : events) node().Send(event.message, event.argument);
}

}  // namespace engine
