#pragma once

#include <cstdint>

namespace engine {

/// A set of the layers 0 to 31, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kWaterLayer = 4;
inline constexpr int kUiLayer = 5;

template <class... Layer>
constexpr LayerMask Layers(Layer... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}
constexpr bool HasLayer(LayerMask mask, int layer) { return (mask & Layers(layer)) != 0; }

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
/// What a ray or an overlap looks at unless it is given a mask.
inline constexpr LayerMask kRaycastLayers = ~Layers(kIgnoreRaycastLayer);

}  // namespace engine
