#include "engine/render/texture.h"

#include <bit>

#include "engine/core/fault.h"
#include "engine/render/gl.h"
#include "engine/render/screen_pass.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

GlObject UploadBitmap(const Bitmap& bitmap, TextureOptions options) {
  const unsigned side = std::max(bitmap.width, bitmap.height);
  const int levels = options.smooth && options.mipmapped ? std::bit_width(side) : 1;
  GlObject texture = AllocateTexture(bitmap.width, bitmap.height, GL_RGBA8,
                                     options.smooth ? GL_LINEAR : GL_NEAREST, levels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
  // Made here rather than by the driver, which on a software rasteriser prepares its drawing of
  // the levels anew in each process: a fifth of a second for the game's first texture.
  Bitmap level;
  for (int i = 1; i < levels; ++i) {
    level = HalveBitmap(i == 1 ? bitmap : level);
    glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.pixels.data());
  }
  if (options.repeats) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  return texture;
}

}  // namespace

struct Texture::OnCard {
  GlObject picture;
  /// A render target has one, and a second once it is drawn again while screens' passes are
  /// drawn aside: a camera draws into one while a screen's pass may still read the other.
  std::array<std::optional<Framebuffer>, 2> targets;
  int newest = 0;  ///< The one drawn last, which is read.
  /// For each, the last screen whose pass may read it, counted when the other became the newest.
  std::array<std::uint64_t, 2> readUntil{};
  std::optional<std::uint64_t> drawnAt;  ///< The screens drawn when a camera last drew into it.
};

Texture::Texture(int width, int height, std::function<void(Bitmap&)> paint, TextureOptions options)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      paint_(std::move(paint)),
      options_(options) {}

Texture::~Texture() = default;

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  const int width = bitmap.width;
  const int height = bitmap.height;
  return Painted(
      width, height,
      [source = std::move(bitmap)](Bitmap& painted) mutable { painted = std::move(source); },
      options);
}

TexturePtr Texture::Painted(int width, int height, std::function<void(Bitmap&)> paint,
                            TextureOptions options) {
  return std::make_shared<Texture>(width, height, std::move(paint), options);
}

TexturePtr Texture::RenderTarget(int width, int height) { return Painted(width, height, nullptr); }

unsigned Texture::Upload() {
  if (onCard_) {
    const std::optional<Framebuffer>& target = onCard_->targets[onCard_->newest];
    return target ? target->ColorTexture() : onCard_->picture.Name();
  }
  const DriverTurn turn;
  onCard_ = std::make_unique<OnCard>();
  if (const auto paint = std::exchange(paint_, nullptr)) {
    Bitmap bitmap(width_, height_);
    Guarded("painting a texture", [&] { paint(bitmap); });
    FrameLoop::KeepResponsive();  // A large picture takes a while to paint.
    if (options_.smooth) BleedIntoClearPixels(bitmap);
    const SavedGlState saved;
    onCard_->picture = UploadBitmap(bitmap, options_);
  } else {
    onCard_->targets[0].emplace(width_, height_);
  }
  return Upload();
}

const Framebuffer* Texture::Target() {
  Upload();
  OnCard& card = *onCard_;
  if (!card.targets[0]) return nullptr;
  // Drawn again in a later frame, it is drawn into the other, which no pass to come reads; the
  // cameras that draw into it in one frame all draw into the same one.
  const std::uint64_t screens = Graphics::ScreensDrawn();
  if (ScreensDrawnAside() && card.drawnAt && *card.drawnAt != screens) {
    card.readUntil[card.newest] = screens;
    card.newest = 1 - card.newest;
    if (card.targets[card.newest]) {
      WaitUntilScreensDrawn(card.readUntil[card.newest]);
    } else {
      card.targets[card.newest].emplace(width_, height_);
    }
  }
  card.drawnAt = screens;
  return &*card.targets[card.newest];
}

void BindTexture(const TexturePtr& texture, int unit) {
  static const TexturePtr white = Texture::FromBitmap(Bitmap(1, 1, kWhite));
  const GLuint name = (texture ? texture : white)->Upload();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace engine
