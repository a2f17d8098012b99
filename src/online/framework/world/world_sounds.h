#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contacts.h"

namespace online {

/// Knocks: one of its sounds at random each time its body collides with something.
class BoundFX : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> Audiosource;  ///< Its node's when not set.
  engine::List<engine::SoundPtr> Sounds;

  void OnStart() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// An ambient sound that starts with the scene.
class AudioPlayer : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;  ///< Its node's when not set.

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace online
