/*
 * Turns choreographed hand motions into animation clips and the graphs that play them. A timeline
 * of poses is sampled, solved into a position and rotation for each posed node, and thinned into
 * keyframes, with its events carried along. Plain clips are cached by what is held and by motion,
 * and the view model's graph is built from those; clips with options are made afresh for the
 * caller. A separate sway graph moves a single node and needs no timeline.
 */
#include "content/art/gear/view_clips.h"

#include <fmt/core.h>

#include "content/art/gear/arm_rig.h"
#include "content/art/gear/view_motions.h"
#include "content/art/modelling/mesh_cache.h"

namespace art {
namespace {

using arm_rig::kMetresPerUnit;
using engine::Condition;
using view_pose::Timeline;

// In the order of ViewMotion, whose values index it. A name too few would still compile and leave
// the last one empty.
constexpr std::array<std::string_view, kViewMotionCount> kMotionNames = {
    "Idle",      "Walk",     "Run",         "Draw",       "Holster",   "Fire",  "Cycle", "Reload",
    "ReloadOut", "ReloadIn", "ReloadStart", "ReloadLoop", "ReloadEnd", "Melee", "Throw", "Use"};
constexpr float kSamplesPerSecond = 40;
/// The share of a gait's sway that is left while aiming.
constexpr float kAimedSway = 0.25f;

// Relies on idle, walk and run being the first three values of the enum.
bool IsGait(ViewMotion motion) { return motion <= ViewMotion::kRun; }

// A weapon takes precedence over the item flag. Every item gets the same key, and so shares its
// clips with the others.
std::string KeyOf(Holding holding) {
  if (holding.weapon) return std::string(SpecOf(*holding.weapon).name);
  return holding.isItem ? "Item" : "BareHands";
}

/// Every key's time and, since the hands move on arcs, enough moments in between.
std::vector<float> SampleTimes(const Timeline& timeline, bool keysOnly) {
  std::vector<float> times = {0};
  for (const Timeline::Key& key : std::span(timeline.Keys()).subspan(1)) {
    const float from = times.back();
    // A gap of 0.33 s gives 13.2, rounded up to 14 steps, so 13 moments fall between the keys. The
    // key's own time is appended as it is, not interpolated, so it stays exact.
    const int steps = keysOnly ? 1 : engine::CeilToInt((key.time - from) * kSamplesPerSecond);
    for (int step = 1; step < steps; ++step) {
      times.push_back(engine::Lerp(from, key.time, static_cast<float>(step) / steps));
    }
    times.push_back(key.time);
  }
  return times;
}

/// A run of equal values keeps only its two ends.
template <class Value>
void AddKey(std::vector<engine::Keyframe<Value>>& keys, float time, Value value) {
  const std::size_t count = keys.size();
  // Equal values at 0, 0.1 and 0.2 leave keys at 0 and 0.2. The later end has to stay, or the
  // value would start drifting towards the next key too early.
  if (count >= 2 && keys[count - 1].value == value && keys[count - 2].value == value)
    keys.pop_back();
  keys.push_back({time, value});
}

/// Things appear and vanish at once, rather than growing.
void AddVisibilityKey(std::vector<engine::Keyframe<Vec3>>& keys, float time, float scale) {
  constexpr float kInstant = 1e-4f;
  if (!keys.empty() && keys.back().value.x == scale) return;
  // Holds the old scale until 0.1 ms before the change: hiding at 0.5 s gives 1 at 0.4999 and 0 at
  // 0.5. Changes must therefore lie further apart than that.
  if (!keys.empty()) keys.push_back({time - kInstant, keys.back().value});
  keys.push_back({time, Vec3(scale)});
}

// Pulls shift and turn towards the resting pose, so a shift 4 units from rest ends up 1 unit from
// it. The rest of the pose is left alone.
Timeline Steadied(const Timeline& gait, const view_pose::Pose& rest) {
  const auto steady = [&](view_pose::Pose pose) {
    pose.shift = engine::Lerp(rest.shift, pose.shift, kAimedSway);
    pose.turn = engine::Lerp(rest.turn, pose.turn, kAimedSway);
    return pose;
  };
  Timeline steadied(steady(gait.Keys().front().pose));
  for (const Timeline::Key& key : std::span(gait.Keys()).subspan(1)) {
    // Then() takes the time since the previous key, whereas keys hold their time from the start.
    steadied.Then(key.time - steadied.Length(), steady(key.pose), key.event);
  }
  return steadied;
}

engine::ClipPtr SwayClip(float seconds, float vigour) {
  constexpr int kKeys = 16;
  engine::Track track;
  // Runs to 16 inclusive, so that the last key closes the stride at the clip's full length.
  for (int key = 0; key <= kKeys; ++key) {
    const float phase = static_cast<float>(key) / kKeys;
    const Vec3 shift = view_pose::StrideShift(phase) * vigour * kMetresPerUnit;
    track.position.push_back({phase * seconds, shift});
    track.rotation.push_back(
        {phase * seconds, engine::Euler(view_pose::StrideTurn(phase) * vigour)});
  }
  return Share(engine::Clip{.name = "Sway", .length = seconds, .loops = true, .tracks = {track}});
}

}  // namespace

std::string_view NameOf(ViewMotion motion) { return kMotionNames.at(static_cast<int>(motion)); }

engine::Clip MakeViewClip(Holding holding, ViewMotion motion, ViewClipOptions options) {
  Timeline timeline = view_pose::Choreograph(holding, motion);
  if (options.aimed && IsGait(motion)) timeline = Steadied(timeline, view_pose::RestPose(holding));
  const Vec3 hip = view_pose::HipPosition(holding);
  // The root stays at the hip, so the way from there to the aiming position has to go into the
  // poses themselves.
  const Vec3 offset =
      options.aimed ? (view_pose::AimPosition(holding) - hip) * kMetresPerUnit : Vec3();

  engine::Clip clip{.name = std::string(NameOf(motion)),
                    .length = options.seconds.value_or(timeline.Length()),
                    .loops = IsGait(motion) || motion == ViewMotion::kReloadLoop,
                    .smooth = false};
  // Sampling and solving use the timeline's own time, and only the written times are stretched. If
  // 1.5 s is to last 3 s, a key or event at 1 s lands at 2 s.
  const float stretch = clip.length / timeline.Length();
  // Tracks are matched to solved poses by index, so PosedNodes() and Solve() must agree on their
  // order.
  for (const std::string& node : view_pose::PosedNodes()) clip.tracks.push_back({.node = node});
  for (float time : SampleTimes(timeline, IsGait(motion))) {
    const auto poses = view_pose::Solve(holding, timeline.At(time, hip), offset);
    for (std::size_t i = 0; i < poses.size(); ++i) {
      engine::Track& track = clip.tracks[i];
      AddKey(track.position, time * stretch, poses[i].position);
      AddKey(track.rotation, time * stretch, poses[i].rotation);
      const bool hides =
          track.node == view_pose::kHeldNode || track.node == view_pose::kMagazineNode;
      if (hides) AddVisibilityKey(track.scale, time * stretch, poses[i].scale);
    }
  }
  for (const Timeline::Key& key : timeline.Keys()) {
    if (key.event) clip.events.push_back({key.time * stretch, key.event});
  }
  return clip;
}

engine::ClipPtr ViewClip(Holding holding, ViewMotion motion) {
  // The key holds no options, so only clips made with the defaults may be stored under it.
  return Cached<engine::ClipPtr>(fmt::format("View/{}/{}", KeyOf(holding), NameOf(motion)),
                                 [&] { return Share(MakeViewClip(holding, motion)); });
}

engine::AnimatorGraphPtr ViewModelGraph(Holding holding) {
  using enum ViewMotion;
  return Cached<engine::AnimatorGraphPtr>("View/" + KeyOf(holding), [&] {
    const std::string gait(NameOf(kIdle));
    engine::AnimatorLayer layer{.name = "Arms"};
    // Draw comes first and nothing else marks it as the start, so keep it there. The cycle and the
    // partial reloads have no state here and are to be had only as clips.
    for (ViewMotion motion : {kDraw, kHolster, kFire, kReload, kMelee, kThrow, kUse}) {
      const std::string name(NameOf(motion));
      layer.states.push_back({.name = name, .clip = ViewClip(holding, motion)});
      // Shots and draws cut in at once; the others blend over 0.08.
      layer.transitions.push_back({.to = name,
                                   .when = {Condition::Trigger(name)},
                                   .fade = motion == kFire || motion == kDraw ? 0 : 0.08f});
      // The rest return to the gait once played through. Holster has no way back, so the arms stay
      // down until another trigger.
      if (motion != kHolster)
        layer.transitions.push_back({.from = name, .to = gait, .exitTime = 1});
    }
    // Named "Idle" but covers all three gaits: a "Speed" of 1.5 is halfway between walking and
    // running.
    layer.states.push_back({.name = gait,
                            .blendX = "Speed",
                            .blend = {{ViewClip(holding, kIdle), 0},
                                      {ViewClip(holding, kWalk), 1},
                                      {ViewClip(holding, kRun), 2}}});
    return Share(engine::AnimatorGraph{{layer}});
  });
}

engine::AnimatorGraphPtr ViewSwayGraph(std::string parameter) {
  // The clip at 0 has no vigour, so its keys hold no movement and the parameter fades the sway in
  // from rest.
  const engine::AnimatorState sway{.name = "Sway",
                                   .blendX = std::move(parameter),
                                   .blend = {{SwayClip(1.1f, 0), 0}, {SwayClip(0.66f, 1.3f), 1}}};
  return Share(engine::AnimatorGraph{{{.name = "Sway", .states = {sway}}}});
}

}  // namespace art
