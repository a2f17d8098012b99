/*
 * Paints the view through a scope pixel by pixel and hands it out as a cached texture. One
 * function per reticle strokes lines, dots and rings through a pen that measures from the middle
 * of the lens and blends into the bitmap. The housing comes last: it darkens the glass towards its
 * edge and overwrites whatever lies past the lens, so strokes may run right up to the rim.
 */
#include "content/art/gear/scope_overlay.h"

#include "content/art/modelling/mesh_cache.h"

namespace art {
namespace {

using engine::SmoothStep;

// With the housing's rim of 18 this reaches 358 from the middle, or 716 across, just inside the
// canvas height of 720.
constexpr float kLensRadius = 340;
constexpr Vec2 kCentre(kScopeOverlayWidth / 2.0f, kScopeOverlayHeight / 2.0f);
constexpr Color kInk = Color::Hex(0x08090a);
constexpr Color kLit = Color::Hex(0xff4a2a);
constexpr Color kRim = Color::Hex(0x25282c);

/// Lays `color` over the pixel.
void Blend(engine::Color32& pixel, Color color, float cover) {
  const Color under = pixel.ToColor();
  // Colour is kept apart from alpha. Over a clear pixel a cover of 0.5 gives alpha 0.5 and a share
  // of 1, so the stroke keeps its pure colour; over alpha 0.5 it gives 0.75 and a share of 2/3.
  // Alpha 0 is skipped, as the share divides by it.
  const float alpha = cover + under.a * (1 - cover);
  if (alpha > 0) pixel = Lerp(under, color, cover / alpha).WithAlpha(alpha);
}

/// Draws in pixels from the middle of the lens.
class Pen {
 public:
  explicit Pen(engine::Bitmap& bitmap) : bitmap_(bitmap) {}

  void Line(Vec2 from, Vec2 to, float width, Color color = kInk) {
    const Vec2 along = to - from;
    // Nothing is clipped to the bitmap, so strokes must stay inside it. The box of a 9 wide spoke
    // ends 350 from the middle, and there are 486 rows on either side.
    const glm::ivec2 low(kCentre + glm::min(from, to) - width - 1.0f);
    const glm::ivec2 high(kCentre + glm::max(from, to) + width + 1.0f);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 point = Vec2(x, y) + 0.5f - kCentre;
        const float t =
            engine::InverseLerp(0, glm::dot(along, along), glm::dot(point - from, along));
        const float distance = engine::Distance(point, from + along * t);
        // Softens the edge over one pixel: a width of 2 covers fully up to 0.5 from the line's
        // middle, half at 1 and nothing from 1.5 on.
        Blend(bitmap_.At(x, y), color, engine::Clamp01(width / 2 + 0.5f - distance));
      }
    }
  }

  void Dot(Vec2 at, float size, Color color = kInk) { Line(at, at, size, color); }

  /// From `inner` pixels off the middle out to the rim, in each direction.
  void Spokes(std::initializer_list<Vec2> directions, float inner, float width) {
    for (Vec2 direction : directions) Line(direction * inner, direction * kLensRadius, width);
  }

  void Bar(float y, float halfWidth, Color color = kInk) {
    Line({-halfWidth, y}, {halfWidth, y}, 2, color);
  }

  void Circle(float radius, float width, Color color) {
    constexpr int kSides = 48;
    const auto point = [&](int i) {
      const float angle = 2 * engine::kPi * i / kSides;
      return radius * Vec2(std::cos(angle), std::sin(angle));
    };
    // The chords pass for a curve at small sizes: at radius 44 their middles lie only about 0.09
    // pixels inside the true circle.
    for (int i = 0; i < kSides; ++i) Line(point(i), point(i + 1), width, color);
  }

 private:
  engine::Bitmap& bitmap_;
};

constexpr Vec2 kEast(1, 0), kWest(-1, 0), kNorth(0, 1), kSouth(0, -1);

void DrawDot(Pen& pen) {
  pen.Circle(44, 2.5f, kLit);
  for (Vec2 way : {kEast, kWest, kNorth, kSouth}) pen.Line(way * 44.0f, way * 58.0f, 2.5f, kLit);
  pen.Dot({}, 7, kLit);
}

