#pragma once

namespace engine {

enum class AntiAliasing { kOff, kEdgeBlur, kMultisample };

/// What a quality level buys.
struct Quality {
  AntiAliasing antiAliasing;
  int shadowMapSize;  ///< Texels along a side.
  float shadowReach;  ///< Times the scene's shadow distance.
  bool wideShadowFilter;
  float detailReach;  ///< Times the distances at which simpler meshes take over.
};

const Quality& CurrentQuality();
/// The level that holds while none is set.
void SuggestQualityLevel(int level);

}  // namespace engine
