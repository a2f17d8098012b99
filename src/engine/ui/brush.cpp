/*
 * Turns shapes, pictures and text from a widget's units into clipped vertices for the batch.
 * Drawing calls end in Emit, which works in widget units up to the fade, then moves the points to
 * the screen and cuts them to the clip rectangle in pixels. Corners and glyphs are atlas entries
 * measured in pixels, so sizes are multiplied by the scale to request them and divided by it to
 * place them. Static buffers are reused between calls, so a quad must be emitted before the next
 * is built.
 */
#include "engine/ui/brush.h"

namespace engine {
namespace {

/// Pixels. From this area on, a plain fill is worth a draw call of its own.
constexpr float kLargeFill = 60'000;
/// Pixels. Anything larger is drawn from a smaller picture.
constexpr float kLargestCorner = 320;
constexpr float kLargestSoftCorner = 64;
constexpr float kLargestGlyph = 256;
/// Text that is being scaled keeps to a few sizes, or it would fill the atlas.
constexpr float kSizesPerDoubling = 4;
constexpr float kAtlasPixel = 1.0f / CoverageAtlas::kSide;

// A thin measure must not round to 0, because an outline of 0 means a filled shape: 0.3 gives 1,
// and 0 stays 0.
int AtLeastOnePixel(float pixels) { return pixels > 0 ? std::max(1, RoundToInt(pixels)) : 0; }

// Rounds up to the next quarter power of two, so 20 pixels become 2^4.5, about 22.6. The size must
// be above 0 for the logarithm.
float NextStockSize(float pixels) {
  return std::exp2(std::ceil(std::log2(pixels) * kSizesPerDoubling) / kSizesPerDoubling);
}

Rect InAtlas(const Rect& pixels) {
  return Rect::Between(pixels.Min() * kAtlasPixel, pixels.Max() * kAtlasPixel);
}

}  // namespace

// The longer axis sets the scale, so uneven scaling errs towards more detail. Upright means
// neither turned nor mirrored, the case in which Snap can line edges up with pixels.
Brush::Brush(Batch2D& batch, const Mat4& toScreen, const Rect& clip, float restingScale)
    : batch_(batch),
      origin_(toScreen[3]),
      axisX_(toScreen[0]),
      axisY_(toScreen[1]),
      scale_(std::max(Length(axisX_), Length(axisY_))),
      isUpright_(std::abs(axisX_.y) + std::abs(axisY_.x) < 1e-4f && axisX_.x > 0 && axisY_.y > 0),
      isAtRest_(isUpright_ &&
                std::abs(axisX_.x - restingScale) + std::abs(axisY_.y - restingScale) < 1e-3f),
      clip_(clip) {}

void Brush::Shape(const Rect& given, Outline outline, Color color) {
  Rect rect = Rect::Between(Snap(given.Min()), Snap(given.Max()));
  // Tests the size as given, since snapping may collapse a thin rectangle that should still show
  // as a hairline.
  if (given.width <= 0 || given.height <= 0) return;
  rect.width = std::max(rect.width, 1 / scale_);  // A hairline never falls between pixels.
  rect.height = std::max(rect.height, 1 / scale_);

  // Half the shorter side in whole pixels, so opposite corners can't overlap: 40 by 20 units at
  // scale 1 cap a radius of 15 at 10. The 0.01 keeps 9.999 from dropping to 9.
  const float limit = std::floor(std::min(rect.width, rect.height) * scale_ / 2 + 0.01f);
  const Vec3 pixels =
      glm::min(Vec3(outline.radius, outline.width, outline.softness) * scale_, limit);
  const float depth = std::max({pixels.x, pixels.y, pixels.z});
  if (depth < 0.5f) return SolidQuad(rect, color);
  // Bigger corners stretch a smaller entry: a hard radius of 640 pixels gives 0.5 and uses a
  // 320-pixel corner. The screen inset below still follows the full depth.
  const float detail = std::min(1.0f, (pixels.z > 0 ? kLargestSoftCorner : kLargestCorner) / depth);
  const CornerShape shape{RoundToInt(pixels.x * detail), AtLeastOnePixel(pixels.y * detail),
                          AtLeastOnePixel(pixels.z * detail)};
  const Rect corner = batch_.Atlas().CornerEntry(shape).pixels;
  if (corner.width == 0) return;

  // Three bands on each axis: a corner, the straight edge and the corner mirrored.
  const float inset = std::round(std::max(depth, 1.0f)) / scale_;
  const Vec2 edges[] = {rect.Min(), rect.Min() + inset, rect.Max() - inset, rect.Max()};
  const float tile = shape.Depth();
  // Atlas pixels for the three bands. The middle one stretches a single sample, and the last runs
  // backwards, so one stored corner serves all four.
  const Vec2 bands[] = {{0, tile}, {tile + 0.5f, tile + 0.5f}, {tile, 0}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      const Rect source = Rect::Between(corner.Min() + Vec2(bands[column].x, bands[row].x),
                                        corner.Min() + Vec2(bands[column].y, bands[row].y));
      Quad(Rect::Between({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}),
           InAtlas(source), color);
    }
  }
  // The loop left the middle out: a filled shape gets it as a plain quad, an outlined one stays
  // open.
  if (shape.outline == 0) SolidQuad(Rect::Between(edges[1], edges[2]), color);
}

