/*
 * Renders two looping pieces from tables of chords and notes. An Instrument turns pitches into
 * samples, and PlayPads, PlayTune and PlayDrums lay their parts over the same Track, to which
 * MenuMusic and BattleMusic add bass and picking before the reverb. Times are worked out from the
 * length of a beat. The track must last exactly kBars bars, so that tails which run over the end
 * land on the first beat again.
 */
#include <map>

#include "content/art/sounds/recipe.h"

// Both pieces are sixteen bars of four beats in D minor. Their first half is bare and their second
// carries the tune, so that the tune never wears out its welcome.
namespace art::synth {
namespace {

// The tune enters after half of these and the shaker or snare after a quarter; the chord tables
// repeat to fill them.
constexpr int kBars = 16;
constexpr int kBeatsInBar = 4;
constexpr float kMenuBeat = 0.66f;  ///< Seconds.
constexpr float kBattleBeat = 0.5f;

// Pitches are numbers for NoteHz, where 69 is 440 Hz. Pads sound the first three notes, while the
// picking patterns index all four.
struct Chord {
  int bass;
  std::array<int, 4> notes;
};

constexpr Chord kDMinor{38, {57, 62, 65, 69}};
constexpr Chord kDMinorNinth{38, {57, 60, 64, 65}};
constexpr Chord kBFlat{34, {58, 62, 65, 69}};
constexpr Chord kF{41, {57, 60, 65, 67}};
constexpr Chord kC{36, {55, 60, 64, 67}};
constexpr Chord kGMinor{43, {58, 62, 65, 67}};
constexpr Chord kAMinor{33, {57, 60, 64, 67}};

// `beat` counts from where the tune enters, not from the start of the piece. There is no length:
// the instrument's partials decide how long a note rings.
struct Note {
  float beat;
  int pitch;
};

constexpr Chord kMenuChords[] = {kDMinorNinth, kBFlat, kF, kC, kDMinor, kBFlat, kGMinor, kAMinor};
// Beats must stay below 32, the length of half the piece; a later one would wrap to the bare
// opening.
constexpr Note kMenuTune[] = {{0, 69},     {1.5f, 74}, {2, 76},  {3, 77},     {4, 74},  {7, 72},
                              {8, 69},     {9.5f, 72}, {10, 77}, {11, 79},    {12, 76}, {16, 77},
                              {17.5f, 79}, {18, 81},   {20, 77}, {21.5f, 76}, {22, 74}, {24, 70},
                              {25.5f, 74}, {26, 77},   {28, 76}, {30, 72}};

constexpr Chord kBattleChords[] = {kDMinor, kDMinor, kBFlat, kC, kDMinor, kF, kGMinor, kAMinor};
constexpr Note kBattleTune[] = {{0, 62},     {1.5f, 69}, {4, 67},  {5.5f, 65}, {7, 64},
                                {8, 65},     {11, 62},   {12, 64}, {14, 67},   {16, 69},
                                {17.5f, 74}, {20, 72},   {22, 69}, {24, 70},   {25.5f, 69},
                                {27, 67},    {28, 69},   {30, 64}};

/// Renders each pitch once, however often it is played.
class Instrument {
 public:
  /// The partials' frequencies are multiples of the note's.
  Instrument(Track& track, std::vector<Tone> partials)
      : track_(track), partials_(std::move(partials)) {}

  // An empty entry means that the pitch has not been rendered yet. Gain and pan are applied while
  // mixing, so one rendering serves loud and soft notes on either side.
  void Play(float at, int note, float gain, float pan = 0) {
    Samples& samples = notes_[note];
    if (samples.empty()) samples = RenderNote(note);
    track_.Mix(at, samples, gain, pan);
  }

 private:
  // Here a partial's `hz` is a factor: 1.002 at note 57 gives 220.44 Hz. `toHz` is left alone, so
  // it has to be 0, which means no glide. The sum grows to the longest partial.
  Samples RenderNote(int note) const {
    Samples sum;
    for (Tone partial : partials_) {
      partial.hz *= NoteHz(note);
      const Samples samples = Render(partial);
      sum.resize(std::max(sum.size(), samples.size()));
      for (std::size_t i = 0; i < samples.size(); ++i) sum[i] += samples[i];
    }
    return sum;
  }

