/*
 * Samples keyframed clips into poses and writes poses to scene nodes. Bind has to come first: it
 * gives each track of a clip a bone index and records in rest_ how new bones stood. Sample then
 * evaluates the tracks into the caller's pose, and Write passes that pose on to the nodes or their
 * position drivers. Poses are indexed like bones_ and rest_, so one copied before a Bind that adds
 * bones is too short afterwards. CollectEvents works from the clip alone.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

namespace engine {
namespace {

struct CurvePoint {
  float time;
  Vec4 value;
};

Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Quat value) { return {value.x, value.y, value.z, value.w}; }

/// Key `index`, where a looping clip's keys repeat on both sides and another's ends stand still.
template <class Value>
CurvePoint KeyAt(const std::vector<Keyframe<Value>>& keys, int index, const Clip& clip) {
  const int count = static_cast<int>(keys.size());
  if (index >= 0 && index < count) return {keys[index].time, Widen(keys[index].value)};
  const int side = index < 0 ? -1 : 1;
  if (!clip.loops) {
    const Keyframe<Value>& end = index < 0 ? keys.front() : keys.back();
    // Made-up keys stand one second apart and repeat the end's value, so the slope beyond an end
    // is 0.
    return {end.time + (index < 0 ? index : index - count + 1), Widen(end.value)};
  }
  // A last key one full length after the first is the same moment of the loop and must not count
  // twice. With keys at 0, 0.5 and 1 and a length of 1, index 3 steps back by 2 to key 1, giving
  // time 1.5.
  const bool lastRepeatsFirst = keys.back().time - keys.front().time >= clip.length - 1e-4f;
  const CurvePoint key = KeyAt(keys, index - side * (count - lastRepeatsFirst), clip);
  return {key.time + side * clip.length, key.value};
}

Vec4 Slope(const CurvePoint& from, const CurvePoint& to) {
  return (to.value - from.value) / std::max(to.time - from.time, 1e-6f);
}

/// The harmonic mean of two slopes, and 0 where they disagree: the curve never overshoots a key.
Vec4 Tangent(Vec4 before, Vec4 after) {
  // Slopes of opposite sign have a negative product, cut to 0 here. Slopes of 1 and 3 give 2 * 3 /
  // 4 = 1.5.
  const Vec4 product = glm::max(before * after, Vec4(0));
  return 2.0f * product * glm::sign(before) / (glm::abs(before + after) + 1e-12f);
}

template <class Value>
Vec4 Evaluate(const std::vector<Keyframe<Value>>& keys, float time, const Clip& clip) {
  if (keys.size() == 1) return Widen(keys.front().value);
  // Needs the keys sorted by time. Before the first key the index is -1: in a loop of length 1
  // with keys at 0.25 and 0.75, time 0 lies between the last key moved to -0.25 and the first,
  // halfway.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
  const int index = static_cast<int>(next - keys.begin()) - 1;
  const auto keyBeside = [&](int offset, const CurvePoint& neighbour) {
    CurvePoint key = KeyAt(keys, index + offset, clip);
    // A quaternion and its negative are one rotation; the nearer of them is the short way round.
    if (std::is_same_v<Value, Quat> && glm::dot(key.value, neighbour.value) < 0) key.value *= -1.f;
    return key;
  };
  const CurvePoint from = KeyAt(keys, index, clip);
  const CurvePoint to = keyBeside(1, from);
  const float t = InverseLerp(from.time, to.time, time);
  if (!clip.smooth) return glm::mix(from.value, to.value, t);

  const Vec4 slope = Slope(from, to);
  const Vec4 leaving = Tangent(Slope(keyBeside(-1, from), from), slope);
  // The outer key is compared with `to` as keyBeside left it, perhaps negated, so that signs agree
  // along all four keys.
  const Vec4 arriving = Tangent(slope, Slope(to, keyBeside(2, to)));
  return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
         (leaving * (1 - t) - arriving * t) * (t * (1 - t) * (to.time - from.time));
}

}  // namespace

LocalPose Lerp(const LocalPose& from, const LocalPose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
          Lerp(from.scale, to.scale, t)};
}

void Skeleton::Bind(const Clip& clip, Node& root) {
  const auto [entry, isNew] = bonesOfTracks_.try_emplace(&clip);
  if (!isNew) return;
  for (const Track& track : clip.tracks) {
    // Entry i belongs to clip.tracks[i]; Sample and Write rely on that pairing.
    entry->second.push_back(FindOrAddBone(track.node, root));
    // Taken only after FindOrAddBone, which may move the bones in memory.
    Channels& keyed = bones_[entry->second.back()].keyed;
    const Channels added = ChannelsOf(track);
    keyed = {keyed.position || added.position, keyed.rotation || added.rotation,
             keyed.scale || added.scale};
  }
}

std::size_t Skeleton::FindOrAddBone(const std::string& name, Node& root) {
  const auto known = std::ranges::find(bones_, name, &Bone::name);
  if (known != bones_.end()) return known - bones_.begin();
  // A name that finds no node still gets a bone, which keeps the indexes aligned; WriteBone passes
  // over it.
  Bone& bone = bones_.emplace_back(Bone{name, name.empty() ? root : root.FindDescendant(name)});
  LocalPose& rest = rest_.emplace_back();
  if (bone.node) {
    bone.driver = bone.node->Get<PositionDriver>();
    rest = {bone.driver ? bone.driver->DrivenPosition() : bone.node->LocalPosition(),
            bone.node->LocalRotation(), bone.node->LocalScale()};
  }
  return bones_.size() - 1;
}

std::vector<char> Skeleton::Mask(const std::vector<std::string>& names, Node& root) const {
  std::vector<char> mask(bones_.size(), names.empty());
  for (const std::string& name : names) {
    const Ref<Node> top = root.FindDescendant(name);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
      if (top && bones_[i].node && bones_[i].node->IsWithin(top)) mask[i] = true;
    }
  }
  return mask;
}

void Skeleton::Sample(const Clip& clip, float seconds, Pose& pose) const {
  const float time = clip.loops ? Repeat(seconds, clip.length) : Clamp(seconds, 0, clip.length);
  // Throws std::out_of_range for a clip that was never bound.
  const std::vector<std::size_t>& bones = bonesOfTracks_.at(&clip);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Track& track = clip.tracks[i];
    LocalPose& local = pose[bones[i]];
    if (!track.position.empty()) local.position = Vec3(Evaluate(track.position, time, clip));
    if (!track.scale.empty()) local.scale = Vec3(Evaluate(track.scale, time, clip));
    if (!track.rotation.empty()) {
      const Vec4 value = Evaluate(track.rotation, time, clip);
      // Blending the four numbers separately changes the quaternion's length, so it is made a unit
      // again. This constructor takes w first, whereas Widen puts it last.
      local.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z));
    }
  }
}

void Skeleton::Write(const Pose& pose) const {
  // The bones' nodes lie apart in memory: asked for all at once, they come in together.
  for (const Bone& bone : bones_) {
    if (const Node* node = bone.node.Get()) node->PrefetchPose();
  }
  // This includes channels that only other bound clips have keys for; they get whatever the pose
  // holds there.
  for (std::size_t i = 0; i < bones_.size(); ++i) WriteBone(bones_[i], pose[i], bones_[i].keyed);
}

void Skeleton::Write(const Pose& pose, const Clip& clip) const {
  const std::vector<std::size_t>& bones = bonesOfTracks_.at(&clip);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    WriteBone(bones_[bones[i]], pose[bones[i]], ChannelsOf(clip.tracks[i]));
  }
}

Skeleton::Channels Skeleton::ChannelsOf(const Track& track) {
  return {!track.position.empty(), !track.rotation.empty(), !track.scale.empty()};
}

void Skeleton::WriteBone(const Bone& bone, const LocalPose& pose, Channels channels) {
  Node* node = bone.node.Get();
  if (!node) return;
  if (channels.position && bone.driver) bone.driver->SetDrivenPosition(pose.position);
  if (channels.position && !bone.driver) node->SetLocalPosition(pose.position);
  if (channels.rotation) node->SetLocalRotation(pose.rotation);
  if (channels.scale) node->SetLocalScale(pose.scale);
}

void CollectEvents(const Clip& clip, float from, float to, std::vector<ClipEvent>& events) {
  const float low = std::min(from, to);
  const float high = std::max(from, to);
  const bool repeats = clip.loops && clip.length > 0;
  for (const ClipEvent& event : clip.events) {
    // The first repeat at or after `low`: with a length of 2, an event at 0.5 and a way from 3.9
    // to 4.6, ceil(1.7) = 2 rounds put it at 4.5. An event exactly at `high` is left out, so that
    // adjoining forward calls do not both report it.
    const float rounds = repeats ? std::ceil((low - event.time) / clip.length) : 0;
    const float time = event.time + rounds * clip.length;
    if (time >= low && time < high) events.push_back(event);
  }
}

}  // namespace engine
