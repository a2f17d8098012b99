#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading { kLit, kUnlit, kWater };
enum class Blend { kOpaque, kAlpha, kAdditive };

/// How a surface looks. Its colour is the product of the vertices', the texture's and `color`.
/// An opaque one blends all the same while the alpha of `color` or of the tint is below 1.
struct Material {
  Shading shading = Shading::kLit;
  Blend blend = Blend::kOpaque;
  Color color = kWhite;
  Color emission = kBlack;
  float gloss = 0;  ///< 0..1: the strength of the sun's highlight.
  TexturePtr texture;
  Vec2 textureOffset;
  Vec2 textureScale{1, 1};
  /// 0..1: taken off the texture's alpha, so that its faintest parts vanish first.
  float dissolve = 0;
  bool doubleSided = false;
  bool fogged = true;
  bool isDecal = false;  ///< Drawn over the surface that it lies on, without flicker.
};

/// Changing a shared material changes everything that uses it.
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
