#include "content/art/land/daylight.h"

#include "engine/render/environment.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

constexpr float kShadowReach = 45;  ///< Metres.

struct Sky {
  Vec3 sunAngles;  ///< Pitch down from the horizon, and the compass yaw it shines toward.
  Color sun;
  float intensity;
  Color zenith;
  Color horizon;
  Color ambientSky;
  Color ambientGround;
  float clouds;
};

/// In the order of `Daylight`.
// clang-format off
constexpr Sky kSkies[] = {
    // Sun's angles, colour, intensity; zenith, horizon; ambient from the sky and the ground; clouds.
    {{22, 60, 0}, Color::Hex(0xffe2b8), 1.05f, Color::Hex(0x5f93c8), Color::Hex(0xf2dcc0),
     Color::Hex(0x9aaec6), Color::Hex(0x6e6251), 0.35f},
    {{36, 215, 0}, Color::Hex(0xfff0d8), 1.0f, Color::Hex(0x4f8fd0), Color::Hex(0xe8dcc6),
     Color::Hex(0x92a4bc), Color::Hex(0x6e6452), 0.4f},
    {{11, 300, 0}, Color::Hex(0xffae6e), 1.4f, Color::Hex(0x3a5a92), Color::Hex(0xf9a86a),
     Color::Hex(0xb29c9e), Color::Hex(0x8a6246), 0.45f},
    {{48, 150, 0}, Color::Hex(0xdfe3e6), 0.55f, Color::Hex(0x8a97a3), Color::Hex(0xc9ccc9),
     Color::Hex(0xaab2ba), Color::Hex(0x7a766e), 0.9f},
    {{62, 200, 0}, Color::Hex(0xfff1d6), 1.2f, Color::Hex(0x4f8fd0), Color::Hex(0xf1e2c4),
     Color::Hex(0xa4b4c8), Color::Hex(0x8f7658), 0.15f},
    {{28, 235, 0}, Color::Hex(0xffdcaa), 1.2f, Color::Hex(0x5a8ccc), Color::Hex(0xf0d2a2),
     Color::Hex(0xc4b9a6), Color::Hex(0x9a7452), 0.1f},
};
// clang-format on

}  // namespace

Ref<engine::Light> AddDaylight(Daylight daylight, float visibility) {
  const Sky& sky = kSkies[static_cast<int>(daylight)];
  const Ref<Node> node = engine::CreateNode("Sun", engine::kZero, engine::Euler(sky.sunAngles));
  const auto sun = node->Add<engine::Light>(engine::Light::Kind::kSun);
  sun->color = sky.sun;
  sun->intensity = sky.intensity;
  engine::Environment& environment = engine::SceneEnvironment();
  environment.skyZenith = sky.zenith;
  environment.skyHorizon = sky.horizon;
  environment.cloudCover = sky.clouds;
  environment.ambientSky = sky.ambientSky;
  environment.ambientGround = sky.ambientGround;
  environment.fogMode = engine::FogMode::kLinear;
  environment.fogColor = sky.horizon;
  environment.fogStart = visibility * 0.4f;
  environment.fogEnd = visibility;
  // Shadows near the eye are what one notices; far ones cost triangles for little.
  environment.shadowDistance = kShadowReach;
  return sun;
}

}  // namespace art
