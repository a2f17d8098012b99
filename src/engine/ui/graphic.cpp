/*
 * Draws images and text through a Brush and works out the sizes they need. An image is drawn
 * whole, or once for each convex region of its filled part with the brush cut to that region. Text
 * is laid out in ems by Block, whose cached settings serve measuring, shrinking and drawing alike;
 * multiplying by the font size gives units.
 */
#include "engine/ui/graphic.h"

#include "engine/core/text.h"
#include "engine/ui/brush.h"

namespace engine {
namespace {

constexpr float kSmallestShrink = 0.4f;
constexpr float kShrinkStep = 0.9f;
constexpr std::size_t kKeptSettings = 16;
constexpr float kCaretWidth = 2;
/// Ems of a block's height that may stick out of its widget, since they are mostly empty.
constexpr float kSpareLeading = 0.3f;

Vec2 PixelSizeOf(const Sprite& sprite) {
  if (!sprite.texture) return Vec2(1);
  // Mirrored sprites have a negative uv size, hence the absolute value.
  return Vec2(sprite.texture->Width(), sprite.texture->Height()) * glm::abs(sprite.uv.Size());
}

Rect FitInside(const Rect& room, Vec2 shape) {
  // The tighter axis decides: a 50 by 50 shape in a 200 by 100 room is scaled by 2, not 4.
  const Vec2 half = shape * std::min(room.width / shape.x, room.height / shape.y) / 2.0f;
  return Rect::Between(room.Centre() - half, room.Centre() + half);
}

void DrawSliced(Brush& brush, const Rect& rect, const Sprite& sprite, Color color) {
  // Capped at half the rectangle, so borders in a small one shrink instead of crossing. The uv
  // inset is not capped, so the whole border picture is squeezed in.
  const Vec2 inset = glm::min(Vec2(sprite.border / sprite.pixelsPerUnit), rect.Size() / 2.0f);
  const Vec2 uvInset = sprite.border / PixelSizeOf(sprite) * sprite.uv.Size();
  const auto edgesOf = [](const Rect& whole, Vec2 border) {
    return std::array{whole.Min(), whole.Min() + border, whole.Max() - border, whole.Max()};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cellOf = [row, column](const std::array<Vec2, 4>& edges) {
        return Rect::Between({edges[column].x, edges[row].y},
                             {edges[column + 1].x, edges[row + 1].y});
      };
      brush.Picture(cellOf(edgesOf(rect, inset)), sprite.texture,
                    cellOf(edgesOf(sprite.uv, uvInset)), color);
    }
  }
}

/// The convex regions that together are the filled part of the rectangle.
std::vector<std::vector<HalfPlane>> FilledRegions(Image::Fill fill, const Rect& rect,
                                                  float amount) {
  // `back` points to the side where filling starts. From the left at 0.25, a 200-wide rectangle
  // centred on 0 has its front at -50 and keeps x <= -50.
  const auto upTo = [&](Vec2 back) {
    const Vec2 front = rect.Centre() + back * rect.Size() * (0.5f - amount);
    return std::vector<std::vector<HalfPlane>>{{{back, glm::dot(back, front)}}};
  };
  if (fill == Image::Fill::kFromLeft) return upTo({-1, 0});
  if (fill == Image::Fill::kFromRight) return upTo({1, 0});
  if (fill == Image::Fill::kFromBottom) return upTo({0, -1});
  if (fill == Image::Fill::kFromTop) return upTo({0, 1});

  const auto through = [&](Vec2 normal) {
    return HalfPlane{normal, glm::dot(normal, rect.Centre())};
  };
  // The remaining fill is a clock hand turning clockwise from the top; at 0.25 the upper right
  // quarter is filled.
  const float angle = amount * 2 * kPi;
  const HalfPlane behindHand = through({-std::cos(angle), std::sin(angle)});
  // Up to half, the part is one wedge. Beyond that it is no longer convex, so the right half and a
  // wedge on the left are drawn separately.
  if (amount <= 0.5f) return {{through({1, 0}), behindHand}};
  return {{through({1, 0})}, {through({-1, 0}), behindHand}};
}

void DrawWhole(const Image& image, Brush& brush, const Rect& rect, Color color) {
  if (!image.sprite || !image.sprite->texture) {
    return brush.Shape(rect, {image.cornerRadius, image.outline, image.softness}, color);
  }
  // A sprite with a border is sliced, and its corner radius is then ignored.
  if (image.sprite->border > 0) return DrawSliced(brush, rect, *image.sprite, color);
  brush.Picture(rect, image.sprite->texture, image.sprite->uv, color, image.cornerRadius);
}

float CaretPlace(const TextBlock& block, int caret) {
  const bool isAtEnd = caret >= static_cast<int>(block.glyphs.size());
  return isAtEnd ? block.size.x : block.glyphs[caret].pen.x;
}

}  // namespace

Image::Image(SpritePtr sprite, Color color) : sprite(std::move(sprite)) { this->color = color; }

float Image::FillAmount() const { return fillAmount_; }

// Keeping the amount within 0..1, with NaN as 0, lets Draw compare it exactly with both ends.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount); }

