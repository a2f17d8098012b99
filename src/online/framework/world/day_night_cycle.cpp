/*
 * Advances Timer through the day, unless frozen, then paints the scene from it. Painting goes on
 * while frozen, so a Timer set from outside still shows.
 */
#include "online/framework/world/day_night_cycle.h"

#include "engine/render/environment.h"
#include "engine/scene/time.h"

namespace online {

using namespace engine;

namespace {

// The weights add up to 1, so white gives 1. Paint's stars are gone from 0.4 upwards, where 1 -
// 0.4 * 2.5 reaches 0.
float Brightness(Color colour) { return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b; }

}  // namespace

void DayNightCycle::OnStart() {
  timeTemp = Time::Now();
  fade = Timer;
  // Kept because Paint overwrites skyZenith; tinting the live value would darken it further every
  // frame.
  zenith_ = SceneEnvironment().skyZenith;
}

void DayNightCycle::OnFrame() {
  if (!Freeze) Advance();
  Paint();
}

void DayNightCycle::Advance() {
  if (!FadeOnTime) {
    if (Timer > 1) {
      Timer = 0;
    } else {
      Timer += Time::Delta() / TimePerDay;
    }
    return;
  }
  // With TimePerDay 2 and MaxFade 20, fade rises by 0.05 every 0.1 s, and Timer closes a tenth of
  // the gap each frame.
  if (MaxFade > 0 && Time::Now() >= timeTemp + TimePerDay / MaxFade) {
    timeTemp = Time::Now();
    fade += 1 / MaxFade;
    // Both return to 0 together; otherwise Timer would slide backwards through the whole day.
    if (fade > 1) fade = Timer = 0;
  }
  Timer += (fade - Timer) / 10;
}

void DayNightCycle::Paint() {
  if (LightRotation && DirectionLight) DirectionLight->node().SetRotation(Euler(Timer * 360, 0, 0));
  Environment& world = SceneEnvironment();
  const Color sky = SampleBilinear(SkyColors, Timer, 0);
  world.skyHorizon = sky;
  world.fogColor = sky;
  world.skyZenith = zenith_ * sky;
  // Stars come out as the sky darkens.
  world.starlight = Clamp01(1 - Brightness(sky) * 2.5f);
  const Color ambient = SampleBilinear(AmbientColor, Timer, 0);
  world.ambientSky = ambient;
  world.ambientGround = ambient.Shaded(0.6f);
  if (DirectionLight) DirectionLight->color = SampleBilinear(LightColor, Timer, 0);
}

}  // namespace online
