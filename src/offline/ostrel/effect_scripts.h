#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

// Small scripts that ride on effect templates: the flash and bang of a blast, the sound and mark
// of an impact, rattling debris and shells, and the full-screen bleed. They belong to no package.

/// A blast's flash of light and bang; the effect goes away after `despawnTime`.
class ExplosionScript : public engine::Component {
 public:
  float despawnTime = 10;       ///< Seconds.
  float lightDuration = 0.02f;  ///< Seconds.
  engine::Ref<engine::Light> lightFlash;
  std::vector<engine::SoundPtr> explosionSounds;
  engine::Ref<engine::AudioSource> audioSource;

  void OnStart() override;

 private:
  void PutOutLight();
};

/// Where a shot struck: a sound, and optionally a bullet hole of random size.
class ImpactScript : public engine::Component {
 public:
  float despawnTimer = 10;  ///< Seconds.
  std::vector<engine::SoundPtr> impactSounds;
  engine::Ref<engine::AudioSource> audioSource;
  bool usesBulletHole = false;
  engine::Ref<engine::Node> bulletHoleSprite;
  float bulletHoleMinSize = 0.01f;  ///< Scale.
  float bulletHoleMaxSize = 0.025f;
  bool randomSize = false;

  void OnCreate() override;
  void OnStart() override;
};

/// A piece of debris that clatters when it lands hard.
class DebrisScript : public engine::Component {
 public:
  std::vector<engine::SoundPtr> debrisSounds;
  engine::Ref<engine::AudioSource> audioSource;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// A spent case that tinkles on whatever it strikes.
class shell : public engine::Component {
 public:
  float waitTime = 2;  ///< Seconds.
  engine::Ref<engine::AudioSource> myAudioSource;
  std::vector<engine::SoundPtr> shellsounds;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Blood over the whole picture of its camera, that fades away by itself.
class BleedBehavior : public engine::Component {
 public:
  /// 0..1: how much the viewer bleeds now, and the least that is always shown.
  static inline float BloodAmount = 0;
  static inline float minBloodAmount = 0;

  float minAlpha = 0;
  float maxAlpha = 1;
  bool autoFadeOut = true;
  float autoFadeOutAbsReduc = 0.05f;  ///< A second.
  float autoFadeOutRelReduc = 0.5f;   ///< Share lost a second.
  float updateSpeed = 20;             ///< How fast the picture follows the amount.
  engine::TexturePtr Image;           ///< The blood, whose alpha is the spread.
  engine::Material Shader{.shading = engine::Shading::kUnlit, .blend = engine::Blend::kAlpha};

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

  /// What the overlay shows, 0..1.
  float prevBloodAmount = 0;

 private:
  engine::MaterialPtr material_;
};