void DrawChevron(Pen& pen) {
  pen.Spokes({kEast, kWest}, 70, 2);
  pen.Spokes({kEast, kWest}, 230, 6);
  pen.Line({0, -32}, {0, -170}, 2);
  for (int i = 0; i < 4; ++i) pen.Bar(-56 - 34.0f * i, 26 - 5.0f * i);
  for (float side : {-1.0f, 1.0f}) pen.Line({0, -1}, {17 * side, -21}, 4, kLit);
}

void DrawCrosshair(Pen& pen) {
  pen.Spokes({kEast, kWest, kNorth, kSouth}, 0, 1.6f);
  pen.Spokes({kEast, kWest, kNorth, kSouth}, 150, 7);
  pen.Dot({}, 5, kLit);
}

void DrawRangefinder(Pen& pen) {
  pen.Spokes({kEast, kWest, kNorth, kSouth}, 10, 1.6f);
  pen.Spokes({kEast, kWest, kSouth}, 240, 9);
  for (Vec2 way : {kEast, kWest, kNorth, kSouth}) {
    for (int i = 1; i <= 5; ++i) pen.Dot(way * (40.0f * i), 6);
  }
  pen.Line({-220, -190}, {-70, -190}, 2);
  for (int i = 0; i < 6; ++i) {
    const float x = -220 + 30.0f * i;
    // The marks shrink as a reciprocal, from 84 at the first to 84 / 4 = 21 at the sixth, which
    // stands at the base line's end, x = -70.
    pen.Line({x, -190}, {x, -190 + 84 / (1 + 0.6f * i)}, 2);
  }
  pen.Dot({}, 4, kLit);
}

void DrawLadder(Pen& pen) {
  pen.Spokes({kEast, kWest}, 150, 4);
  pen.Line({0, -30}, {0, -200}, 2);
  for (int i = 1; i <= 5; ++i) pen.Bar(-40.0f * i, 14 + 16.0f * i);
  for (Vec2 way : {kEast, kWest, kNorth, kSouth}) pen.Line(way * 7.0f, way * 24.0f, 3, kLit);
}

void DrawHousing(engine::Bitmap& bitmap) {
  constexpr float kShadeFrom = kLensRadius * 0.72f;
  constexpr float kRimWidth = 18;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const float radius = engine::Distance(Vec2(x, y) + 0.5f, kCentre);
      const float beyond = radius - kLensRadius;
      if (beyond > kRimWidth) {
        bitmap.At(x, y) = kInk;
      } else if (beyond > 0) {
        // The sine is 0 at both edges of the rim and 1 in its middle, so the highlight fades into
        // ink on either side.
        bitmap.At(x, y) = Lerp(kInk, kRim, std::sin(engine::kPi * beyond / kRimWidth));
      } else if (radius > kShadeFrom) {
        const float shade = engine::Square(engine::InverseLerp(kShadeFrom, kLensRadius, radius));
        // The soft shade alone would stop at 0.65, so the smooth step takes over in the last 4
        // pixels and reaches full ink where the rim begins.
        Blend(bitmap.At(x, y), kInk, std::max(0.65f * shade, SmoothStep(-4, 0, beyond)));
      }
    }
  }
}

}  // namespace

engine::Bitmap PaintScopeOverlay(Reticle reticle) {
  constexpr std::array kReticles = {DrawDot, DrawChevron, DrawCrosshair, DrawRangefinder,
                                    DrawLadder};
  engine::Bitmap bitmap(kScopeOverlayWidth, kScopeOverlayHeight);
  Pen pen(bitmap);
  // The table follows the order of the Reticle values; one past its end makes at() throw.
  kReticles.at(static_cast<int>(reticle))(pen);
  DrawHousing(bitmap);
  return bitmap;
}

engine::TexturePtr ScopeOverlay(Reticle reticle) {
  return Cached<engine::TexturePtr>("Scope/" + std::to_string(static_cast<int>(reticle)), [&] {
    return engine::Texture::Painted(
        kScopeOverlayWidth, kScopeOverlayHeight,
        [=](engine::Bitmap& bitmap) { bitmap = PaintScopeOverlay(reticle); });
  });
}

}  // namespace art
