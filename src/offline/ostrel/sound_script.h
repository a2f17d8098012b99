#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/message.h"

namespace ostrel {
using namespace engine::vocabulary;

/// One clip of a voice list, with its weight in the draw.
struct SoundClip {
  engine::SoundPtr audioClip;
  int oddsToPlay = 1;
};

/// A soldier's voice: weighted random calls for being hit, dying, spotting, being suppressed,
/// taking cover and reloading.
class SoundScript : public engine::Component {
 public:
  bool audioEnabled = true;
  Ref<engine::AudioSource> audioSource;  ///< Its own node's when unset; it must be silent to call.
  List<SoundClip> damagedAudio;
  List<SoundClip> deathAudio;
  List<SoundClip> spottedTargetAudio;
  List<SoundClip> suppressedAudio;
  List<SoundClip> coverAudio;
  List<SoundClip> reloadAudio;

  void OnCreate() override;
  void ListMessages(engine::MessageTable& table) const override;

  void PlayAClip(const List<SoundClip>& clips);
  /// The clip that a weighted draw of `roll` in [0, total weight) picks.
  static const SoundClip* PickClip(const List<SoundClip>& clips, int roll);
  void PlayDamagedAudio() { PlayAClip(damagedAudio); }
  void PlaySpottedAudio() { PlayAClip(spottedTargetAudio); }
  void PlaySuppressedAudio() { PlayAClip(suppressedAudio); }
  void PlayCoverAudio() { PlayAClip(coverAudio); }
  void PlayReloadAudio() { PlayAClip(reloadAudio); }
  void PlayDeathAudio() { PlayAClip(deathAudio); }
  void OnAIDeath() { PlayDeathAudio(); }

 private:
  /// One call at a time: a soldier hit by a burst cries out once, not once a bullet.
  double quietFrom_ = 0;
};

}  // namespace ostrel
