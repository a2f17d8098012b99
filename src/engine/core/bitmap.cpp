#include "engine/core/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {

namespace {

/// Each channel, 0 to 255, of the linear blend of the four pixels round a place given in pixels,
/// the pixels' centres at whole numbers, clamped to the edges. The bitmap is not empty.
std::array<float, 4> BlendAround(const Bitmap& bitmap, float x, float y) {
  x = std::clamp(x, 0.0f, bitmap.width - 1.0f);
  y = std::clamp(y, 0.0f, bitmap.height - 1.0f);
  const int left = static_cast<int>(x);
  const int bottom = static_cast<int>(y);
  const int right = std::min(left + 1, bitmap.width - 1);
  const int top = std::min(bottom + 1, bitmap.height - 1);
  const float across = x - left;
  const float up = y - bottom;
  const Color32 corners[] = {bitmap.At(left, bottom), bitmap.At(right, bottom),
                             bitmap.At(left, top), bitmap.At(right, top)};
  const auto channel = [](Color32 pixel, int i) {
    return static_cast<float>(i == 0 ? pixel.r : i == 1 ? pixel.g : i == 2 ? pixel.b : pixel.a);
  };
  std::array<float, 4> blend;
  for (int i = 0; i < 4; ++i) {
    const float lower = std::lerp(channel(corners[0], i), channel(corners[1], i), across);
    const float upper = std::lerp(channel(corners[2], i), channel(corners[3], i), across);
    blend[i] = std::lerp(lower, upper, up);
  }
  return blend;
}

}  // namespace

Color SampleBilinear(const Bitmap& bitmap, float u, float v) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return kWhite;
  // Pixel centres lie half a pixel in from each edge.
  const auto [r, g, b, a] = BlendAround(bitmap, u * bitmap.width - 0.5f, v * bitmap.height - 0.5f);
  return {r / 255, g / 255, b / 255, a / 255};
}

Bitmap HalveBitmap(const Bitmap& bitmap) {
  Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
  if (bitmap.width <= 0 || bitmap.height <= 0) return half;
  // Each target pixel's centre, in the source's pixels: exactly between two of them when the side
  // is even.
  const auto centres = [](int from, int to) {
    std::vector<float> result(to);
    for (int i = 0; i < to; ++i) result[i] = (i + 0.5f) * from / to - 0.5f;
    return result;
  };
  const std::vector<float> across = centres(bitmap.width, half.width);
  const std::vector<float> up = centres(bitmap.height, half.height);
  const auto toByte = [](float channel) { return static_cast<std::uint8_t>(channel + 0.5f); };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const auto [r, g, b, a] = BlendAround(bitmap, across[x], up[y]);
      Color32& pixel = half.At(x, y);
      pixel.r = toByte(r);
      pixel.g = toByte(g);
      pixel.b = toByte(b);
      pixel.a = toByte(a);
    }
  }
  return half;
}

void BleedIntoClearPixels(Bitmap& bitmap) {
  constexpr int kNeighbours[][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                    {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  const int width = bitmap.width, height = bitmap.height;
  if (width <= 0 || height <= 0) return;
  const Color32 clear(kClear);
  // Most of a large picture is far from any cover: a row's columns are looked at closely only
  // where the three rows round it hold cover in that column or the two beside it. A bled pixel
  // has no cover, so what the rows hold does not change as they are bled.
  const auto covered = [&](int row, std::vector<std::uint8_t>& columns) {
    const Color32* line = &bitmap.At(0, row);
    for (int x = 0; x < width; ++x) columns[x + 1] = line[x].a != 0;
  };
  std::vector<std::uint8_t> below(width + 2), here(width + 2), above(width + 2), near(width + 2);
  covered(0, here);
  for (int y = 0; y < height; ++y) {
    if (y + 1 < height)
      covered(y + 1, above);
    else
      std::ranges::fill(above, 0);
    bool any = false;
    for (int x = 0; x < width + 2; ++x) any |= (near[x] = below[x] | here[x] | above[x]) != 0;
    if (any) {
      Color32* line = &bitmap.At(0, y);
      for (int x = 0; x < width; ++x) {
        if (!(near[x] | near[x + 1] | near[x + 2]) || line[x] != clear) continue;
        for (const auto [dx, dy] : kNeighbours) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const Color32 neighbour = bitmap.At(nx, ny);
          if (neighbour.a == 0) continue;
          line[x] = neighbour;
          line[x].a = 0;
          break;
        }
      }
    }
    std::swap(below, here);
    std::swap(here, above);
  }
}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
  constexpr int kLargestSide = 4096;
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
  if (width > kLargestSide || height > kLargestSide) return std::nullopt;

  stbi_set_flip_vertically_on_load(true);
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, size, &width, &height, &channels, 4), &stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * 4);
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  std::string bytes;
  const auto append = [](void* output, void* data, int size) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
  };
  stbi_flip_vertically_on_write(true);
  stbi_write_png_to_func(append, &bytes, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0);
  return bytes;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
  const std::string bytes = EncodePng(bitmap);
  std::ofstream file(path, std::ios::binary);
  return !bytes.empty() && (file << bytes).flush().good();
}

}  // namespace engine
