#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A picture in memory. Row 0 is the bottom one, as on the screen.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Blends the four pixels round a point given in 0..1 across and up, clamped to the edges.
Color SampleBilinear(const Bitmap& bitmap, float u, float v);

/// The next smaller level of a mipmap: each side halved, rounded down but at least 1, and each
/// pixel the linear blend of the source at its centre, as a graphics card makes the level.
Bitmap HalveBitmap(const Bitmap& bitmap);

/// Gives each clear pixel beside one with any cover the colour of the first such neighbour (left,
/// right, below, above, then the corners) at no cover, so that filtering draws no dark rim.
void BleedIntoClearPixels(Bitmap& bitmap);

/// Reads a PNG or JPEG; none when it is broken or absurdly large.
std::optional<Bitmap> DecodeBitmap(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
