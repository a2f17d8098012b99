/*
 * Plays one randomly drawn clip at a time from the list that the caller names. The clip sounds
 * from a temporary node of its own, so the soldier's audio source is only asked whether it is
 * busy.
 */
#include "offline/ostrel/sound_script.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace ostrel {

void SoundScript::OnCreate() {
  if (!audioSource) audioSource = node().Get<engine::AudioSource>();
}

void SoundScript::ListMessages(engine::MessageTable& table) const {
  table.Add("OnAIDeath", &SoundScript::OnAIDeath);
}

const SoundClip* SoundScript::PickClip(const List<SoundClip>& clips, int roll) {
  for (const SoundClip& clip : clips) {
    roll -= clip.oddsToPlay;
    if (roll < 1) return &clip;
  }
  return nullptr;
}

void SoundScript::PlayAClip(const List<SoundClip>& clips) {
  if (!audioEnabled || !audioSource || audioSource->IsPlaying() || clips.empty()) return;
  if (engine::Time::ExactNow() < quietFrom_) return;
  int total = 0;
  for (const SoundClip& clip : clips) total += clip.oddsToPlay;
  const SoundClip* chosen = PickClip(clips, engine::RandomRange(0, total));
  // A draw may land on an entry without a sound; nothing plays then and the quiet period stays
  // unchanged.
  if (!chosen || !chosen->audioClip) return;
  const Ref<Node> voice = engine::CreateNode("One shot audio", node().Position());
  const auto source = voice->Add<engine::AudioSource>(chosen->audioClip);
  source->spatial = true;
  source->volume = 1;
  source->Play();
  voice->Destroy(chosen->audioClip->Length() * std::max(engine::Time::Scale(), 0.01f));
  // The temporary voice never makes audioSource report playing, so this time is what holds back
  // the next call.
  quietFrom_ = engine::Time::ExactNow() + chosen->audioClip->Length();
}

}  // namespace ostrel
