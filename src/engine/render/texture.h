#pragma once

#include <functional>
#include <memory>

#include "engine/core/bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
  bool repeats = false;
  bool smooth = true;
};

/// A picture for drawing; (0, 0) is its lower left corner. Nothing reaches the graphics card until
/// it is first drawn, so textures can be made where there is none.
class Texture {
 public:
  static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});
  /// `paint` runs when the texture is first drawn, on a clear bitmap of that size.
  static TexturePtr Painted(int width, int height, std::function<void(Bitmap&)> paint,
                            TextureOptions options = {});
  /// For a camera to draw into.
  static TexturePtr RenderTarget(int width, int height);

  int Width() const;
  int Height() const;
};

}  // namespace engine
