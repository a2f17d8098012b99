#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips by name on its node's tree, one at a time and with no state machine. When a clip
/// has ended, its last pose stays.
class ClipPlayer : public Component {
 public:
  explicit ClipPlayer(std::vector<ClipPtr> clips = {});

  bool playOnEnable = false;  ///< The first clip.
  bool useRealTime = false;

  void AddClip(ClipPtr clip);

  /// No name means the first clip. One that is playing already goes on from where it is.
  void Play(std::string_view name = {});
  void CrossFade(std::string_view name, float seconds = 0.3f);
  /// Also rewinds. No name means all.
  void Stop(std::string_view name = {});
  /// No name means any.
  bool IsPlaying(std::string_view name = {}) const;

  float Length(std::string_view name) const;
  float ClipTime(std::string_view name) const;
  void SetClipTime(std::string_view name, float seconds);
  float Speed(std::string_view name) const;
  void SetSpeed(std::string_view name, float speed);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ClipPlayerSystem;

  struct Entry {
    ClipPtr clip;
    float time = 0;
    float speed = 1;
  };

  /// An unknown name is a fault.
  int IndexOf(std::string_view name) const;
  void Advance();

  List<Entry> entries_;
  Skeleton skeleton_;
  int playing_ = -1;
  Pose shown_;  ///< What the last frame wrote.
  Pose fadeFrom_;
  float fadeLength_ = 0;
  float fadeAge_ = 0;
};

/// Puts a tree into a clip's pose at one moment, without events. It works on templates too.
void SampleClip(const Clip& clip, Ref<Node> root, float seconds);

}  // namespace engine
