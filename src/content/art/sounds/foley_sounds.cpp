/*
 * Builds the sounds of impacts, steps, doors, eating and the like by layering short noises, tones
 * and track effects at set offsets from the start. Bubbles and Knock are shared building blocks,
 * and some sounds start from another whole one, so a change to those is heard in several places.
 * Effects such as Drive, Echo and Reverb are called after the layers they are meant for.
 * FoleyRecipes lists every sound with its function.
 */
#include "content/art/sounds/recipe.h"

namespace art::synth {
namespace {

// Spreads `count` rising blips evenly from `at`, each weaker than the one before. For ImpactWater,
// 7 blips start from 0.08 to about 0.294, and their gain falls from 0.25 to about 0.036. The last
// one starts a step short of `at + length`, and a count of zero adds nothing.
void Bubbles(Track& track, float at, float length, int count, float hz, float gain) {
  for (int i = 0; i < count; ++i) {
    // Each blip draws its own pitch, from 0.6 to 1.8 times `hz`, so they don't sound like one
    // repeated note. With 1100 that is 660 to 1980.
    const float own = hz * track.random.Range(0.6f, 1.8f);
    // The float comes first in both products, so dividing by the integer `count` keeps the
    // fraction.
    track.Add(Tone{at + length * i / count, 0.05f, own, own * 1.7f, gain * (count - i) / count});
  }
}

// Three layers start together: a click at a fixed 2200, a body that sinks slightly from `hz`, and
// a noise tied to it at 2.4 times `hz`. At 330 the body falls to about 304 and the noise sits at
// 792. All three scale with `gain`, so their balance holds at any loudness.
void Knock(Track& track, float at, float hz, float gain) {
  track.Add(Noise{at, 0.02f, 2200, 0, gain * 0.6f, 0.0003f});
  track.Add(Tone{at, 0.13f, hz, hz * 0.92f, gain, 0.0005f});
  track.Add(Noise{at, 0.1f, hz * 2.4f, 0, gain * 0.7f, 0.0005f, 0, Band::kMiddle, 6});
}

void ImpactDirt(Track& track, int) {
  track.Thud(0, 0.12f, 140, 1);
  track.Add(Noise{0, 0.14f, 1500, 500, 0.6f});
  track.Scatter(0.03f, 0.22f, 14, 2400, 0.22f);
}

void ImpactStone(Track& track, int) {
  track.Add(Noise{0, 0.07f, 3200, 1400, 1.2f, 0.0003f});
  track.Thud(0, 0.06f, 260, 0.5f);
  track.Scatter(0.02f, 0.25f, 14, 4200, 0.35f);
}

void ImpactMetal(Track& track, int) {
  track.Clack(0, 2400, 0.8f);
  track.Ring(0, 0.42f, 1130, 1);
  track.Ring(0, 0.2f, 470, 0.6f);
}

void ImpactWood(Track& track, int) {
  Knock(track, 0, 330, 1);
  track.Scatter(0.01f, 0.12f, 8, 2800, 0.3f);
}

void ImpactWater(Track& track, int) {
  track.Add(Tone{0, 0.09f, 320, 900, 0.8f});
  track.Add(Noise{0, 0.38f, 1800, 4500, 0.6f, 0.015f});
  Bubbles(track, 0.08f, 0.25f, 7, 1100, 0.25f);
}

void ImpactGlass(Track& track, int) {
  track.Add(Noise{0, 0.12f, 3000, 0, 1.2f, 0.0003f, 0, Band::kHigh});
  for (int i = 0; i < 12; ++i) {
    // The square makes the shards start close together and then thin out: 0, 0.003, 0.012 and so
    // on to 0.363. The last argument falls from 0.6 to 0.16 over the 12 rings and would reach zero
    // at an index of 15, so a longer loop needs a gentler slope.
    track.Ring(i * i * 0.003f, 0.16f, track.random.Range(2400.0f, 4400.0f), 0.6f - i * 0.04f);
  }
}

void ImpactFlesh(Track& track, int) {
  track.Thud(0, 0.14f, 130, 1);
  track.Add(Noise{0, 0.09f, 1300, 450, 0.8f, 0.001f, 0, Band::kMiddle, 2});
}

void MeleeHit(Track& track, int) {
  track.Thud(0, 0.22f, 105, 1.2f);
  track.Add(Noise{0, 0.09f, 2200, 600, 0.9f});
  // Called last so that both the thud and the noise are on the track for it.
  track.Drive(2);
}

void WoodChop(Track& track, int) {
  Knock(track, 0, 235, 1);
  track.Thud(0, 0.12f, 120, 0.6f);
  track.Scatter(0.01f, 0.2f, 12, 2000, 0.35f);
  // The echo follows the knock, the thud and the splinters, so all of them are there to be
  // repeated.
  track.Echo(0.19f, 0.12f);
}

// Also the base of Jump, so a change here alters the take-off as well. The two noises start at
// 0.005 and 0.07, which gives the step a heel and then a toe.
void Step(Track& track, int) {
  track.Thud(0, 0.09f, 105, 0.8f);
  track.Add(Noise{0.005f, 0.12f, 1100, 700, 0.3f, 0.01f});
  track.Add(Noise{0.07f, 0.14f, 1900, 1200, 0.2f, 0.02f});
  track.Scatter(0.01f, 0.15f, 12, 2800, 0.15f);
}

void StepHard(Track& track, int) {
  Knock(track, 0, 150, 0.8f);
  track.Add(Noise{0.06f, 0.07f, 1500, 0, 0.25f, 0.004f});
}

void StepWater(Track& track, int) {
  track.Add(Noise{0, 0.4f, 700, 2800, 0.7f, 0.04f});
  Bubbles(track, 0.03f, 0.28f, 9, 600, 0.3f);
}

void Jump(Track& track, int variant) {
  // Starts from a complete Step and lays a rising swish over it; Step takes the variant but does
  // not use it.
  Step(track, variant);
  track.Swish(0.02f, 0.26f, 600, 1700, 0.5f);
}

// Two thuds 0.045 apart stand for feet that don't touch down quite together. BodyFall begins with
// this whole sound.
void Land(Track& track, int) {
  track.Thud(0, 0.2f, 85, 1);
  track.Thud(0.045f, 0.14f, 110, 0.6f);
  track.Scatter(0.01f, 0.2f, 16, 2200, 0.25f);
  track.Clack(0.09f, 1900, 0.12f);
}

void Crouch(Track& track, int) {
  track.Swish(0, 0.28f, 1600, 700, 1);
  track.Scatter(0.08f, 0.15f, 6, 2600, 0.3f);
}

void BodyFall(Track& track, int variant) {
  Land(track, variant);
  // The body follows the feet: this lower, stronger thud waits until 0.2, well after both thuds of
  // Land.
  track.Thud(0.2f, 0.28f, 75, 1.1f);
  track.Swish(0.18f, 0.3f, 1300, 600, 0.2f);
  track.Clack(0.3f, 1300, 0.2f);
}

void Heartbeat(Track& track, int) {
  // The two beats start 0.26 apart. Both sink in pitch, and the second is a little higher and
  // quieter, 0.7 against 1.
  track.Add(Tone{0, 0.22f, 75, 45, 1, 0.012f, 0, Wave::kWarm});
  track.Add(Tone{0.26f, 0.2f, 88, 52, 0.7f, 0.012f, 0, Wave::kWarm});
}

void CanopyOpen(Track& track, int) {
  track.Swish(0, 0.5f, 600, 2600, 0.4f);
  // Eight flaps, 0.042 apart, grow from 0.2 to 0.55 as the cloth fills. The last starts at 0.374,
  // just ahead of the thud at 0.44 when the canopy snaps open; more flaps would run into it.
  for (int i = 0; i < 8; ++i) track.Add(Noise{0.08f + i * 0.042f, 0.06f, 900, 0, 0.2f + i * 0.05f});
  track.Thud(0.44f, 0.4f, 80, 1.4f);
  track.Add(Noise{0.44f, 0.75f, 1300, 300, 0.6f, 0.004f});
}

void DoorOpen(Track& track, int) {
  track.Clack(0, 1400, 0.8f);
  track.Clack(0.07f, 1000, 0.5f);
  track.Add(Tone{0.12f, 0.55f, 310, 470, 0.12f, 0.15f, 0.2f, Wave::kBrass, 0.07f, 37});
  track.Swish(0.1f, 0.55f, 300, 600, 0.15f);
}

void DoorClose(Track& track, int) {
  track.Swish(0, 0.2f, 600, 300, 0.15f);
  // The swing comes first, then the door meets its frame here, and the latch clicks 0.04 later.
  // The reverb is called once all of them are laid.
  Knock(track, 0.14f, 120, 1);
  track.Clack(0.18f, 1300, 0.5f);
  track.Reverb(0.3f, 0.2f);
}

void CarDoor(Track& track, int) {
  track.Clack(0, 1100, 0.4f);
  track.Thud(0.03f, 0.25f, 90, 1);
  track.Ring(0.03f, 0.18f, 340, 0.3f);
}

void CarCrash(Track& track, int) {
  track.Thud(0, 0.4f, 80, 1.3f);
  track.Add(Noise{0, 0.45f, 1900, 500, 0.8f});
  // The pitch sets the start too, so the rings don't strike as one: 290 begins at about 0.032, 430
  // at 0.048 and 710 at 0.079.
  for (float hz : {290.0f, 430.0f, 710.0f}) track.Ring(hz / 9000, 0.5f, hz, 0.5f);
  track.Drive(2.5f);
  // Added after Drive, so the debris is not on the track when that runs; moving it up would change
  // its sound.
  track.Scatter(0.08f, 0.65f, 30, 4500, 0.2f);
}

void PickUp(Track& track, int) {
  track.Swish(0, 0.14f, 900, 2400, 0.6f);
  // The clack and the tone share a start of 0.08, so they are heard as one event inside the swish.
  track.Clack(0.08f, 1800, 0.5f);
  track.Add(Tone{0.08f, 0.18f, 660, 990, 0.5f});
}

void Eat(Track& track, int) {
  for (int bite = 0; bite < 3; ++bite) {
    // Bites start at 0, 0.3 and 0.6, each duller and softer: the fourth argument goes 2400, 1800,
    // 1200 and the last one 1, 0.75, 0.5.
    track.Scatter(bite * 0.3f, 0.14f, 18, 2400.0f - bite * 600, 1 - bite * 0.25f);
    track.Thud(bite * 0.3f, 0.09f, 150, 0.4f);
  }
}

void Drink(Track& track, int) {
  for (int gulp = 0; gulp < 3; ++gulp) {
    track.Add(Tone{gulp * 0.3f, 0.09f, 300, 150, 0.7f, 0.01f, 0, Wave::kWarm});
    // Each gulp is a falling tone, then this rising one, whose top climbs from 520 to 570 and 620
    // as if a bottle were emptying. The literal is a float because an integer variable in these
    // braces would be a narrowing error.
    track.Add(Tone{gulp * 0.3f + 0.07f, 0.13f, 190, 520.0f + gulp * 50, 1, 0.015f});
    Bubbles(track, gulp * 0.3f + 0.1f, 0.15f, 3, 800, 0.2f);
  }
}

void Heal(Track& track, int) {
  track.Swish(0, 0.3f, 1500, 3600, 0.5f);
  track.Scatter(0.05f, 0.22f, 24, 3000, 0.3f);
  // The second swish runs downwards where the first ran up, and starts only at 0.3, so the two are
  // heard as separate strokes before the closing tones.
  track.Swish(0.3f, 0.28f, 2400, 1200, 0.35f);
  track.Add(Tone{0.5f, 0.6f, NoteHz(74), 0, 0.35f, 0.05f});
  track.Add(Tone{0.62f, 0.6f, NoteHz(81), 0, 0.3f, 0.05f});
}

}  // namespace

// A function above needs a row here to be reachable from outside. Rows without a last number, such
// as Jump, take the default of Recipe. When adding later layers to a sound, compare them with the
// third number of its row: Heal has 1.25 there, and its last tone starts at 0.62.
std::vector<Recipe> FoleyRecipes() {
  using enum Sfx;
  return {
      {kImpactDirt, "ImpactDirt", 0.3f, kPlain, ImpactDirt, 3},
      {kImpactStone, "ImpactStone", 0.3f, kPlain - 2, ImpactStone, 3},
      {kImpactMetal, "ImpactMetal", 0.42f, kPlain, ImpactMetal, 3},
      {kImpactWood, "ImpactWood", 0.2f, kPlain, ImpactWood, 3},
      {kImpactWater, "ImpactWater", 0.4f, kPlain, ImpactWater, 3},
      {kImpactGlass, "ImpactGlass", 0.55f, kPlain, ImpactGlass, 2},
      {kImpactFlesh, "ImpactFlesh", 0.16f, kPlain + 2, ImpactFlesh, 3},
      {kMeleeSwing, "MeleeSwing", 0.26f, kPlain,
       [](Track& t, int) { t.Swish(0, 0.26f, 450, 2300, 1); }, 3},
      {kMeleeHit, "MeleeHit", 0.24f, kStrong + 2, MeleeHit, 3},
      {kWoodChop, "WoodChop", 0.4f, kStrong, WoodChop, 3},
      {kStep, "Step", 0.22f, kSoft - 2, Step, 4},
      {kStepHard, "StepHard", 0.16f, kSoft - 2, StepHard, 4},
      {kStepWater, "StepWater", 0.4f, kSoft, StepWater, 4},
      {kJump, "Jump", 0.3f, kSoft, Jump},
      {kLand, "Land", 0.28f, kPlain, Land},
      {kCrouch, "Crouch", 0.3f, kFaint, Crouch},
      {kBodyFall, "BodyFall", 0.52f, kPlain, BodyFall, 2},
      {kHeartbeat, "Heartbeat", 0.55f, kStrong, Heartbeat},
      {kCanopyOpen, "CanopyOpen", 1.2f, kStrong + 2, CanopyOpen},
      {kDoorOpen, "DoorOpen", 0.7f, kSoft, DoorOpen},
      {kDoorClose, "DoorClose", 0.45f, kPlain, DoorClose},
      {kCarDoor, "CarDoor", 0.3f, kStrong, CarDoor},
      {kCarCrash, "CarCrash", 0.8f, kLoud, CarCrash, 2},
      {kPickUp, "PickUp", 0.28f, kPlain - 2, PickUp},
      {kEat, "Eat", 0.82f, kPlain - 2, Eat},
      {kDrink, "Drink", 0.92f, kPlain, Drink},
      {kHeal, "Heal", 1.25f, kPlain - 2, Heal},
  };
}

}  // namespace art::synth
