/*
 * Composes shots, reloads, blasts and hits from layers of noise, tones and struck metal, and
 * returns them as a list of recipes. A recipe carries a length, a level and a function that fills
 * a Track, so no layer is made until that function runs. Six gun families share Shoot, which takes
 * a Report for the family and a Character for the variant, while reloads are put together from
 * smaller moves such as Slide and Rack. Drive and Echo work on what the track already holds, so
 * the order of calls is part of the sound.
 */
#include "content/art/sounds/recipe.h"

namespace art::synth {
namespace {

/// What tells one family's shot from another's.
struct Report {
  float crackHz, crackLength;
  // The body glides from 1.8 times bodyHz down to 0.4 times, so this is a middle value and not
  // where the sound starts.
  float bodyHz, bodyLength;
  float thumpHz, thumpGain;
  // The tail sinks to a sixth of tailHz by the end of the track.
  float tailHz, tailGain;
  float actionAt;  ///< When the mechanism cycles; 0 if a hand does that.
  // Seconds until the repeat; like the body and actionAt, it is stretched by the gun's length
  // factor.
  float echoDelay;
};

// The values are matched to the fields by position, so a field added or moved in Report shifts the
// meaning of every row here.
constexpr Report kPistol{3000, 0.030f, 1500, 0.13f, 170, 0.8f, 1900, 0.07f, 0.045f, 0.11f};
constexpr Report kSmg{3800, 0.020f, 2000, 0.09f, 200, 0.6f, 2300, 0.05f, 0.030f, 0.08f};
constexpr Report kRifle{2600, 0.045f, 1100, 0.17f, 135, 1.0f, 1600, 0.10f, 0.055f, 0.16f};
constexpr Report kShotgun{1400, 0.090f, 750, 0.34f, 95, 1.3f, 1100, 0.14f, 0, 0.21f};
constexpr Report kMachineGun{1900, 0.040f, 700, 0.20f, 105, 1.4f, 1200, 0.10f, 0.065f, 0.14f};
constexpr Report kSniper{3400, 0.075f, 950, 0.38f, 85, 1.4f, 1700, 0.16f, 0, 0.36f};

/// What tells one gun from the rest of its family, besides its pitch.
struct Character {
  // The first two are factors on the family's values, where 1 changes nothing. The other two are
  // used as they are: barrelHz in hertz, and drive as the amount handed to Track::Drive.
  float crack, length, barrelHz, drive;
};

// Each family is rendered with each of these rows, picked by the variant number. The first row
// leaves the family's crack and length unchanged.
constexpr Character kCharacters[] = {{1.0f, 1.0f, 900, 3.0f},
                                     {0.6f, 1.3f, 520, 4.5f},
                                     {1.5f, 0.75f, 1750, 2.4f},
                                     {0.8f, 0.9f, 2600, 5.5f}};

// Worked through for kRifle with the second character: the body lasts 0.17 * 1.3 = 0.221 s and
// falls from 1980 to 440 Hz, the mechanism clacks at 0.0715 s, and the echo follows after 0.208 s.
void Shoot(Track& track, const Report& report, const Character& gun) {
  const float body = report.bodyLength * gun.length;
  track.Add(
      Noise{0, report.crackLength, report.crackHz, 0, 1.3f * gun.crack, 0.0002f, 0, Band::kHigh});
  track.Add(Noise{0, body, report.bodyHz * 1.8f, report.bodyHz * 0.4f, 1, 0.0005f});
  // The high q makes this band narrow, so the noise rings near barrelHz and gives the gun a pitch
  // of its own.
  track.Add(Noise{0, body * 0.8f, gun.barrelHz, 0, 0.45f, 0.001f, 0, Band::kMiddle, 7});
  track.Thud(0, body, report.thumpHz, report.thumpGain);
  // A family with actionAt 0, such as kShotgun or kSniper, gets no clack here; Pump and Bolt are
  // separate recipes.
  if (report.actionAt > 0) track.Clack(report.actionAt * gun.length, gun.barrelHz + 1200, 0.3f);
  track.Drive(gun.drive);
  track.Echo(report.echoDelay * gun.length, 0.13f);
  // Added after Drive and Echo so that the quiet tail is neither overloaded nor repeated. It
  // starts at 0.01 s and is shortened by as much, so it ends exactly with the track.
  track.Add(Noise{0.01f, track.Length() - 0.01f, report.tailHz, report.tailHz / 6,
                  report.tailGain * gun.length, 0.03f, 0, Band::kLow});
}

// The lambda holds its own copy of the report because it runs after this call has returned. The
// last value is the number of variants, taken from the table so that each variant is a valid index
// into kCharacters, here 0 to 3.
Recipe Shot(Sfx sfx, const char* name, float seconds, float level, Report report) {
  return {sfx,
          name,
          seconds,
          level,
          [report](Track& track, int variant) { Shoot(track, report, kCharacters[variant]); },
          std::size(kCharacters)};
}

void SilencedShot(Track& track, int) {
  track.Add(Noise{0, 0.11f, 2600, 600, 1, 0.002f, 0, Band::kMiddle, 2});
  track.Thud(0, 0.08f, 190, 0.8f);
  track.Clack(0.035f, 2200, 0.6f);
  track.Drive(2);
  // Comes after Drive to stay soft, and ends at 0.25 s, the full length of the recipe.
  track.Add(Noise{0.01f, 0.24f, 1500, 400, 0.06f, 0.02f});
}

void Slide(Track& track, float at, float length, float hz, float toHz) {
  track.Add(Noise{at, length, hz, toHz, 0.22f, length * 0.5f, length * 0.2f, Band::kMiddle, 3});
}

// Two strokes, the first rising in pitch and the second falling, each stopped by a clack just
// before its slide ends. `gap` runs from the start of one stroke to the start of the next, so
// above 0.08 the slides stay apart. The last impact falls at + gap + 0.05.
void Rack(Track& track, float at, float gap, float hz) {
  Slide(track, at, 0.08f, hz * 0.8f, hz * 1.4f);
  track.Clack(at + 0.07f, hz * 1.2f, 0.7f);
  Slide(track, at + gap, 0.06f, hz * 1.4f, hz * 0.8f);
  track.Clack(at + gap + 0.05f, hz * 0.85f, 1);
  track.Thud(at + gap + 0.05f, 0.07f, hz / 9, 0.4f);
}

// The old magazine leaves at fixed times, up to 0.21 s, while the rest is timed from seatedAt. The
// new one starts sliding 0.11 s before that moment, so seatedAt has to be above 0.32 to keep the
// two slides apart.
void SwapMagazine(Track& track, float seatedAt, float hz) {
  track.Clack(0.02f, hz * 1.4f, 0.5f);
  Slide(track, 0.05f, 0.16f, hz, hz * 0.6f);
  track.Swish(seatedAt * 0.35f, seatedAt * 0.45f, 900, 1700, 0.1f);
  Slide(track, seatedAt - 0.11f, 0.12f, hz * 0.6f, hz);
  track.Clack(seatedAt, hz * 0.7f, 0.9f);
  track.Thud(seatedAt, 0.09f, hz / 11, 0.6f);
}

// The rack is timed from the end and the magazine by share of the length. At 1.1 s the magazine
// seats at 0.572 s, the rack starts at 0.72 s and its last impact comes at 0.92 s.
Recipe Reload(Sfx sfx, const char* name, float seconds, float hz) {
  return {sfx, name, seconds, kPlain, [=](Track& track, int) {
            SwapMagazine(track, seconds * 0.52f, hz);
            Rack(track, seconds - 0.38f, 0.15f, hz);
          }};
}

void InsertShell(Track& track, float at) {
  Slide(track, at, 0.08f, 900, 1500);
  track.Clack(at + 0.07f, 1250, 0.6f);
  track.Thud(at + 0.08f, 0.07f, 240, 0.4f);
}

// A clack, a rack, and a closing clack 0.52 s in. The rack's second stroke hits at 0.1 + 0.24 +
// 0.05 = 0.39 s, before that last clack.
void WorkBolt(Track& track, float at) {
  track.Clack(at, 2300, 0.5f);
  Rack(track, at + 0.1f, 0.24f, 1700);
  track.Clack(at + 0.52f, 2000, 0.6f);
}

// Three shells, then a rack that closes at 1.38 s; the recipe's 1.55 s has to leave room for this.
void ShotgunReload(Track& track, int) {
  for (float at : {0.02f, 0.38f, 0.72f}) InsertShell(track, at);
  Rack(track, 1.15f, 0.18f, 1150);
}

void MachineGunReload(Track& track, int) {
  track.Ring(0.02f, 0.3f, 760, 0.4f);
  SwapMagazine(track, 0.95f, 1250);
  track.Scatter(1.05f, 0.4f, 22, 3600, 0.4f);
  track.Clack(1.6f, 850, 1);
  Rack(track, 1.85f, 0.2f, 1250);
}

void SniperReload(Track& track, int) {
  SwapMagazine(track, 0.75f, 1600);
  WorkBolt(track, 1.05f);
}

void LauncherReload(Track& track, int) {
  // Rises for 0.3 s, holds for 0.2 and fades for 0.1, so it is still dying away when the thud
  // lands at 0.58 s.
  track.Add(Noise{0.02f, 0.6f, 380, 820, 0.3f, 0.3f, 0.2f, Band::kMiddle, 9});
  track.Thud(0.58f, 0.2f, 130, 1);
  track.Ring(0.58f, 0.3f, 480, 0.4f);
  track.Clack(0.9f, 1500, 0.7f);
}

void ShellDrop(Track& track, int) {
  float gain = 1;
  // The bounces come closer together, 0.12, 0.08 and then 0.05 s apart. The gain is cut before
  // each ring, so the gains are 0.6, 0.36, 0.216 and about 0.13.
  for (float at : {0.0f, 0.12f, 0.2f, 0.25f}) track.Ring(at, 0.13f, 3700, gain *= 0.6f);
}

void DryFire(Track& track, int) {
  track.Clack(0, 3000, 0.4f);
  track.Clack(0.035f, 2100, 1);
}

void Draw(Track& track, int) {
  track.Swish(0, 0.25f, 700, 2000, 0.4f);
  track.Clack(0.18f, 1700, 0.5f);
  track.Clack(0.25f, 2300, 0.7f);
}

// The click follows the pitch where the swish ends, so AimIn clicks at 2380 Hz and AimOut lower,
// at 1120 Hz.
void Aim(Track& track, float fromHz, float toHz) {
  track.Swish(0, 0.16f, fromHz, toHz, 0.5f);
  track.Clack(0.1f, toHz * 1.4f, 0.35f);
}

void LauncherShot(Track& track, int) {
  track.Thud(0, 0.35f, 85, 1.5f);
  track.Add(Noise{0, 0.12f, 1600, 500, 1});
  track.Drive(3);
  // Left out of the overload above, and swells over 0.07 s so that the thump is heard first.
  track.Add(Noise{0.02f, 1.25f, 3200, 450, 0.45f, 0.07f, 0.1f});
}

void GrenadePin(Track& track, int) {
  Slide(track, 0, 0.08f, 2500, 4000);
  track.Clack(0.07f, 2800, 0.6f);
  track.Ring(0.16f, 0.35f, 3100, 0.6f);
}

void GrenadeBounce(Track& track, int) {
  track.Thud(0, 0.1f, 190, 1);
  track.Ring(0, 0.18f, 930, 0.7f);
}

// Most layers scale with the track, so the same code serves both blasts: the low body lasts 0.88 s
// of a 2.2 s track and 1.36 s of a 3.4 s one.
void Blast(Track& track, int) {
  const float length = track.Length();
  track.Add(Noise{0, 0.1f, 1200, 0, 1.2f, 0.0003f, 0, Band::kHigh});
  track.Add(Noise{0, length * 0.4f, 2400, 160, 1.2f, 0.002f, 0.03f, Band::kLow});
  track.Add(Tone{0, length * 0.4f, 95, 28, 1.3f});
  track.Add(Noise{0.05f, length - 0.05f, 420, 70, 0.45f, 0.1f, 0, Band::kLow});
  track.Drive(3.5f);
  track.Echo(0.33f, 0.18f);
  // The debris comes last so that its grains are neither driven nor echoed.
  track.Scatter(0.25f, length * 0.6f, 50, 2000, 0.09f);
}

void BigBlast(Track& track, int variant) {
  // Has to be set before any layer is added, since it only affects later ones. Blast's 95 Hz tone
  // then starts at 71.25 Hz.
  track.pitch = 0.75f;
  // These go in ahead of Blast so that its Drive and Echo take them in too.
  track.Thud(0.22f, 0.9f, 80, 1.2f);
  track.Ring(0.05f, 1.1f, 310, 0.3f);
  Blast(track, variant);
}

void Ricochet(Track& track, int) {
  track.Clack(0, 2600, 0.8f);
  // The last two values are the vibrato: 4 percent of the frequency, 70 times a second, which is
  // up to 144 Hz either way at the start.
  track.Add(Tone{0.01f, 0.5f, 3600, 1100, 0.4f, 0.01f, 0.04f, Wave::kSine, 0.04f, 70});
  track.Add(Noise{0.01f, 0.45f, 3600, 1200, 0.35f, 0.01f, 0, Band::kMiddle, 12});
}

void Whizz(Track& track, int) {
  track.Add(Noise{0, 0.25f, 5200, 900, 1, 0.07f, 0, Band::kMiddle, 5});
}

void HitMarker(Track& track, int) {
  track.Add(Noise{0, 0.03f, 3400, 0, 0.6f, 0.0003f});
  track.Add(Tone{0, 0.07f, 1900, 1500, 1, 0.0005f});
  track.Thud(0, 0.06f, 260, 0.5f);
}

void HeadShot(Track& track, int variant) {
  HitMarker(track, variant);
  track.Ring(0.015f, 0.5f, 2350, 1.1f);
}

}  // namespace

// The number that ends some entries is their count of variants. Functions that ignore the variant
// make the same calls each time, so any difference between their variants has to come from the
// Track. Lambdas wrap the moves that need more arguments than a recipe passes.
std::vector<Recipe> WeaponRecipes() {
  using enum Sfx;
  return {
      Shot(kPistolShot, "PistolShot", 0.6f, kLoud - 1, kPistol),
      Shot(kSmgShot, "SmgShot", 0.42f, kLoud - 3, kSmg),
      Shot(kRifleShot, "RifleShot", 0.85f, kLoud - 1, kRifle),
      Shot(kShotgunShot, "ShotgunShot", 1.1f, kThunderous - 1, kShotgun),
      Shot(kMachineGunShot, "MachineGunShot", 0.8f, kLoud, kMachineGun),
      Shot(kSniperShot, "SniperShot", 1.8f, kThunderous, kSniper),
      {kSilencedShot, "SilencedShot", 0.25f, kStrong, SilencedShot},
      {kDryFire, "DryFire", 0.14f, kSoft, DryFire},
      Reload(kPistolReload, "PistolReload", 1.1f, 2400),
      Reload(kSmgReload, "SmgReload", 1.35f, 2000),
      Reload(kRifleReload, "RifleReload", 1.65f, 1600),
      {kShotgunReload, "ShotgunReload", 1.55f, kPlain, ShotgunReload},
      {kMachineGunReload, "MachineGunReload", 2.3f, kPlain, MachineGunReload},
      {kSniperReload, "SniperReload", 1.85f, kPlain, SniperReload},
      {kShellInsert, "ShellInsert", 0.2f, kSoft, [](Track& t, int) { InsertShell(t, 0); }, 2},
      {kShellDrop, "ShellDrop", 0.4f, kFaint, ShellDrop, 3},
      {kPump, "Pump", 0.38f, kPlain, [](Track& t, int) { Rack(t, 0, 0.18f, 1150); }},
      {kBolt, "Bolt", 0.68f, kPlain, [](Track& t, int) { WorkBolt(t, 0); }},
      {kDraw, "Draw", 0.38f, kSoft, Draw},
      {kAimIn, "AimIn", 0.2f, kFaint, [](Track& t, int) { Aim(t, 700, 1700); }},
      {kAimOut, "AimOut", 0.2f, kFaint, [](Track& t, int) { Aim(t, 1600, 800); }},
      {kLauncherShot, "LauncherShot", 1.3f, kLoud, LauncherShot},
      {kLauncherReload, "LauncherReload", 1.1f, kPlain, LauncherReload},
      {kGrenadePin, "GrenadePin", 0.5f, kSoft, GrenadePin},
      {kGrenadeThrow, "GrenadeThrow", 0.35f, kSoft,
       [](Track& t, int) { t.Swish(0, 0.35f, 350, 1400, 1); }},
      {kGrenadeBounce, "GrenadeBounce", 0.2f, kPlain, GrenadeBounce, 3},
      {kBlast, "Blast", 2.2f, kThunderous, Blast, 3},
      {kBigBlast, "BigBlast", 3.4f, kThunderous, BigBlast},
      {kRicochet, "Ricochet", 0.5f, kSoft, Ricochet, 3},
      {kWhizz, "Whizz", 0.25f, kPlain, Whizz, 3},
      {kHitMarker, "HitMarker", 0.08f, kPlain, HitMarker},
      {kHeadShot, "HeadShot", 0.5f, kStrong, HeadShot},
  };
}

}  // namespace art::synth
