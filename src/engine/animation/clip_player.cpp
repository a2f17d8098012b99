/*
 * Plays one clip at a time on a tree of nodes. Each frame the shared system advances every enabled
 * player, which moves the playing entry's time, samples the clip, fades it in from the pose shown
 * when it was started, and writes the result before sending messages. Entries keep their own time
 * and speed, and `playing_` is the index of the current one, or -1 for none.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/running_set.h"

namespace engine {

class ClipPlayerSystem : public RunningSet<ClipPlayer> {
 public:
  ClipPlayerSystem() {
    FrameLoop::AddWork(Stage::kAnimation,
                       [this] { ForEach("animation", [](ClipPlayer& each) { each.Advance(); }); });
  }
};

ClipPlayer::ClipPlayer(std::vector<ClipPtr> clips) {
  for (ClipPtr& clip : clips) AddClip(std::move(clip));
}

void ClipPlayer::AddClip(ClipPtr clip) { entries_.push_back({std::move(clip)}); }

int ClipPlayer::IndexOf(std::string_view name) const {
  for (int i = 0; i < entries_.Count(); ++i) {
    if (name.empty() || entries_[i].clip->name == name) return i;
  }
  throw Fault("there is no clip " + std::string(name));
}

void ClipPlayer::Play(std::string_view name) { CrossFade(name, 0); }

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  const int index = IndexOf(name);
  // Returning here keeps a repeated call from restarting the clip or its fade.
  if (index == playing_) return;
  Stop();
  playing_ = index;
  Entry& entry = entries_[index];
  // A clip that runs backwards from 0 would end in its first frame, so it starts at its end: at
  // speed -1, a clip of 2 seconds starts at 2.
  if (entry.speed < 0 && entry.time <= 0) entry.time = entry.clip->length;
  // Stopping leaves `shown_` untouched, so the fade starts from the pose last written, even
  // halfway through another fade.
  fadeFrom_ = shown_;
  fadeLength_ = seconds;
  fadeAge_ = 0;
}

void ClipPlayer::Stop(std::string_view name) {
  if (IsPlaying(name)) entries_[std::exchange(playing_, -1)].time = 0;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && (name.empty() || entries_[playing_].clip->name == name);
}

float ClipPlayer::Length(std::string_view name) const {
  return entries_[IndexOf(name)].clip->length;
}

float ClipPlayer::ClipTime(std::string_view name) const { return entries_[IndexOf(name)].time; }

void ClipPlayer::SetClipTime(std::string_view name, float seconds) {
  entries_[IndexOf(name)].time = seconds;
}

float ClipPlayer::Speed(std::string_view name) const { return entries_[IndexOf(name)].speed; }

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
  entries_[IndexOf(name)].speed = speed;
}

void ClipPlayer::OnEnable() {
  Immortal<ClipPlayerSystem>().Add(*this);
  if (playOnEnable && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  Immortal<ClipPlayerSystem>().Remove(*this);
  // With its node still active, a disabled player keeps its place and goes on from there.
  if (!node().IsActive()) Stop();
}

void ClipPlayer::Advance() {
  if (!IsPlaying()) return;
  Entry& entry = entries_[playing_];
  const Clip& clip = *entry.clip;
  const float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
  std::vector<ClipEvent> events;
  const float before = std::exchange(entry.time, entry.time + seconds * entry.speed);
  CollectEvents(clip, before, entry.time, events);

  skeleton_.Bind(clip, node());
  shown_ = skeleton_.RestPose();
  skeleton_.Sample(clip, entry.time, shown_);
  fadeAge_ += seconds;
  // The time of a looping clip is not wrapped here and simply goes on growing.
  const bool hasEnded = !clip.loops && (entry.time > clip.length || entry.time < 0);
  // At 0.1 s of a 0.4 s fade the pose is a quarter of the way to the new clip. The frame in which
  // the clip ends skips the fade, since no later frame would finish it and a mixed pose would
  // stay.
  for (std::size_t i = 0; i < fadeFrom_.size() && fadeAge_ < fadeLength_ && !hasEnded; ++i) {
    shown_[i] = Lerp(fadeFrom_[i], shown_[i], fadeAge_ / fadeLength_);
  }
  skeleton_.Write(shown_, clip);
  // Stopping comes before the messages, or it would cut off a clip that a handler starts in reply.
  if (hasEnded) Stop();
  for (const ClipEvent& event : events) node().Send(event.message, event.argument);
}

void SampleClip(const Clip& clip, Ref<Node> root, float seconds) {
  Skeleton skeleton;
  skeleton.Bind(clip, *root);
  Pose pose = skeleton.RestPose();
  skeleton.Sample(clip, seconds, pose);
  skeleton.Write(pose);
}

}  // namespace engine