void Image::SetNativeSize() {
  const Ref<Widget> widget = node().Get<Widget>();
  if (!sprite || !widget) return;
  const Vec2 anchor = (widget->AnchorMin() + widget->AnchorMax()) / 2.0f;
  widget->SetAnchors(anchor, anchor);
  widget->SetSizeDelta(PixelSizeOf(*sprite) / sprite->pixelsPerUnit);
}

void Image::Draw(Brush& brush, const Rect& room, Color shown) const {
  if (room.width <= 0 || room.height <= 0) return;
  const Rect rect = sprite && preserveAspect ? FitInside(room, PixelSizeOf(*sprite)) : room;
  if (fadeDirection != Vec2(0)) {
    // The fade spans the rectangle through its centre: a direction of (0, 1) runs from the bottom
    // edge to the top.
    const Vec2 half = fadeDirection * rect.Size() / 2.0f;
    brush.Fade(rect.Centre() - half, rect.Centre() + half, fadeTint);
  }
  if (fill == Fill::kNone || fillAmount_ == 1) return DrawWhole(*this, brush, rect, shown);
  if (fillAmount_ == 0) return;
  for (const std::vector<HalfPlane>& region : FilledRegions(fill, rect, fillAmount_)) {
    brush.CutTo(region);
    DrawWhole(*this, brush, rect, shown);
  }
  // The brush holds a view of the planes, not a copy, so it must drop them once the regions are
  // gone.
  brush.CutTo({});
}

Text::Text(std::string text, float size) : text(std::move(text)), size(size) {}

Vec2 Text::PreferredSize() const {
  const Ref<Widget> widget = node().Get<Widget>();
  return PreferredSize(wraps && widget ? widget->Size().x : kInfinity);
}

Vec2 Text::PreferredSize(float width) const { return Block(width, size).size * size; }

// The reference holds until the next call, which may clear or grow the cache.
const TextBlock& Text::Block(float width, float fontSize) const {
  // The width is in ems, so text that doesn't wrap shares one setting across all font sizes.
  const float wrapWidth = wraps && width > 0 ? width / fontSize : kInfinity;
  const TextFormat format{typeface, horizontal, wrapWidth, tracking, readsTags};
  std::vector<Setting>& kept = *settings_;
  // All kept settings belong to one text, so checking the first is enough to notice a change.
  if (kept.size() >= kKeptSettings || (!kept.empty() && kept.front().text != text)) kept.clear();
  for (const Setting& setting : kept) {
    if (setting.format == format && setting.capitals == capitals) return setting.block;
  }
  kept.push_back({text, format, capitals, SetText(capitals ? ToUpper(text) : text, format)});
  return kept.back().block;
}

float Text::FittingSize(Vec2 room) const {
  if (!shrinksToFit || room.x <= 0 || room.y <= 0) return size;
  const auto largestFor = [&](float trial) {
    const Vec2 ems = Block(room.x, trial).size;
    // The size at which this block would fill the room: 12.5 by 2.3 ems in 200 by 100 units give
    // the smaller of 16 and 50. The 0.05 keeps rounding from shrinking text that just fits.
    return std::min(room.x / std::max(ems.x, 1e-3f), room.y / (ems.y - kSpareLeading)) + 0.05f;
  };
  const float smallest = size * kSmallestShrink;
  // Without wrapping the block's ems don't depend on the size, so one calculation settles it.
  if (!wraps) return Clamp(largestFor(size), smallest, size);
  // With wrapping a smaller size moves the line breaks, so sizes are tried in turn: 20, 18, 16.2
  // and so on.
  float trial = size;
  while (trial > smallest && largestFor(trial) < trial) trial *= kShrinkStep;
  return trial;
}

void Text::Draw(Brush& brush, const Rect& rect, Color shown) const {
  // Empty text is still drawn when it has a caret, so an empty focused field shows one.
  if (size <= 0 || (text.empty() && caret < 0)) return;
  const float fitted = FittingSize(rect.Size());
  // Fetched after FittingSize, whose own calls to Block could invalidate an earlier reference.
  const TextBlock& block = Block(rect.width, fitted);
  const Vec2 spare = rect.Size() - block.size * fitted;
  // The vertical share is inverted because y grows upwards: a share of 0 puts all the spare room
  // below the block.
  Vec2 corner = rect.Min() + spare * Vec2(ShareBefore(horizontal), 1 - ShareBefore(vertical));
  if (caret >= 0) {
    const float caretX = corner.x + CaretPlace(block, caret) * fitted;
    const float overshoot = std::max(0.0f, caretX + kCaretWidth - rect.Max().x);
    // Slides the text left by as much as the caret would stick out on the right, so the end being
    // typed stays in view.
    corner.x -= overshoot;
    brush.Shape({caretX - overshoot, corner.y, kCaretWidth, block.size.y * fitted}, {}, shown);
  }
  if (shadow.a > 0) {
    // At size 36 the drop is 1 right and 2 down; from 27 downwards it stays at its minimum.
    const Vec2 drop = Vec2(0.5f, -1) * std::max(1.5f, fitted / 18);
    // Drawn first to lie behind the text, and plain so that colour tags don't tint the shadow.
    brush.Write(block, corner + drop, fitted, shadow.WithAlpha(shadow.a * shown.a), true);
  }
  brush.Write(block, corner, fitted, shown);
}

}  // namespace engine
