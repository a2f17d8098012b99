/*
 * Turns scene lights into energies and hands a view's constants to the shaders. Lighting::Add
 * files a light as the sun or as a lamp; once all are in, ChooseLamps drops, ranks and cuts the
 * lamps for one view. UploadViewBlock then packs camera, sun, sky, fog and shadow values into one
 * uniform block. The lamps stay out of that block, as the painter sets them for each batch.
 */
#include "engine/render/lighting.h"

#include "engine/render/gl.h"
#include "engine/render/light.h"

namespace engine {
namespace {

constexpr std::size_t kMostLamps = 12;
/// So that a colour under the default sky and a white sun looks about as it was chosen.
constexpr float kSunStrength = 0.95f;
constexpr float kLampStrength = 2;
/// Seconds. Shaders get the time modulo this, to keep their precision.
constexpr double kClockPeriod = 3600;

/// Laid out as in "view.glsl".
struct ViewBlock {
  Mat4 clipFromRelative;
  Mat4 shadowFromRelative;
  Vec4 eyeAndTime;
  Vec4 toSunAndShadowTexel;
  Vec4 sunEnergy;
  Vec4 skyEnergy;
  Vec4 groundEnergy;
  Color fogColor;
  Vec4 fogTerms;
  Color zenithAndCloudCover;
  Color horizonAndStarlight;
};

/// The haze at a distance d is x * d + y, plus 1 - exp2(z * d).
Vec4 FogTerms(const Environment& environment) {
  switch (environment.fogMode) {
    case FogMode::kLinear: {
      // The floor keeps the division finite when start and end meet. With a start of 20 and an end
      // of 120 the slope is 0.01 and the offset -0.2, so haze is 0 at 20 and 1 at 120.
      const float slope = 1 / std::max(environment.fogEnd - environment.fogStart, 0.01f);
      return {slope, -environment.fogStart * slope, 0, 0};
    }
    case FogMode::kExponential:
      // Dividing by ln 2 makes exp2(z * d) equal exp(-density * d).
      return {0, 0, -environment.fogDensity / std::log(2.0f), 0};
    case FogMode::kOff:
      break;
  }
  return Vec4(0);
}

}  // namespace

Vec3 EnergyOf(Color color) { return {Square(color.r), Square(color.g), Square(color.b)}; }

void Lighting::Add(const Light& light) {
  const Vec3 energy = EnergyOf(light.color) * std::max(light.intensity, 0.0f);
  const Node& node = light.node();
  if (light.kind == Light::Kind::kSun) {
    // Of two equally bright suns, the one added later wins.
    if (SqrLength(energy * kSunStrength) < SqrLength(sunEnergy)) return;
    sunEnergy = energy * kSunStrength;
    sunRotation = LookRotation(node.Forward());
  } else if (energy != kZero && light.range > 0) {
    const bool isSpot = light.kind == Light::Kind::kSpot;
    lamps.push_back({node.Position(), light.range, energy * kLampStrength, node.Forward(),
                     isSpot ? std::cos(Radians(light.spotAngle) / 2) : -2});
  }
}

void Lighting::ChooseLamps(const View& view) {
  const Frustum frustum(view.ClipFromRelative(), view.eye);
  std::erase_if(lamps, [&](const Lamp& lamp) {
    return !frustum.Touches(Bounds::Around(lamp.position, Vec3(lamp.range * 2)));
  });
  // Distance counts in ranges: a lamp 10 away with range 20 scores 0.5 and goes before one 5 away
  // with range 5, which scores 1. The painter takes the first few that reach a batch, so this
  // order also decides there.
  std::ranges::stable_sort(
      lamps, {}, [&](const Lamp& lamp) { return Distance(lamp.position, view.eye) / lamp.range; });
  if (lamps.size() > kMostLamps) lamps.resize(kMostLamps);
}

void UploadViewBlock(const View& view, const Lighting& lighting,
                     const std::optional<ShadowVolume>& shadows) {
  static StreamBuffer buffer;
  const Environment& environment = lighting.environment;
  // Filled by position, so the order here must follow the fields of ViewBlock. Without shadows the
  // matrix is the identity and the texel size 0.
  const ViewBlock block{view.ClipFromRelative(),
                        shadows ? shadows->ClipFromRelative(view.eye) : Mat4(1),
                        Vec4(view.eye, std::fmod(Time::ExactNow(), kClockPeriod)),
                        Vec4(lighting.sunRotation * kBack, shadows ? shadows->TexelSize() : 0),
                        Vec4(lighting.sunEnergy, 0),
                        Vec4(EnergyOf(environment.ambientSky), 0),
                        Vec4(EnergyOf(environment.ambientGround), 0),
                        environment.fogColor,
                        FogTerms(environment),
                        environment.skyZenith.WithAlpha(environment.cloudCover),
                        environment.skyHorizon.WithAlpha(environment.starlight)};
  buffer.Upload(GL_UNIFORM_BUFFER, &block, sizeof(block));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Name());
}

}  // namespace engine
