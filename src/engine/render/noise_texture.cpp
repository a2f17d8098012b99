/*
 * Makes the one noise tile that shaders share, on the first call, and keeps it. SeamlessNoise sums
 * ever finer layers of gradient noise, and PaintNoise packs three such fields into the four
 * channels, with two channels taking the differences between neighbouring wave values.
 */
#include "engine/render/noise_texture.h"

#include "engine/core/random.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr int kSize = 256;

/// Smooth values around 0 on a square that wraps. Each layer has twice the cells of the last.
std::vector<float> SeamlessNoise(int firstCells, int layers, float persistence, int seed) {
  std::vector<float> values(kSize * kSize);
  Random random(seed);
  float strength = 1;
  // Four first cells and five layers give 4, 8, 16, 32 and 64 cells. The count must be a power of
  // two for the mask below to wrap it.
  for (int cells = firstCells; cells < firstCells << layers; cells *= 2) {
    std::vector<Vec2> slopes(cells * cells);
    for (Vec2& slope : slopes) slope = Normalize(random.InsideUnitCircle());
    // Drawn in separate statements, which fixes their order; as arguments of one call they could
    // come in either, and a seed would not settle the picture.
    const float shiftY = random.Value();
    const float shiftX = random.Value();
    const Vec2 shift(shiftX, shiftY);
    for (int i = 0; i < kSize * kSize; ++i) {
      const Vec2 place = Vec2(i % kSize, i / kSize) * (static_cast<float>(cells) / kSize) + shift;
      const glm::ivec2 cell(place);
      const Vec2 within = place - Vec2(cell);
      const auto corner = [&](int x, int y) {
        // With 8 cells, corner 8 wraps to 0, so opposite edges share their slopes and the tile has
        // no seam.
        const int index = ((cell.y + y) & (cells - 1)) * cells + ((cell.x + x) & (cells - 1));
        return glm::dot(slopes[index], within - Vec2(x, y));
      };
      // This curve is flat at 0 and 1, so no crease shows where cells meet.
      const Vec2 blend = within * within * (3.0f - 2.0f * within);
      values[i] += strength * Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x),
                                   Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
    }
    strength *= persistence;
    FrameLoop::KeepResponsive();  // A layer takes a good part of a second on a slow device.
  }
  return values;
}

void PaintNoise(Bitmap& bitmap) {
  const std::vector<float> clouds = SeamlessNoise(4, 5, 0.52f, 11);
  const std::vector<float> waves = SeamlessNoise(8, 3, 0.4f, 2);
  const std::vector<float> grain = SeamlessNoise(8, 5, 0.85f, 3);
  // Wraps, so that the differences at the last column and row reach over to the first.
  const auto wave = [&waves](int x, int y) { return waves[y % kSize * kSize + x % kSize]; };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bitmap.At(x, y) =
          Color{0.5f + 0.62f * clouds[y * kSize + x], 0.5f + 5 * (wave(x + 1, y) - wave(x, y)),
                0.5f + 5 * (wave(x, y + 1) - wave(x, y)), 0.5f + 0.4f * grain[y * kSize + x]};
    }
  }
}

}  // namespace

const TexturePtr& NoiseTexture() {
  static const TexturePtr texture =
      Texture::Painted(kSize, kSize, PaintNoise, {.repeats = true, .mipmapped = false});
  return texture;
}

}  // namespace engine
