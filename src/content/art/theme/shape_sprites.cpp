/*
 * Turns a shape's distance function, negative inside and positive outside, into a white sprite
 * with soft edges and an optional black rim, sampled once at each pixel's centre.
 */
#include "content/art/theme/assembly.h"
#include "engine/render/texture.h"

namespace ui {
namespace {

constexpr Color kEdge = Color::Hex(0x0b0f14, 0.75f);

Color Coverage(float distance) { return Color(1, 1, 1, engine::Clamp01(0.5f - distance)); }

}  // namespace

engine::SpritePtr ShapeSprite(int size, PixelShape shape, float edge) {
  const auto paint = [shape = std::move(shape), edge](engine::Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const float distance = shape({x + 0.5f, y + 0.5f});
        const float inside = Coverage(distance).a;
        const float rim = edge > 0 ? engine::Clamp01(0.5f - (distance - edge)) * kEdge.a : 0;
        const float alpha = inside + rim * (1 - inside);
        if (alpha <= 0) continue;
        // Undoes the blend with the black rim, as alpha is stored apart. With `edge` 2 at distance
        // 0, inside is 0.5 and rim 0.75, so alpha is 0.875 and white about 0.57.
        const float white = inside / alpha;
        bitmap.At(x, y) = Color(white, white, white, alpha);
      }
    }
  };
  return engine::Share(engine::Sprite{.texture = engine::Texture::Painted(size, size, paint)});
}

}  // namespace ui