  // The track must outlive the instrument.
  Track& track_;
  std::vector<Tone> partials_;
  std::map<int, Samples> notes_;
};

// A chord sounds for 1.6 bars, so it fades beneath the next one, and the last fades beneath the
// first when the loop comes round. The voices sit at -0.6, 0 and 0.6.
void PlayPads(Track& track, std::span<const Chord> chords, float bar, float gain) {
  Instrument pad(track, {{0, bar * 1.6f, 0.998f, 0, 0.6f, bar * 0.3f, bar * 0.6f, Wave::kWarm},
                         {0, bar * 1.6f, 1.002f, 0, 0.3f, bar * 0.4f, bar * 0.5f, Wave::kWarm}});
  for (int i = 0; i < kBars; ++i) {
    const Chord& chord = chords[i % chords.size()];
    for (int voice = 0; voice < 3; ++voice) {
      pad.Play(i * bar, chord.notes[voice], gain, (voice - 1) * 0.6f);
    }
  }
}

void PlayTune(Instrument& lead, std::span<const Note> tune, float beat, float gain) {
  for (const Note& note : tune) {
    // The tune begins after 8 * 4 = 32 beats. At 0.66 s a beat that is 21.12 s, and a note on beat
    // 1.5 comes at 22.11 s.
    const float at = (kBars / 2 * kBeatsInBar + note.beat) * beat;
    lead.Play(at, note.pitch, gain, -0.15f);
    // A faint echo, three quarters of a beat later and on the other side.
    lead.Play(at + beat * 0.75f, note.pitch, gain * 0.2f, 0.7f);
  }
}

void MenuMusic(Track& track, int) {
  constexpr float kBar = kMenuBeat * kBeatsInBar;
  // Indices into the chord's notes, one for each eighth.
  constexpr int kPicking[] = {0, 2, 1, 3, 2, 1, 3, 2};
  Instrument bass(track, {{0, kBar * 1.2f, 1, 0, 1, 0.02f, kBar * 0.2f, Wave::kWarm}});
  Instrument harp(track,
                  {{0, 1.3f, 1, 0, 1, 0.004f}, {0, 0.45f, 1, 0, 0.5f, 0.003f, 0, Wave::kBrass}});
  Instrument bell(track, {{0, 2.4f, 1, 0, 1, 0.008f, 0.05f, Wave::kSine, 0.002f},
                          {0, 1.1f, 2, 0, 0.3f, 0.004f},
                          {0, 0.3f, 4, 0, 0.1f}});
  // Made once and mixed many times, so the hits share the same noise.
  const Samples shaker = track.Make({0, 0.1f, 7000, 0, 1, 0.015f});
  PlayPads(track, kMenuChords, kBar, 0.13f);
  PlayTune(bell, kMenuTune, kMenuBeat, 0.36f);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kMenuChords[bar % std::size(kMenuChords)];
    bass.Play(bar * kBar, chord.bass, 0.33f);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float at = bar * kBar + eighth * kMenuBeat / 2;
      // Accents on eighths 0, 3 and 6 split the bar into 3 + 3 + 2. The random touch keeps the
      // harp from sounding mechanical.
      const float touch = (eighth % 3 == 0 ? 0.2f : 0.13f) * track.random.Range(0.85f, 1.1f);
      harp.Play(at, chord.notes[kPicking[eighth]], touch, eighth % 2 ? 0.4f : -0.4f);
      if (bar >= kBars / 4) track.Mix(at, shaker, eighth % 2 ? 0.022f : 0.01f, 0.3f);
    }
  }
  track.Reverb(1.8f, 0.16f);
}

void PlayDrums(Track& track, float beat) {
  const Samples drum = Render({0, 0.32f, 105, 40, 1, 0.002f});
  const Samples tom = Render({0, 0.3f, 175, 105, 1, 0.002f, 0, Wave::kWarm});
  const Samples snare = track.Make({0, 0.17f, 2100, 1300, 1, 0.001f});
  const Samples hat = track.Make({0, 0.05f, 8000, 0, 1, 0.001f});
  for (int bar = 0; bar < kBars; ++bar) {
    // Turns a beat within the bar into seconds: bar 2, beat 1.5 at 0.5 s a beat is (8 + 1.5) * 0.5
    // = 4.75 s.
    const auto at = [=](float beats) { return (bar * kBeatsInBar + beats) * beat; };
    for (float hit : {0.0f, 1.5f, 2.0f}) track.Mix(at(hit), drum, hit == 0 ? 0.6f : 0.42f);
    for (int i = 0; i < 8; ++i) track.Mix(at(i / 2.0f), hat, i % 2 ? 0.06f : 0.03f, 0.4f);
    if (bar >= kBars / 4) {
      for (float hit : {1.0f, 3.0f}) track.Mix(at(hit), snare, 0.2f, -0.15f);
    }
    // The last of every four bars ends in a fill that moves across from -0.5 to 0.5.
    if (bar % 4 == 3) {
      for (float hit : {3.25f, 3.5f, 3.75f}) track.Mix(at(hit), tom, 0.25f, (hit - 3.5f) * 2);
    }
  }
}

void BattleMusic(Track& track, int) {
  constexpr float kBar = kBattleBeat * kBeatsInBar;
  constexpr int kPicking[] = {1, 0, 1, 2, 0, 1, 3, 2};
  Instrument bass(track, {{0, 0.34f, 1, 0, 1, 0.005f, 0.06f, Wave::kBrass}});
  Instrument strings(track, {{0, 0.3f, 1, 0, 1, 0.008f, 0.02f, Wave::kBrass}});
  Instrument horn(track, {{0, 1.4f, 1, 0, 0.6f, 0.06f, 0.4f, Wave::kBrass, 0.003f},
                          {0, 1.4f, 1.003f, 0, 0.4f, 0.09f, 0.4f, Wave::kWarm}});
  PlayPads(track, kBattleChords, kBar, 0.1f);
  PlayTune(horn, kBattleTune, kBattleBeat, 0.3f);
  PlayDrums(track, kBattleBeat);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kBattleChords[bar % std::size(kBattleChords)];
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float at = bar * kBar + eighth * kBattleBeat / 2;
      const float accent = eighth % 3 == 0 ? 1 : 0.6f;
      // The last eighth jumps up an octave to lead into the next bar.
      bass.Play(at, chord.bass + (eighth == 7 ? 12 : 0), 0.3f * accent);
      strings.Play(at, chord.notes[kPicking[eighth]], 0.15f * accent, eighth % 2 ? 0.5f : -0.5f);
    }
  }
  track.Reverb(1.2f, 0.12f);
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
  // 64 beats give 42.24 s and 32 s. Taking the seconds from the same constants as the notes keeps
  // the seam on the beat.
  constexpr int kBeats = kBars * kBeatsInBar;
  return {
      {Sfx::kMenuMusicLoop, "MenuMusicLoop", kBeats * kMenuBeat, kStrong + 2, MenuMusic, 1,
       Form::kStereoLoop},
      {Sfx::kBattleMusicLoop, "BattleMusicLoop", kBeats * kBattleBeat, kStrong + 2, BattleMusic, 1,
       Form::kStereoLoop},
  };
}

}  // namespace art::synth
