/*
 * Checks which sources are heard, how loudly and on which side, and how clips keep time with and
 * without a device. The loopback tests open a device that mixes on request and measure peaks
 * through Listen. The others mostly read the clip time and the number of voices, which move on as
 * frames run even though nothing is mixed.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/master_bus.h"
#include "engine/audio/mixer.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::Advance;
using test::RunFrames;

// One second of a sine with a period of 100 samples. Wrapping the index keeps the argument of sin
// within one turn, so precision does not fall off towards the end of the clip.
SoundPtr Tone(float level = 0.5f) {
  return std::make_shared<Sound>("Tone", 1, [level](std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = level * std::sin(2 * kPi * static_cast<float>(i % 100) / 100);
    }
  });
}

Ref<AudioSource> LoopAt(Vec3 position, SoundPtr sound = Tone()) {
  auto source = CreateNode("Source")->Add<AudioSource>(std::move(sound));
  source->node().SetPosition(position);
  source->spatial = source->loop = true;
  source->Play();
  return source;
}

/// The left and right peaks, once the last frame's changes have settled.
Vec2 Listen() {
  // The frame hands the changes made by the test to the mixer. The first tenth of a second is
  // mixed and thrown away, so that a fade from the old settings does not count towards the peaks.
  // Samples alternate left and right, which puts left in x and right in y.
  RunFrames();
  MixLoopback(0.1f);
  const std::vector<float> samples = MixLoopback(0.1f);
  Vec2 peaks;
  for (int i = 0; i < std::ssize(samples); ++i) {
    peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
  }
  return peaks;
}

class LoopbackTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenLoopbackAudioDevice()); }
};

TEST_F(LoopbackTest, ASourceIsHeardFromItsSideOfTheListener) {
  auto ears = CreateNode("Ears");
  ears->Add<AudioListener>();
  auto source = LoopAt({3, 0, 0});
  Vec2 heard = Listen();
  EXPECT_GT(heard.y, 0.2f);
  EXPECT_GT(heard.y, 3 * heard.x);

  source->node().SetPosition({0, 0, 3});
  // A yaw of 90 turns the listener to face +x, so a source at +z is now on its left.
  ears->SetEulerAngles({0, 90, 0});
  heard = Listen();
  EXPECT_GT(heard.x, 3 * heard.y);
}

TEST_F(LoopbackTest, DistanceMuteAndListenerVolumeQuietenWithoutStopping) {
  auto source = LoopAt({0, 0, 2});
  const float near = Listen().x;
  SetListenerVolume(0.5f);
  EXPECT_NEAR(Listen().x, near / 2, 0.01f);
  SetListenerVolume(1);
  source->node().SetPosition({0, 0, 40});
  // Any peak from 5% to 25% of the near one passes: the test holds that sound falls off with
  // distance, not the exact curve.
  EXPECT_NEAR(Listen().x, near * 0.15f, near * 0.1f);
  source->node().SetPosition({0, 0, 201});
  EXPECT_LT(Listen().x, 1e-4f);
  source->node().SetPosition({0, 0, 2});
  source->mute = true;
  EXPECT_LT(Listen().x, 1e-4f);
  EXPECT_TRUE(source->IsPlaying());
  source->mute = false;
  EXPECT_NEAR(Listen().x, near, 0.01f);
  source->node().Destroy();
  RunFrames();
  EXPECT_LT(Listen().x, 1e-4f);
}

TEST_F(LoopbackTest, TheQuietestVoiceGivesWayAndComesBack) {
  List<Ref<AudioSource>> crowd;
  // The crowd plays clips of pure zeros, so whatever is heard comes from the one tone added later.
  // Voices are ranked by their settings and not by their samples: at 0.4 the tone loses its place
  // to silent sources at 0.5, and it is heard again once they stop.
  for (int i = 0; i < 40; ++i) crowd.push_back(LoopAt(kForward, Tone(0)));
  for (auto& source : crowd) source->volume = 0.5f;
  RunFrames();
  auto tone = LoopAt(kForward);
  EXPECT_GT(Listen().x, 0.1f);
  tone->volume = 0.4f;
  EXPECT_LT(Listen().x, 1e-4f);
  for (auto& source : crowd) source->Stop();
  EXPECT_GT(Listen().x, 0.05f);
}

TEST_F(LoopbackTest, ManyLoudSoundsStayBelowFullScale) {
  // All twenty start in phase, so the raw sum peaks near 20 * 0.9 = 18.
  for (int i = 0; i < 20; ++i) PlaySound(Tone(0.9f));
  const float peak = Listen().x;
  EXPECT_GT(peak, MasterBus::kKnee);
  EXPECT_LT(peak, MasterBus::kCeiling);
}

TEST(AudioSourceTest, PausingAllAudioHoldsEverySoundWhereItIs) {
  auto source = CreateNode("Source")->Add<AudioSource>(Tone());
  source->loop = true;
  source->Play();
  Advance(0.2f);
  const float before = source->ClipTime();
  SetAudioPaused(true);
  Advance(0.5f);
  EXPECT_NEAR(source->ClipTime(), before, 0.02f);
  SetAudioPaused(false);
  Advance(0.2f);
  EXPECT_GT(source->ClipTime(), before + 0.1f);
}

TEST(AudioSourceTest, OneOffsAskedForWhileAllIsPausedRunOutUnheard) {
  auto source = CreateNode("Source")->Add<AudioSource>(Tone());
  source->loop = true;
  source->Play();
  SetAudioPaused(true);
  const std::size_t before = Mixer::Instance().voices.size();
  // Three one-offs a round make 150 voices. The clips last a second: after 0.5 s all are still
  // there, after 1.2 s all have run out although the pause still holds.
  for (int i = 0; i < 50; ++i) {
    source->PlayOneShot(Tone());
    PlaySound(Tone());
    PlaySoundAt(Tone(), Vec3(i, 0, 0));
  }
  Advance(0.5f);
  EXPECT_EQ(Mixer::Instance().voices.size(), before + 150);
  Advance(0.7f);
  EXPECT_EQ(Mixer::Instance().voices.size(), before) << "none is kept for the end of the pause";
  EXPECT_TRUE(source->IsPlaying()) << "the source's own clip still stands";
  SetAudioPaused(false);
}

TEST(AudioSourceTest, KeepsTimeWithoutADeviceAndMakesNoSamples) {
  // The generator fails the test if it is ever called, so playback time must come from the clip's
  // length alone.
  auto source = CreateNode("Source")->Add<AudioSource>(
      std::make_shared<Sound>("Unmade", 1, [](std::vector<float>&) { FAIL(); }));
  // Clip time does not follow the game's time scale: with the scale at 0, 0.25 s at pitch 2 still
  // moves the clip on by 0.5 s.
  Time::SetScale(0);
  source->pitch = 2;
  source->Play();
  Advance(0.25f);
  EXPECT_NEAR(source->ClipTime(), 0.5f, 0.05f);
  source->Pause();
  Advance(1);
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  EXPECT_TRUE(source->IsPlaying());
  // The copy is made while the original plays, and does not take over its playback.
  EXPECT_FALSE(Instantiate(source->node())->Get<AudioSource>()->IsPlaying());
  // The clip stood at about 0.5 s, and 0.3 s at pitch 2 adds 0.6, which passes its end at one
  // second.
  Advance(0.3f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  // Putting in another clip ends the playback of the old one.
  source->clip = Tone();
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(Tone());
  EXPECT_TRUE(source->IsPlaying());
  source->node().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDeviceTest, NoDeviceMeansSilence) {
  // OpenAL Soft reads this variable when it looks for an output, so it has to be set before the
  // device is opened.
  setenv("ALSOFT_DRIVERS", "none", 1);
  EXPECT_FALSE(OpenAudioDevice());
  PlaySound(Tone());
  EXPECT_EQ(Listen(), Vec2());
}

}  // namespace
}  // namespace engine
