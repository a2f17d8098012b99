#include "engine/core/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {

Color SampleBilinear(const Bitmap& bitmap, float u, float v) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return kWhite;
  // Pixel centres lie half a pixel in from each edge.
  const float x = std::clamp(u * bitmap.width - 0.5f, 0.0f, bitmap.width - 1.0f);
  const float y = std::clamp(v * bitmap.height - 0.5f, 0.0f, bitmap.height - 1.0f);
  const int left = static_cast<int>(x);
  const int bottom = static_cast<int>(y);
  const int right = std::min(left + 1, bitmap.width - 1);
  const int top = std::min(bottom + 1, bitmap.height - 1);
  const Color lower =
      Lerp(bitmap.At(left, bottom).ToColor(), bitmap.At(right, bottom).ToColor(), x - left);
  const Color upper =
      Lerp(bitmap.At(left, top).ToColor(), bitmap.At(right, top).ToColor(), x - left);
  return Lerp(lower, upper, y - bottom);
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
