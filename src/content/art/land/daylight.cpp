#include "content/art/land/daylight.h"

#include "engine/render/environment.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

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

Sky SkyOf(Daylight daylight) {
  switch (daylight) {
    case Daylight::kMorning:
      return {{22, 60, 0},
              Color::Hex(0xffe2b8),
              1.05f,
              Color::Hex(0x5f93c8),
              Color::Hex(0xf2dcc0),
              Color::Hex(0x9aaec6),
              Color::Hex(0x6e6251),
              0.35f};
    case Daylight::kSunset:
      return {{9, 300, 0},
              Color::Hex(0xffb27a),
              1.1f,
              Color::Hex(0x4a6a9a),
              Color::Hex(0xf6b783),
              Color::Hex(0x8f8fae),
              Color::Hex(0x6b4f45),
              0.45f};
    case Daylight::kOvercast:
      return {{48, 150, 0},
              Color::Hex(0xdfe3e6),
              0.55f,
              Color::Hex(0x8a97a3),
              Color::Hex(0xc9ccc9),
              Color::Hex(0xaab2ba),
              Color::Hex(0x7a766e),
              0.9f};
    case Daylight::kDesertNoon:
      return {{62, 200, 0},
              Color::Hex(0xfff1d6),
              1.2f,
              Color::Hex(0x4f8fd0),
              Color::Hex(0xf1e2c4),
              Color::Hex(0xa4b4c8),
              Color::Hex(0x8f7658),
              0.15f};
    case Daylight::kAfternoon:
      break;
  }
  return {
      {36, 215, 0},         Color::Hex(0xfff0d8), 1.0f, Color::Hex(0x4f8fd0), Color::Hex(0xe8dcc6),
      Color::Hex(0x92a4bc), Color::Hex(0x6e6452), 0.4f};
}

}  // namespace

Ref<engine::Light> AddDaylight(Daylight daylight, float visibility) {
  const Sky sky = SkyOf(daylight);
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
  environment.fogStart = visibility * 0.3f;
  environment.fogEnd = visibility;
  return sun;
}

}  // namespace art
