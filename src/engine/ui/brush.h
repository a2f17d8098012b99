#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/batch_2d.h"
#include "engine/render/font_layout.h"

namespace engine {

/// The points for which `dot(normal, point) >= offset`.
struct HalfPlane {
  Vec2 normal;
  float offset = 0;
};

/// A rounded rectangle's measures, in units.
struct Outline {
  float radius = 0;
  float width = 0;  ///< 0 fills it.
  float softness = 0;
};

/// Draws shapes and text, given in one widget's units, into a batch. It cuts them to its clip
/// rectangle itself, so that masks cost no draw call.
class Brush {
 public:
  /// `restingScale` is the pixels for each unit of a widget that is not scaled.
  Brush(Batch2D& batch, const Mat4& toScreen, const Rect& clip, float restingScale = 1);

  /// Until the next call, keeps only what lies in all of these.
  void CutTo(std::span<const HalfPlane> planes) { cuts_ = planes; }
  /// From now on colours are multiplied by white at `from` and by `tint` at `to`.
  void Fade(Vec2 from, Vec2 to, Color tint) { fade_ = {from, to, tint}; }

  void Shape(const Rect& rect, Outline outline, Color color);
  void Picture(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color color,
               float radius = 0);
  /// `corner` is the block's lower left one. Colour tags count unless `plain` is set.
  void Write(const TextBlock& block, Vec2 corner, float size, Color color, bool plain = false);

 private:
  struct Point {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  struct Fading {
    Vec2 from;
    Vec2 to;
    Color tint;
  };

  Vec2 ToScreen(Vec2 local) const { return origin_ + axisX_ * local.x + axisY_ * local.y; }
  /// The nearest place that falls on the corner of a pixel; a turned widget has none.
  Vec2 Snap(Vec2 local) const;
  void Quad(const Rect& rect, const Rect& uv, Color color, const TexturePtr& texture = nullptr);
  void SolidQuad(const Rect& rect, Color color);
  void Emit(std::vector<Point>& polygon, const TexturePtr& texture, bool isSolid);
  static void Cut(std::vector<Point>& polygon, HalfPlane plane);
  static std::vector<Point>& QuadPoints(const Rect& rect, const Rect& uv, Color color);

  Batch2D& batch_;
  Vec2 origin_;
  Vec2 axisX_;
  Vec2 axisY_;
  float scale_;
  bool isUpright_;
  bool isAtRest_;
  Rect clip_;
  std::span<const HalfPlane> cuts_;
  std::optional<Fading> fade_;
};

}  // namespace engine
