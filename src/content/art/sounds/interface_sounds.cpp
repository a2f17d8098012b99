/*
 * Layers tones and noise on a track to build short one-shot sounds, which InterfaceRecipes lists
 * with their length and level. Gains inside a function matter only against each other, because
 * Track::Finish scales the whole to the recipe's level. Times must fit the seconds in the list,
 * since a one-shot track drops what runs past its end and Finish fades its last eighth. Reverb
 * works on what is already mixed, so it comes last.
 */
#include "content/art/sounds/recipe.h"

// The tunes keep to the notes of the music, so that they can sound over it.
namespace art::synth {
namespace {

// The octaves above die away sooner, which leaves a pure note. Note 81 with length 0.4 gives 880
// Hz for 0.4 s, 1760 Hz for 0.16 s and 3520 Hz for 0.06 s.
void Chime(Track& track, float at, float length, int note, float gain = 1) {
  track.Add(Tone{at, length, NoteHz(note), 0, gain, 0.003f});
  track.Add(Tone{at, length * 0.4f, NoteHz(note + 12), 0, gain * 0.3f});
  track.Add(Tone{at, length * 0.15f, NoteHz(note + 24), 0, gain * 0.15f});
}

// Doubles each note with one 0.4% sharper. The two beat slowly against each other: at 440 Hz they
// differ by 1.76 Hz.
void Horn(Track& track, float at, float length, std::initializer_list<int> chord) {
  for (int note : chord) {
    for (float detune : {1.0f, 1.004f}) {
      track.Add(Tone{at, length, NoteHz(note) * detune, 0, 0.25f, 0.03f, length * 0.3f,
                     detune == 1 ? Wave::kBrass : Wave::kWarm});
    }
  }
}

// The tone fills the whole track, so the recipe's seconds set how fast it slides from `hz` to
// `toHz`.
void Tick(Track& track, float hz, float toHz) {
  track.Add(Noise{0, 0.012f, 3500, 0, 0.3f, 0.0003f});
  track.Add(Tone{0, track.Length(), hz, toHz, 1, 0.001f, 0, Wave::kWarm});
}

// Seven rings fade from gain 0.6 to 0.3. The random starts keep them from sounding like a drum
// roll.
void Coins(Track& track, int) {
  for (int i = 0; i < 7; ++i) {
    const float hz = track.random.Range(2700.0f, 4000.0f);
    const float at = i * 0.055f + track.random.Range(0.0f, 0.02f);
    track.Ring(at, 0.28f, hz, 0.6f - i * 0.05f);
  }
}

void Purchase(Track& track, int variant) {
  track.Clack(0, 1300, 0.7f);
  Coins(track, variant);
  Chime(track, 0.06f, 0.4f, 81);
  Chime(track, 0.16f, 0.7f, 86);
}

void Denied(Track& track, int) {
  track.Add(Tone{0, 0.13f, NoteHz(57), 0, 1, 0.005f, 0.06f, Wave::kHollow});
  track.Add(Tone{0.13f, 0.22f, NoteHz(53), 0, 1, 0.005f, 0.09f, Wave::kHollow});
}

void Notice(Track& track, int) {
  Chime(track, 0, 0.4f, 76);
  Chime(track, 0.11f, 0.6f, 81);
}

void Beep(Track& track, int note) {
  track.Add(Tone{0, track.Length(), NoteHz(note), 0, 1, 0.004f, track.Length() / 3, Wave::kWarm});
}

// The thuds fall under the first, third and last chords; the quick repeat at 0.18 s goes without.
void Win(Track& track, int) {
  Horn(track, 0, 0.3f, {58, 62, 65});
  Horn(track, 0.18f, 0.3f, {58, 62, 65});
  Horn(track, 0.36f, 0.55f, {60, 64, 67});
  Horn(track, 0.78f, 1.7f, {50, 62, 66, 69, 74});
  for (float at : {0.0f, 0.36f, 0.78f}) track.Thud(at, 0.4f, 80, 0.7f);
  track.Add(Noise{0.78f, 1.4f, 6000, 0, 0.12f, 0.005f, 0, Band::kHigh});
  float at = 0.8f;
  // `at` grows before the call, so the chimes start at 0.89, 0.98, 1.07 and 1.16 s.
  for (int note : {81, 86, 90, 93}) Chime(track, at += 0.09f, 0.8f, note, 0.25f);
  track.Reverb(1.2f, 0.2f);
}

void Fail(Track& track, int) {
  Horn(track, 0, 0.7f, {55, 58, 62});
  Horn(track, 0.45f, 0.7f, {52, 57, 61});
  Horn(track, 0.95f, 1.6f, {38, 50, 53, 57});
  track.Thud(0.95f, 0.9f, 62, 0.9f);
  track.Reverb(1.3f, 0.2f);
}

void Offer(Track& track, int) {
  float at = 0;
  for (int note : {74, 77, 81, 84, 88}) {
    Chime(track, at, 0.7f, note);
    at += 0.075f;
  }
  track.Reverb(0.8f, 0.2f);
}

void KillCam(Track& track, int) {
  // Swells for 0.36 s while its band rises; the falling noise and tone come in before it has died.
  track.Add(Noise{0, 0.5f, 400, 3800, 0.5f, 0.36f, 0, Band::kMiddle, 2});
  track.Add(Noise{0.3f, 1.2f, 2600, 160, 0.7f, 0.05f, 0.1f, Band::kMiddle, 2});
  track.Add(Tone{0.33f, 1.15f, 150, 36, 1, 0.02f, 0.15f, Wave::kWarm});
}

void ZoneWarning(Track& track, int) {
  for (float at : {0.0f, 0.62f}) {
    track.Add(Tone{at, 0.36f, NoteHz(69), 0, 1, 0.02f, 0.2f, Wave::kHollow});
    // Starts 0.09 s before the higher tone ends, so that the two run together.
    track.Add(Tone{at + 0.27f, 0.4f, NoteHz(65), 0, 1, 0.02f, 0.18f, Wave::kHollow});
  }
  track.Reverb(0.9f, 0.2f);
}

}  // namespace

std::vector<Recipe> InterfaceRecipes() {
  using enum Sfx;
  return {
      {kClick, "Click", 0.07f, kPlain - 2, [](Track& t, int) { Tick(t, 820, 1100); }},
      {kHover, "Hover", 0.04f, kFaint - 2, [](Track& t, int) { Tick(t, 1400, 1500); }},
      {kBack, "Back", 0.11f, kPlain - 2, [](Track& t, int) { Tick(t, 700, 390); }},
      {kPurchase, "Purchase", 0.85f, kStrong - 1, Purchase},
      {kDenied, "Denied", 0.36f, kPlain, Denied},
      {kCoins, "Coins", 0.62f, kPlain - 2, Coins, 2},
      {kNotice, "Notice", 0.7f, kPlain, Notice},
      {kCountdown, "Countdown", 0.16f, kPlain, [](Track& t, int) { Beep(t, 74); }},
      {kCountdownEnd, "CountdownEnd", 0.6f, kPlain, [](Track& t, int) { Beep(t, 86); }},
      {kWin, "Win", 2.8f, kStrong + 2, Win},
      {kFail, "Fail", 2.8f, kStrong + 1, Fail},
      {kOffer, "Offer", 1.2f, kPlain + 1, Offer},
      {kKillCam, "KillCam", 1.5f, kStrong, KillCam},
      {kZoneWarning, "ZoneWarning", 1.7f, kStrong - 2, ZoneWarning},
  };
}

}  // namespace art::synth