void Brush::Picture(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color color,
                    float radius) {
  if (radius <= 0) return Quad(rect, uv, color, texture);
  if (rect.width <= 0 || rect.height <= 0) return;
  radius = std::min({radius, rect.width / 2, rect.height / 2});
  // Segments for a quarter circle: a 16-pixel radius gives 4.8, so 5.
  const int steps = std::clamp(CeilToInt(std::sqrt(radius * scale_) * 1.2f), 2, 16);
  std::vector<Point> polygon;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Quarters run anticlockwise from the upper right, which joins the four arcs into one convex
    // polygon.
    const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
    const Vec2 centre = rect.Centre() + side * (rect.Size() / 2.0f - radius);
    for (int step = 0; step <= steps; ++step) {
      const float angle = (quarter + static_cast<float>(step) / steps) * kPi / 2;
      const Vec2 point = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
      polygon.push_back({point, uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size(), color});
    }
  }
  Emit(polygon, texture, false);
}

void Brush::Write(const TextBlock& block, Vec2 corner, float size, Color color, bool plain) {
  const float shownPixels = size * scale_;
  if (shownPixels < 1) return;
  const bool isExact = isAtRest_ && shownPixels <= kLargestGlyph;
  // Text at rest gets glyphs of its exact size. Other text borrows a stock size and is rescaled:
  // 20 pixels use glyphs of about 22.6, drawn at 0.88.
  const float pixels = isExact ? shownPixels : std::min(NextStockSize(shownPixels), kLargestGlyph);
  const float unitsPerPixel = size / pixels;
  for (const PlacedGlyph& placed : block.glyphs) {
    Vec2 pen = corner + placed.pen * size;
    int shift = 0;
    if (isExact) {
      const Vec2 onScreen = ToScreen(pen);
      const Vec2 pixel(std::floor(onScreen.x), std::round(onScreen.y));
      // The fraction of a pixel lost by the floor above picks a glyph drawn with that shift, so
      // spacing survives whole-pixel placement. The cap handles a fraction that rounds up to 1.
      shift = std::min(FloorToInt((onScreen.x - pixel.x) * CoverageAtlas::kShifts),
                       CoverageAtlas::kShifts - 1);
      pen += (pixel - onScreen) / scale_;
    }
    const CoverageAtlas::Entry entry = batch_.Atlas().GlyphEntry(*placed.glyph, pixels, shift);
    const Vec2 min = pen + entry.offset * unitsPerPixel;
    const bool isTagged = placed.color && !plain;
    Quad(Rect::Between(min, min + entry.pixels.Size() * unitsPerPixel), InAtlas(entry.pixels),
         isTagged ? placed.color->WithAlpha(placed.color->a * color.a) : color);
  }
}

