#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene.h"

/// Running the real engine inside a test.
namespace test {

inline constexpr float kFrameLength = 1.0f / 60;

void RunFrames(int count = 1);
/// Runs frames for unscaled seconds.
void Advance(float seconds);
/// Runs frames until the condition holds; false when the time runs out first.
[[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float seconds);

/// For `EXPECT_TRUE(IsNear(...))`.
testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected,
                                float tolerance = 1e-3f);

}  // namespace test
