/*
 * Steps the engine by a fixed frame length, so that a test's time is counted in frames and not
 * read from a clock, and compares points by their distance.
 */
#include "support/frames.h"

#include <fmt/core.h>

#include "engine/scene/frame_loop.h"

namespace test {

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(kFrameLength);
}

void Advance(float seconds) { RunFrames(engine::RoundToInt(seconds / kFrameLength)); }

bool AdvanceUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before each frame and once after the last, so zero seconds still
  // checks it once; 0.5 seconds allow 30 frames.
  for (int left = engine::RoundToInt(seconds / kFrameLength); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
  if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                        actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace test
