#pragma once

#include "engine/audio/audio_source.h"

namespace online {

class CharacterSystem;

/// Plays a footstep every `Delay` metres that its character walks on the ground.
class CharacterFootStep : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audios;
  engine::Ref<CharacterSystem> character;
  float delay = 0;  ///< Metres walked since the last step.
  engine::List<engine::SoundPtr> FoodSteps;
  float Delay = 3;  ///< Metres between two steps.

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace online