Vec2 Brush::Snap(Vec2 local) const {
  if (!isUpright_) return local;
  // Undoes ToScreen axis by axis, which works only without rotation. The extra 0.001 sends halves
  // that fall just short upwards too.
  return (glm::floor(ToScreen(local) + 0.501f) - origin_) / Vec2(axisX_.x, axisY_.y);
}

// The result is a shared buffer that the next call overwrites. A rectangle too thin to see leaves
// it empty, and Emit then draws nothing.
std::vector<Brush::Point>& Brush::QuadPoints(const Rect& rect, const Rect& uv, Color color) {
  static std::vector<Point> points;
  points.clear();
  if (rect.width < 1e-3f || rect.height < 1e-3f) return points;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    points.push_back({rect.Min() + corner * rect.Size(), uv.Min() + corner * uv.Size(), color});
  }
  return points;
}

void Brush::Quad(const Rect& rect, const Rect& uv, Color color, const TexturePtr& texture) {
  Emit(QuadPoints(rect, uv, color), texture, false);
}

void Brush::SolidQuad(const Rect& rect, Color color) {
  const Rect uv = Rect::Between(CoverageAtlas::kSolid, CoverageAtlas::kSolid);
  // The area is compared in pixels: 200 by 100 units at scale 2 cover 80,000 and count as large.
  Emit(QuadPoints(rect, uv, color), nullptr,
       rect.width * rect.height * Square(scale_) > kLargeFill);
}

void Brush::Emit(std::vector<Point>& polygon, const TexturePtr& texture, bool isSolid) {
  // Planes and fade are given in widget units, so both must be applied before the points move to
  // the screen. The fade's two ends must differ, as its length is a divisor.
  for (const HalfPlane& plane : cuts_) Cut(polygon, plane);
  for (Point& point : polygon) {
    if (fade_) {
      const Vec2 run = fade_->to - fade_->from;
      const float share = glm::dot(point.position - fade_->from, run) / glm::dot(run, run);
      point.color = point.color * Lerp(kWhite, fade_->tint, share);
    }
    point.position = ToScreen(point.position);
  }
  Cut(polygon, {{1, 0}, clip_.x});
  Cut(polygon, {{0, 1}, clip_.y});
  // An upper bound is written as a negated lower one: x <= max becomes -x >= -max.
  Cut(polygon, {{-1, 0}, -clip_.Max().x});
  Cut(polygon, {{0, -1}, -clip_.Max().y});
  if (polygon.size() < 3) return;

  static std::vector<Vertex2D> vertices;
  vertices.clear();
  for (const Point& point : polygon) vertices.push_back({point.position, point.uv, point.color});
  if (isSolid) return batch_.AddSolid(vertices);
  batch_.Add(vertices, texture);
}

// Clips a convex polygon by walking its edges, keeping inside corners and adding a point wherever
// an edge crosses the plane.
void Brush::Cut(std::vector<Point>& polygon, HalfPlane plane) {
  const auto depthOf = [plane](const Point& point) {
    return glm::dot(plane.normal, point.position) - plane.offset;
  };
  if (std::ranges::all_of(polygon, [&](const Point& point) { return depthOf(point) >= 0; })) return;
  std::vector<Point> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& from = polygon[i];
    const Point& to = polygon[(i + 1) % polygon.size()];
    if (depthOf(from) >= 0) kept.push_back(from);
    if ((depthOf(from) >= 0) == (depthOf(to) >= 0)) continue;
    // Depths of 3 and -1 give 0.75. The ends lie on different sides here, so the divisor can't be
    // 0.
    const float t = depthOf(from) / (depthOf(from) - depthOf(to));
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                    Lerp(from.color, to.color, t)});
  }
  polygon.assign(kept.begin(), kept.end());
}

}  // namespace engine
