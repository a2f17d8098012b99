/*
 * Builds sounds that repeat without a gap. Three things close the seam: Track::Mix carries what
 * runs past the end round to the start, a Bed blends its noise over the join, and Hum rounds its
 * frequency. Swells must be whole numbers, or a bed would jump in strength at the seam. Rhythms
 * are divided out of the track's length, so a change of seconds in LoopRecipes also changes their
 * speed.
 */
#include "content/art/sounds/recipe.h"

namespace art::synth {
namespace {

/// A steady tone. It joins because it is tuned to a whole number of cycles in the loop.
void Hum(Track& track, float hz, float gain, Wave wave) {
  // At 2 s, 72.3 Hz makes 144.6 cycles, which become 145 and so 72.5 Hz. Holding for the full
  // length leaves no decay. Track::Add still multiplies by the track's pitch, which is 1 for
  // variant 0; at 0.9 the 145 cycles would become 130.5 and the seam would click.
  const float length = track.Length();
  track.Add(Tone{0, length, std::round(hz * length) / length, 0, gain, 0, length, wave});
}

void Rocket(Track& track, int) {
  track.Add(Bed{.hz = 350, .swells = 31, .depth = 0.4f});
  track.Add(Bed{2300, 0.6f, Band::kMiddle, 1.2f, 47, 0.3f});
}

void Glide(Track& track, int) {
  track.Add(Bed{.hz = 330, .swells = 2, .depth = 0.35f, .sway = 0.4f});
  track.Add(Bed{750, 0.3f, Band::kMiddle, 5, 1, 0.6f, 1, 0.35f});
  // Sharpness 3 narrows the swells to bursts: halfway up, the strength is 1 - 0.8 * (1 - 0.125) =
  // 0.3.
  track.Add(Bed{1100, 0.2f, Band::kMiddle, 1, 27, 0.8f, 3});
}

void Dive(Track& track, int) {
  track.Add(Bed{.hz = 220, .swells = 37, .depth = 0.45f});
  track.Add(Bed{950, 0.8f, Band::kMiddle, 0.8f, 3, 0.25f, 1, 0.3f});
  track.Add(Bed{1900, 0.2f, Band::kMiddle, 9, 2, 0.5f, 1, 0.2f});
}

void Rotor(Track& track, int) {
  constexpr int kBeats = 24;
  for (int beat = 0; beat < kBeats; ++beat) {
    // The 0.3 keeps the first attack clear of the seam. In 2 s the beats run from 0.025 to 1.94 s,
    // and the last one's tail wraps round.
    const float at = track.Length() * (beat + 0.3f) / kBeats;
    // The number of beats must stay a multiple of four, so that the accent carries on over the
    // seam.
    const float gain = beat % 4 == 0 ? 1 : 0.8f;
    track.Add(Tone{at, 0.1f, 105, 55, gain, 0.004f, 0, Wave::kWarm});
    track.Add(Noise{at, 0.08f, 900, 300, gain * 0.7f, 0.004f});
  }
  track.Add(Bed{.hz = 500, .gain = 0.16f});
  Hum(track, 144, 0.06f, Wave::kBrass);
  Hum(track, 2150, 0.008f, Wave::kWarm);
}

void Plane(Track& track, int) {
  Hum(track, 72, 0.6f, Wave::kBrass);  // Engines slightly out of step give the throb.
  Hum(track, 73, 0.25f, Wave::kBrass);
  Hum(track, 145, 0.3f, Wave::kBrass);
  // 72 swells in 2 s are 36 a second, half the rate of the lowest hum.
  track.Add(Bed{.hz = 520, .gain = 0.5f, .swells = 72, .depth = 0.4f});
  track.Add(Bed{1700, 0.08f, Band::kMiddle});
}

void CarEngine(Track& track, int) {
  constexpr int kFirings = 68;
  // Uneven strengths make the engine lumpy. 68 firings are 17 full rounds of four, so the pattern
  // survives the seam.
  constexpr float kCylinders[] = {1, 0.7f, 0.9f, 0.62f};
  for (int firing = 0; firing < kFirings; ++firing) {
    const float at = track.Length() * (firing + 0.3f) / kFirings;
    const float gain = kCylinders[firing % 4] * track.random.Range(0.9f, 1.1f);
    track.Add(Tone{at, 0.06f, 102, 80, gain, 0.003f, 0, Wave::kBrass});
    track.Add(Noise{at, 0.04f, 520, 0, gain * 0.3f, 0.002f});
  }
  track.Add(Bed{.hz = 260, .gain = 0.1f});
}

void Fire(Track& track, int) {
  track.Add(Bed{.hz = 240, .gain = 0.25f, .swells = 7, .depth = 0.4f});
  track.Add(Bed{3000, 0.03f, Band::kMiddle, 0.6f, 3, 0.5f});
  for (int i = 0; i < 26; ++i) {
    // Squaring turns 0.3 to 1 into 0.09 to 1 and favours the low end: many faint crackles and a
    // few loud ones.
    const float gain = engine::Square(track.random.Range(0.3f, 1.0f));
    const float at = track.random.Range(0.0f, track.Length());
    track.Scatter(at, 0.08f, 3, 2600, gain);
  }
}

// `at` and `gap` are in seconds, and `slide` is the ratio of a note's last frequency to its first:
// 3100 Hz with 1.3 ends at 4030 Hz.
struct Birdsong {
  float at, hz, slide;
  int notes;
  float gap, gain, pan;
};

constexpr Birdsong kBirds[] = {
    {0.8f, 3100, 1.3f, 3, 0.17f, 0.5f, -0.6f},  {3.1f, 4300, 0.75f, 8, 0.07f, 0.22f, 0.7f},
    {5.4f, 2300, 0.88f, 2, 0.36f, 0.35f, 0.2f}, {8.2f, 3300, 1.25f, 4, 0.16f, 0.4f, -0.7f},
    {9.6f, 2700, 1.5f, 1, 0.25f, 0.25f, 0.8f},  {11.7f, 3900, 0.8f, 6, 0.08f, 0.15f, -0.2f},
};

void Day(Track& track, int) {
  track.Add(Bed{.hz = 380, .gain = 0.35f, .swells = 2, .depth = 0.4f, .sway = 0.7f});
  for (const Birdsong& bird : kBirds) {
    for (int note = 0; note < bird.notes; ++note) {
      const float hz = bird.hz * track.random.Range(0.94f, 1.06f);
      // Sounding for 85% of the gap leaves a short silence between notes.
      track.Add(Tone{bird.at + note * bird.gap, bird.gap * 0.85f, hz, hz * bird.slide, bird.gain,
                     bird.gap * 0.2f, bird.gap * 0.2f, Wave::kSine, 0.02f, 45, bird.pan});
    }
  }
}

// Renders one pulse and mixes it three times for each chirp. The loop is cut into `chirps` equal
// slots; some are skipped at random, and the others start up to 15% late.
void Cricket(Track& track, float hz, int chirps, float gain, float pan) {
  const Samples pulse = Render({0, 0.03f, hz, 0, gain, 0.006f, 0.008f});
  for (int chirp = 0; chirp < chirps; ++chirp) {
    if (track.random.Chance(0.2f)) continue;
    const float at = track.Length() * (chirp + track.random.Range(0.0f, 0.15f)) / chirps;
    for (int i = 0; i < 3; ++i) track.Mix(at + i * 0.036f, pulse, 1, pan);
  }
}

void Night(Track& track, int) {
  track.Add(Bed{.hz = 220, .gain = 0.25f, .swells = 1, .depth = 0.4f, .sway = 0.5f});
  // 23, 17 and 31 share no factor, so the three crickets keep drifting against each other within
  // the loop.
  Cricket(track, 4300, 23, 0.2f, -0.7f);
  Cricket(track, 3850, 17, 0.13f, 0.6f);
  Cricket(track, 4700, 31, 0.06f, 0.1f);
  for (float owl : {6.0f, 6.7f, 6.95f}) {
    track.Add(Tone{owl, 0.5f, 400, 360, 0.2f, 0.07f, 0.1f, Wave::kSine, 0.01f, 11, 0.5f});
  }
}

}  // namespace

std::vector<Recipe> LoopRecipes() {
  using enum Sfx;
  return {
      {kRocketLoop, "RocketLoop", 1.5f, kStrong, Rocket, 1, Form::kLoop},
      {kGlideLoop, "GlideLoop", 5, kPlain + 2, Glide, 1, Form::kLoop},
      {kDiveLoop, "DiveLoop", 4, kStrong + 2, Dive, 1, Form::kLoop},
      {kRotorLoop, "RotorLoop", 2, kStrong + 2, Rotor, 1, Form::kLoop},
      {kPlaneLoop, "PlaneLoop", 2, kStrong, Plane, 1, Form::kLoop},
      {kCarEngineLoop, "CarEngineLoop", 2, kPlain + 2, CarEngine, 1, Form::kLoop},
      {kFireLoop, "FireLoop", 4, kSoft, Fire, 1, Form::kLoop},
      {kDayLoop, "DayLoop", 14, kPlain, Day, 1, Form::kStereoLoop},
      {kNightLoop, "NightLoop", 12, kPlain - 2, Night, 1, Form::kStereoLoop},
  };
}

}  // namespace art::synth
