/*
 * Runs the states of one animator layer and blends their poses. Entering a state puts a playback
 * on top of those still showing, and transitions are judged by this newest one. Advance chooses
 * weighted clips from the parameters, moves each playback's progress as a share of its length, and
 * drops playbacks that a newer one hides. Apply samples what is left from oldest to newest and
 * lays it over the layers below. States and clips are held by plain pointers into the graph, which
 * must outlive the player.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr float kLeastWeight = 0.01f;
constexpr std::size_t kMostPlaybacks = 4;

/// Gradient-band weighting: 1 at the point, falling to 0 at each of the others.
float Influence(const BlendPoint& point, const std::vector<BlendPoint>& all, Vec2 at) {
  const Vec2 own(point.x, point.y);
  float influence = 1;
  for (const BlendPoint& other : all) {
    const Vec2 span = Vec2(other.x, other.y) - own;
    // Skips the point itself and any other at the same place, which would divide by zero.
    if (span == Vec2(0)) continue;
    // With points at x = 0 and x = 2, a value of 0.5 gives them 0.75 and 0.25. A value of 3 gives
    // -0.5 and 1, and ChooseClips leaves the negative one out.
    influence = std::min(influence, 1 - glm::dot(at - own, span) / glm::dot(span, span));
  }
  return influence;
}

void BlendInto(Pose& pose, const Pose& other, float t) {
  for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = Lerp(pose[i], other[i], t);
}

LocalPose Offset(const LocalPose& pose, const LocalPose& by) {
  // The offset's rotation is multiplied on the right, so it turns about the bone's own axes.
  return {pose.position + by.position, pose.rotation * by.rotation, pose.scale * by.scale};
}

bool NeedsTrigger(const Transition& transition) {
  return std::ranges::count(transition.when, Condition::Test::kTrigger, &Condition::test) > 0;
}

}  // namespace

AnimatorParameters::Parameter& AnimatorParameters::operator[](std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found != parameters_.end()) return *found;
  // Adding a parameter may move the others, so a returned reference holds only until another name
  // is first used.
  return parameters_.emplace_back(Parameter{std::string(name)});
}

float AnimatorParameters::Value(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  // Reading an unknown name gives 0 without adding it.
  return found == parameters_.end() ? 0 : found->value;
}

bool AnimatorParameters::Holds(const Condition& condition) const {
  const float value = Value(condition.parameter);
  switch (condition.test) {
    case Condition::Test::kTrigger:
    // A trigger's `value` is left at 0, so being set means differing from 0, as for a bool.
    case Condition::Test::kDiffers:
      return value != condition.value;
    case Condition::Test::kEquals:
      return value == condition.value;
    case Condition::Test::kAbove:
      return value > condition.value;
    case Condition::Test::kBelow:
      return value < condition.value;
  }
  return false;
}

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : weight(layer.weight), layer_(&layer) {
  // Restart enters the first state, and the rest of the class relies on there being a playback.
  if (layer.states.empty()) throw Fault("the layer \"" + layer.name + "\" has no state");
  Restart();
}

void LayerPlayer::Restart() { Enter(layer_->states.front().name, 0, 0); }

void LayerPlayer::Enter(std::string_view state, float fade, float progress) {
  const auto found = std::ranges::find(layer_->states, state, &AnimatorState::name);
  if (found == layer_->states.end()) throw Fault("there is no state " + std::string(state));
  // A state without a fade covers everything at once, so nothing beneath it is worth keeping.
  if (fade <= 0) playing_.clear();
  // Quick changes of state could pile up playbacks; beyond four, the oldest gives way.
  if (playing_.size() == kMostPlaybacks) playing_.erase(playing_.begin());
  playing_.push_back({.state = &*found, .progress = progress, .fade = fade});
  // No parameters are at hand here, so blends are chosen as if all were 0. This gives the playback
  // clips and a length at once, and Advance chooses again.
  playing_.back().ChooseClips({});
}

// The name belongs to the graph, not to the playback, so it survives the clearing in Enter.
void LayerPlayer::Settle() { Enter(playing_.back().state->name, 0, 1); }

bool LayerPlayer::Allows(const Transition& transition, const AnimatorParameters& parameters) const {
  const Playback& current = playing_.back();
  const std::string& name = current.state->name;
  if (!transition.from.empty() && transition.from != name) return false;
  // A lasting condition would start the state again in every frame.
  if (transition.from.empty() && transition.to == name && !NeedsTrigger(transition)) return false;
  // Progress is not wrapped, so a looping state in its second round, at 1.2, still passes an exit
  // time of 0.75.
  if (transition.exitTime && current.progress < *transition.exitTime) return false;
  return std::ranges::all_of(transition.when,
                             [&](const Condition& each) { return parameters.Holds(each); });
}

const Transition* LayerPlayer::TakeTransition(const AnimatorParameters& parameters) {
  for (const Transition& transition : layer_->transitions) {
    if (!Allows(transition, parameters)) continue;
    Enter(transition.to, transition.fade, 0);
    return &transition;
  }
  return nullptr;
}

void LayerPlayer::Advance(float seconds, const AnimatorParameters& parameters,
                          std::vector<ClipEvent>& events) {
  for (Playback& playback : playing_) {
    const AnimatorState& state = *playback.state;
    // A named speed parameter that was never set reads as 0 and holds the state still.
    const float boost = state.speedParameter.empty() ? 1 : parameters.Value(state.speedParameter);
    const float before = playback.progress;
    playback.ChooseClips(parameters);
    playback.age += seconds;
    // Half a second at speed 1 in a state 2 seconds long adds 0.25.
    playback.progress += seconds * state.speed * boost / playback.length;
    // A layer without weight keeps its time but sends no messages.
    if (playback.clips.empty() || weight <= 0) continue;
    // Only the heaviest clip sends messages, or a blend of walk and run would send both sets of
    // footsteps.
    const WeightedClip& lead = *std::ranges::max_element(playback.clips, {}, &WeightedClip::weight);
    CollectEvents(*lead.clip, playback.TimeIn(lead, before),
                  playback.TimeIn(lead, playback.progress), events);
  }
  // Searches from the newest down. If the second of three playbacks has faded in fully, the first
  // is dropped, though the third is still fading.
  for (std::size_t i = playing_.size() - 1; i > 0; --i) {
    if (playing_[i].Cover() < 1) continue;
    playing_.erase(playing_.begin(), playing_.begin() + i);
    break;
  }
}

void LayerPlayer::Apply(const Skeleton& skeleton, Pose& pose) const {
  if (weight <= 0 || (!IsInTransition() && playing_.front().clips.empty())) return;
  // Scratch space, kept so that a frame allocates nothing.
  static Pose noOffsets, own, newer;
  // An additive layer is sampled over empty offsets, so a channel without keys adds nothing to the
  // pose.
  if (layer_->additive) noOffsets.assign(pose.size(), {});
  const Pose& below = layer_->additive ? noOffsets : pose;
  playing_.front().Sample(skeleton, below, own);
  for (std::size_t i = 1; i < playing_.size(); ++i) {
    playing_[i].Sample(skeleton, below, newer);
    BlendInto(own, newer, playing_[i].Cover());
  }
  for (std::size_t i = 0; i < pose.size(); ++i) {
    // The mask must have been filled for every bone of the skeleton before this runs.
    if (!mask[i]) continue;
    const LocalPose full = layer_->additive ? Offset(pose[i], own[i]) : own[i];
    pose[i] = weight >= 1 ? full : Lerp(pose[i], full, weight);
  }
}

Vec3 LayerPlayer::RootVelocity() const {
  Vec3 velocity;
  for (const Playback& playback : playing_) {
    Vec3 own;
    for (const WeightedClip& part : playback.clips) {
      const bool hasEnded = !part.clip->loops && playback.progress > 1;
      // A clip that has played out holds its last pose, so it must no longer carry the node.
      if (!hasEnded) own += part.clip->rootVelocity * (part.weight * part.speed);
    }
    // The oldest playback counts in full, and newer ones cover it by the same shares as their
    // poses do in Apply.
    velocity = Lerp(velocity, own * playback.state->speed,
                    &playback == &playing_.front() ? 1 : playback.Cover());
  }
  return velocity;
}

float LayerPlayer::Playback::TimeIn(const WeightedClip& part, float at) const {
  // A negative speed mirrors the clip: at 0.25 of a 2 second clip the time is 1.5 rather than 0.5.
  return (part.speed < 0 ? 1 - at : at) * part.clip->length;
}

void LayerPlayer::Playback::ChooseClips(const AnimatorParameters& parameters) {
  clips.clear();
  if (state->clip) clips.push_back({state->clip.get(), 1, 1});
  const Vec2 at(parameters.Value(state->blendX), parameters.Value(state->blendY));
  for (const BlendPoint& point : state->blend) {
    const float influence = Influence(point, state->blend, at);
    if (influence > kLeastWeight) clips.push_back({point.clip.get(), influence, point.speed});
  }
  float total = 0;
  for (const WeightedClip& part : clips) total += part.weight;
  // Rates are blended rather than lengths, or a long idle would slow a walk that has just begun.
  float rate = 0;
  for (WeightedClip& part : clips) {
    part.weight /= total;
    // An even blend of a 1 second walk and a 4 second idle has a rate of 0.5 + 0.125 = 0.625, so
    // it lasts 1.6 seconds, where averaged lengths would give 2.5.
    rate += part.weight * std::abs(part.speed) / std::max(part.clip->length, 1e-3f);
  }
  // With no clips, or only clips of speed 0, a length of 1 keeps the division in Advance valid.
  length = rate > 0 ? 1 / rate : 1;
}

void LayerPlayer::Playback::Sample(const Skeleton& skeleton, const Pose& below, Pose& pose) const {
  static Pose other;
  pose = below;
  float total = 0;
  for (const WeightedClip& part : clips) {
    const bool isFirst = total == 0;
    total += part.weight;
    // Each clip starts from the pose below, so channels it has no keys for show that pose and not
    // the previous clip's.
    if (!isFirst) other = below;
    skeleton.Sample(*part.clip, TimeIn(part, progress), isFirst ? pose : other);
    // Dividing by the running total gives each clip its due share. For weights 0.5, 0.3 and 0.2
    // the second is blended in by 0.375 and the third by 0.2, which leaves the first 0.625 * 0.8 =
    // 0.5.
    if (!isFirst) BlendInto(pose, other, part.weight / total);
  }
}

}  // namespace engine
