#pragma once

#include "engine/core/color.h"

namespace engine {

enum class FogMode { kOff, kLinear, kExponential };

/// The scene's sky, ambient light and fog. It returns to these defaults when a scene is unloaded.
struct Environment {
  Color skyZenith = Color::Hex(0x4f8fd0);
  Color skyHorizon = Color::Hex(0xe6dcc8);
  float cloudCover = 0.4f;  ///< 0..1.
  float starlight = 0;      ///< 0..1.

  Color ambientSky = Color::Hex(0x8fa0b8);     ///< On what faces up.
  Color ambientGround = Color::Hex(0x6b6052);  ///< On what faces down.

  FogMode fogMode = FogMode::kOff;
  Color fogColor = Color::Hex(0xe6dcc8);  ///< The sky melts into it at the horizon.
  float fogStart = 150;
  float fogEnd = 600;
  float fogDensity = 0.004f;

  float shadowDistance = 60;  ///< Metres from the camera.
};

Environment& SceneEnvironment();

/// 0 to 2. Unless it is set, it is chosen to suit the graphics card.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace engine
