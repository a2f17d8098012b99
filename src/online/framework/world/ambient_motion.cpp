/*
 * Moves clouds, turns a node and flickers a light, a step each frame; the first two scale by the
 * frame's time, so their speed does not depend on the frame rate.
 */
#include "online/framework/world/ambient_motion.h"

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"

namespace online {

using namespace engine;

void CloudsControl::OnFrame() {
  node().Move(Vec3(cloudsMoveSpeed_x, 0, cloudsMoveSpeed_z) * Time::Delta());
}

void SunControl::OnFrame() {
  const Vec3 turn = Vec3(sunRotationSpeed_x, sunRotationSpeed_y, 0) * Time::Delta();
  node().SetLocalRotation(node().LocalRotation() * Euler(turn));
}

void FireLightControl::OnStart() {
  if (!fireLight) fireLight = node().Get<Light>();
  // Gives each light its own place in the noise, so neighbouring fires do not flicker in step.
  randomValue = RandomRange(0.0f, static_cast<float>(kSeeds));
}

void FireLightControl::OnFrame() {
  if (!fireLight) return;
  // The noise lies in about -1..1; the flicker spans the whole range between the two.
  const float flicker = Clamp01(Noise(Vec2(randomValue, Time::Now())) * 0.5f + 0.5f);
  fireLight->intensity = Lerp(minIntensity, maxIntensity, flicker);
}

}  // namespace online
