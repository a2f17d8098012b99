/*
 * Gives blasts, impacts, debris and shells their sounds, and draws blood over a camera's picture.
 * Blast and impact effects start themselves and schedule the destruction of their own node, while
 * debris and shells wait for collisions. The bleed reads a static amount shared by all its
 * instances: `OnFrame` fades it, then `OnLateFrame` turns it into the alpha of the overlay
 * material.
 */
#include "offline/ostrel/effect_scripts.h"

#include "engine/core/random.h"
#include "engine/physics/contacts.h"

namespace {

using engine::SoundPtr;

void PlayAnyOf(const std::vector<SoundPtr>& sounds,
               const engine::Ref<engine::AudioSource>& source) {
  if (sounds.empty() || !source) return;
  source->PlayOneShot(sounds[engine::RandomRange(0, static_cast<int>(sounds.size()))]);
}

/// Above this relative speed, in metres a second, debris is heard.
constexpr float kDebrisSoundSpeed = 50;

}  // namespace

void ExplosionScript::OnStart() {
  if (lightFlash) {
    lightFlash->SetEnabled(true);
    CallAfter(lightDuration, &ExplosionScript::PutOutLight);
  }
  PlayAnyOf(explosionSounds, audioSource);
  node().Destroy(despawnTime);
}

void ExplosionScript::PutOutLight() {
  if (lightFlash) lightFlash->SetEnabled(false);
}

void ImpactScript::OnCreate() {
  if (!usesBulletHole || !bulletHoleSprite) return;
  bulletHoleSprite->SetLocalScale(engine::RandomRange(bulletHoleMinSize, bulletHoleMaxSize));
}

void ImpactScript::OnStart() {
  PlayAnyOf(impactSounds, audioSource);
  node().Destroy(despawnTimer);
}

void DebrisScript::OnCollisionEnter(const engine::Collision& collision) {
  if (engine::Length(collision.relativeVelocity) > kDebrisSoundSpeed) {
    PlayAnyOf(debrisSounds, audioSource);
  }
}

void shell::OnCollisionEnter(const engine::Collision&) {
  // A case that is still sounding stays as it is, so quick bounces don't pile up sounds.
  if (myAudioSource && !myAudioSource->IsPlaying()) PlayAnyOf(shellsounds, myAudioSource);
}

void BleedBehavior::OnCreate() {
  // Works on a copy, so fading the overlay leaves the authored `Shader` unchanged.
  engine::Material made = Shader;
  made.texture = Image;
  made.color = made.color.WithAlpha(0);
  material_ = engine::Share(made);
}

void BleedBehavior::OnEnable() {
  if (const auto camera = node().Get<engine::Camera>()) camera->screenMaterial = material_;
}

void BleedBehavior::OnFrame() {
  if (!autoFadeOut || BloodAmount <= 0) return;
  const float delta = engine::Time::Delta();
  // The fixed loss brings the amount down to zero, which the proportional loss alone would only
  // approach. With the defaults, one step of a full second takes 1 to 0.95 and then to 0.475.
  BloodAmount -= autoFadeOutAbsReduc * delta;
  BloodAmount *= std::pow(1 - autoFadeOutRelReduc, delta);
  BloodAmount = std::max(0.0f, BloodAmount);
}

void BleedBehavior::OnLateFrame() {
  const float least = minBloodAmount;
  // The amount is squeezed into the range above the minimum: a minimum of 0.2 and an amount of 0.5
  // give 0.6 before the alpha limits apply.
  const float alpha = engine::Clamp01(
      minAlpha + (least + engine::Clamp01(BloodAmount) * (1 - least)) * (maxAlpha - minAlpha));
  // Closes part of the gap each frame, 0.4 of it at speed 20 and 0.02 s; the clamp prevents
  // overshoot in a long frame.
  const float shown =
      engine::Lerp(prevBloodAmount, alpha, engine::Clamp01(updateSpeed * engine::Time::Delta()));
  prevBloodAmount = shown;
  material_->color = material_->color.WithAlpha(shown);
}

void BleedBehavior::OnDisable() {
  const auto camera = node().Get<engine::Camera>();
  // Clears the camera only if it still shows this overlay, so a material set since then survives.
  if (camera && camera->screenMaterial == material_) camera->screenMaterial = nullptr;
}
