#pragma once

#include <functional>
#include <memory>

#include "engine/core/bitmap.h"

namespace engine {

class Framebuffer;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
  bool repeats = false;
  bool smooth = true;
  /// Smaller copies for drawing it smaller. One that is only ever read at its full size, with
  /// `textureLod(..., 0.0)`, is read faster without them.
  bool mipmapped = true;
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

  /// Use the functions above.
  Texture(int width, int height, std::function<void(Bitmap&)> paint, TextureOptions options);
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// For drawing: its name on the graphics card, after painting and uploading it if need be.
  unsigned Upload();
  /// For a camera to draw into: null unless it is a render target. While the thread that shows
  /// the screens draws their passes, one drawn again in a later frame takes turns between two
  /// framebuffers, so that a pass still to be drawn reads the pixels it was recorded with; `Upload`
  /// gives the one drawn last.
  const Framebuffer* Target();

 private:
  struct OnCard;

  int width_;
  int height_;
  std::function<void(Bitmap&)> paint_;  ///< None for a render target, and once uploaded.
  TextureOptions options_;
  std::unique_ptr<OnCard> onCard_;
};

}  // namespace engine
