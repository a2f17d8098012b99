/*
 * Builds the voices of people and animals as lists of timed rows, each ending in a vowel. A
 * function first lays any consonant bursts or breath on the track, then passes its rows to Shout,
 * which speaks them and treats the result. CallRecipes ties each function to its sound and is the
 * one way into this code from outside.
 */
#include "content/art/sounds/recipe.h"

namespace art::synth {
namespace {

constexpr Vowel kAh{760, 1220, 2600};
constexpr Vowel kEh{560, 1800, 2550};
constexpr Vowel kEe{330, 2200, 2900};
constexpr Vowel kOh{500, 860, 2500};
constexpr Vowel kOo{340, 760, 2400};
constexpr Vowel kUh{620, 1150, 2450};
constexpr Vowel kEr{470, 1330, 1700};
constexpr Vowel kNasal{260, 1400, 2400};
constexpr Vowel kSnout{380, 900, 1900};
constexpr Vowel kMaw{620, 1100, 2100};

using Call = std::vector<Utterance>;

/// The burst of a hard consonant.
void Stop(Track& track, float at, float hz) {
  // The burst starts at `at`, which callers choose to fit the rows of the call: in "Contact!" the
  // one at 0.26 falls on a row whose third number is 0.
  track.Add(Noise{at, 0.05f, hz, 0, 0.45f, 0.003f, 0, Band::kMiddle, 2});
}

// Drive and Reverb come last, once the words are on the track. Callers add their Stop and Swish
// before calling this, so those are on the track by then too; anything added afterwards would miss
// both steps.
void Shout(Track& track, const Call& call, float rasp) {
  track.Say(call, rasp);
  track.Drive(2);
  track.Reverb(0.35f, 0.1f);
}

void Spotted(Track& track, int variant) {
  // Variant 1 has rows of its own and returns here; the others share the rows further down.
  if (variant == 1) {  // "Contact!"
    Stop(track, 0, 1700);
    Stop(track, 0.26f, 4000);
    Stop(track, 0.53f, 2000);
    return Shout(track,
                 {{0.03f, 200, 0, kOh},
                  {0.07f, 235, 1, kAh},
                  {0.16f, 245, 1, kAh},
                  {0.21f, 225, 0.3f, kNasal},
                  {0.26f, 210, 0, kNasal},
                  {0.32f, 215, 1, kEh},
                  {0.44f, 175, 0.8f, kAh},
                  {0.48f, 160, 0, kAh}},
                 0.2f);
  }
  // "Hey!", or "There!"
  track.Swish(0, 0.1f, 1500, 1900, 0.25f);
  // One vowel tells the two words apart: variant 0 closes on kEe for "Hey!", any other on kEr for
  // "There!". The opening rows on kEh serve both.
  const Vowel end = variant == 0 ? kEe : kEr;
  Shout(track,
        {{0.04f, 180, 0, kEh},
         {0.1f, 230, 1, kEh},
         {0.22f, 255, 1, kEh},
         {0.38f, 200, 0.7f, end},
         {0.5f, 150, 0, end}},
        0.2f);
}

// The variant is ignored, so every take runs through these same rows.
void Cover(Track& track, int) {
  Stop(track, 0, 1700);
  Shout(track,
        {{0.03f, 190, 0, kUh},
         {0.07f, 230, 1, kUh},
         {0.17f, 245, 1, kUh},
         {0.23f, 205, 0.1f, kOo},
         {0.3f, 205, 0.9f, kEr},
         {0.46f, 175, 0.7f, kEr},
         {0.56f, 145, 0, kEr}},
        0.2f);
}

void Grenade(Track& track, int) {
  Stop(track, 0, 1500);
  // Comes just after the last row, at 0.66, so the word closes on its consonant.
  Stop(track, 0.68f, 3200);
  Shout(track,
        {{0, 160, 0, kEr},
         {0.05f, 185, 0.7f, kEr},
         {0.12f, 195, 0.8f, kUh},
         {0.18f, 200, 0.3f, kNasal},
         {0.26f, 265, 1, kEh},
         {0.44f, 275, 1, kEh},
         {0.58f, 215, 0.7f, kEe},
         {0.66f, 165, 0, kNasal}},
        0.25f);
}

void Hurt(Track& track, int variant) {
  // The variant indexes this array unchecked, so it must stay within 0 to 3. The recipe for Hurt
  // ends in 4 to match; change the two together.
  constexpr Vowel kCries[] = {kUh, kAh, kOh, kEh};
  const Vowel vowel = kCries[variant];
  track.Swish(0.12f, 0.18f, 1300, 900, 0.1f);
  Shout(track,
        {{0, 150, 0, vowel},
         {0.025f, 195, 1, vowel},
         {0.11f, 165, 0.8f, vowel},
         {0.24f, 105, 0, kUh}},
        0.5f);
}

void Death(Track& track, int variant) {
  // Three cries for the 3 that ends the recipe for Death. The variant picks the vowel of the two
  // loud rows, while the start and the fall are the same for all.
  constexpr Vowel kCries[] = {kAh, kOh, kEh};
  const Vowel vowel = kCries[variant];
  track.Swish(0.5f, 0.42f, 1200, 700, 0.08f);
  Shout(track,
        {{0, 170, 0, kUh},
         {0.05f, 235, 1, vowel},
         {0.25f, 205, 0.9f, vowel},
         {0.55f, 125, 0.35f, kUh},
         {0.8f, 70, 0, kOo}},
        0.6f);
}

// Two sounds in one list: the third number returns to 0 at 0.15 and stays there at 0.2, which
// parts a short kSnout from the longer kMaw that follows.
void AnimalCall(Track& track, int) {
  track.Swish(0.42f, 0.25f, 1500, 800, 0.2f);
  Shout(track,
        {{0, 60, 0, kSnout},
         {0.04f, 85, 1, kSnout},
         {0.15f, 58, 0, kSnout},
         {0.2f, 60, 0, kSnout},
         {0.25f, 95, 1, kMaw},
         {0.46f, 48, 0, kSnout}},
        1);
}

void AnimalAttack(Track& track, int) {
  Shout(track,
        {{0, 70, 0, kSnout},
         {0.1f, 110, 0.8f, kMaw},
         {0.26f, 330, 1, kEh},
         {0.42f, 130, 0.8f, kMaw},
         {0.62f, 60, 0, kSnout}},
        1);
}

// The second number leaps from 300 to 620 within 0.07 and then sinks to 45 at the end, so the cry
// collapses over most of its length.
void AnimalDeath(Track& track, int) {
  Shout(track,
        {{0, 300, 0, kEh},
         {0.07f, 620, 1, kEh},
         {0.35f, 480, 0.8f, kMaw},
         {0.65f, 130, 0.4f, kSnout},
         {1, 45, 0, kSnout}},
        0.8f);
}

}  // namespace

std::vector<Recipe> CallRecipes() {
  using enum Sfx;
  return {
      {kCallSpotted, "CallSpotted", 0.7f, kStrong, Spotted, 3},
      {kCallCover, "CallCover", 0.7f, kStrong, Cover, 3},
      {kCallGrenade, "CallGrenade", 0.85f, kStrong, Grenade, 3},
      {kCallHurt, "CallHurt", 0.36f, kStrong - 2, Hurt, 4},
      {kCallDeath, "CallDeath", 0.95f, kStrong, Death, 3},
      {kAnimalCall, "AnimalCall", 0.72f, kPlain, AnimalCall, 3},
      {kAnimalAttack, "AnimalAttack", 0.72f, kStrong, AnimalAttack, 2},
      {kAnimalDeath, "AnimalDeath", 1.1f, kStrong, AnimalDeath},
  };
}

}  // namespace art::synth
