#pragma once

#include <string_view>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips by name on its node's tree, with no state machine.
class ClipPlayer : public Component {
 public:
  explicit ClipPlayer(std::vector<ClipPtr> clips = {});

  bool playOnEnable = false;  ///< The first clip.
  bool useRealTime = false;

  void AddClip(ClipPtr clip);
  bool HasClip(std::string_view name) const;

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
};

/// Puts a tree into a clip's pose at one moment, without events. It works on templates too.
void SampleClip(const Clip& clip, Ref<Node> root, float seconds);

}  // namespace engine
