/*
 * Plays twenty loud tones through the real output path into a file and measures the peak of what
 * was written. The driver variables must be set before the speakers open, and the file is read
 * only after the frame loop has shut down.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/app/speakers.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/master_bus.h"
#include "engine/platform/files.h"
#include "engine/scene/frame_loop.h"
#include "support/frames.h"

namespace engine {
namespace {

SoundPtr LoudTone(float hz) {
  return std::make_shared<Sound>("Tone", 2, [hz](std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.9f * std::sin(2 * kPi * hz * static_cast<float>(i) / Sound::kSampleRate);
    }
  });
}

// SDL's disk driver stands in for a sound card: it writes what the output pulls to a file.
TEST(SpeakersTest, WhatTheOutputPlaysHasPassedTheMasterStage) {
  const TemporaryFolder folder;
  const std::string heard = (folder.Path() / "heard.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  ASSERT_TRUE(OpenSpeakers());
  // Four voices share each pitch from 110 to 550 Hz. Their peaks add up to 20 * 0.9 = 18, far past
  // full scale.
  for (int i = 0; i < 20; ++i) PlaySound(LoudTone(110.0f * (1 + i % 5)));
  for (int frame = 0; frame < 30; ++frame) {
    test::RunFrames();
    // The output pulls samples in real time, so the frames have to take real time too: 30 * 16 ms
    // is about half a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  FrameLoop::Shutdown();

  const std::string bytes = ReadFile(heard).value_or("");
  ASSERT_GT(bytes.size(), Sound::kSampleRate / 10 * 2 * sizeof(float)) << "a tenth of a second";
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  EXPECT_GT(peak, MasterBus::kKnee) << "the tones were heard";
  EXPECT_LT(peak, MasterBus::kCeiling);
}

}  // namespace
}  // namespace engine
