/*
 * Draws the insignia of grades and the emblems of roles as sprites, each made on first request and
 * kept for later ones. The two functions at the end pick a slot in a store of their own and, if it
 * is empty, pass `GradeShape` or `RoleShape` to `ShapeSprite`. Those return signed distances in
 * pixels, negative inside, and take the minimum to join strokes, rings and polygons. Many
 * coordinates are plain numbers for a picture 128 wide, so a change of `kPixels` means redrawing
 * them.
 */
#include "content/art/theme/insignia.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "content/art/theme/assembly.h"
#include "engine/core/immortal.h"

namespace ui {
namespace {

constexpr int kPixels = 128;
constexpr float kMiddle = kPixels / 2.0f;
constexpr float kEdge = 2;  ///< Pixels of dark rim, so that the emblem reads on light ground too.

float Segment(Vec2 p, Vec2 from, Vec2 to, float halfWidth) {
  const Vec2 along = to - from;
  // The clamp gives the stroke round ends. `from` and `to` must differ, or this divides by zero.
  const float t = engine::Clamp01(glm::dot(p - from, along) / glm::dot(along, along));
  return glm::length(p - from - along * t) - halfWidth;
}

/// Signed distance to a simple polygon, negative inside.
float Polygon(Vec2 p, std::span<const Vec2> corners) {
  // Holds the squared distance until the end, so that one square root is enough. It also means
  // that `corners` must not be empty.
  float nearest = glm::dot(p - corners[0], p - corners[0]);
  float sign = 1;
  // `j` trails `i` by one and starts at the last corner, so the closing edge is covered without
  // repeating the first corner in the list.
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 edge = corners[j] - corners[i];
    const Vec2 w = p - corners[i];
    const Vec2 off = w - edge * engine::Clamp01(glm::dot(w, edge) / glm::dot(edge, edge));
    nearest = std::min(nearest, glm::dot(off, off));
    const bool above = p.y >= corners[i].y;
    const bool below = p.y < corners[j].y;
    const bool left = edge.x * w.y > edge.y * w.x;
    // Flips the sign for each edge that a level ray from `p` crosses, so an odd number of
    // crossings means inside, whichever way round the corners are listed. Since one comparison is
    // `>=` and the other `<`, a corner shared by two edges is not counted twice.
    if ((above && below && left) || (!above && !below && !left)) sign = -sign;
  }
  return sign * std::sqrt(nearest);
}

float Circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Ring(Vec2 p, float radius, float halfWidth) {
  return std::abs(glm::length(p - Vec2(kMiddle)) - radius) - halfWidth;
}

/// Pointing up, its point `depth` above `y`.
float Chevron(Vec2 p, float y, float halfSpan, float depth, float halfWidth) {
  const Vec2 point(kMiddle, y + depth);
  return std::min(Segment(p, {kMiddle - halfSpan, y}, point, halfWidth),
                  Segment(p, point, {kMiddle + halfSpan, y}, halfWidth));
}

float Star(Vec2 p, Vec2 centre, float outer, float inner) {
  std::array<Vec2, 10> corners;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up and goes round in steps of 36 degrees, with points at even `i` and
    // notches at odd `i`.
    const float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
    const float reach = i % 2 == 0 ? outer : inner;
    corners[i] = centre + Vec2(std::cos(angle), std::sin(angle)) * reach;
  }
  return Polygon(p, corners);
}

float GradeShape(int grade, Vec2 p) {
  if (grade >= kGradeInsignia) return Star(p, Vec2(kMiddle, kMiddle - 2), 56, 23);
  // One to three chevrons, then a bar for each full three grades before: grade 3 has three
  // chevrons and no bar, grade 4 one chevron and one bar, grade 5 two chevrons and one bar.
  const int chevrons = (grade - 1) % 3 + 1;
  const int bars = (grade - 1) / 3;
  constexpr float kChevronStep = 22;
  constexpr float kBarStep = 16;
  const float height = chevrons * kChevronStep + bars * kBarStep + 6;
  // Centres the stack. Grade 5 is 2 * 22 + 16 + 6 = 66 high, so it starts at 64 - 33 = 31, with
  // chevrons at 31 and 53.
  float y = kMiddle - height / 2;  // Up the picture, from the lowest chevron.
  float shape = engine::kInfinity;
  for (int i = 0; i < chevrons; ++i, y += kChevronStep) {
    shape = std::min(shape, Chevron(p, y, 40, 20, 6));
  }
  // Clears the point of the last chevron. For grade 5 `y` goes from 75 to 87, so the bar starts at
  // 82, above the chevron's tip at 73 + 6 = 79.
  y += 12;
  for (int i = 0; i < bars; ++i, y += kBarStep) {
    shape = std::min(shape, Segment(p, {kMiddle - 40, y}, {kMiddle + 40, y}, 5));
  }
  return shape;
}

float RoleShape(Role role, Vec2 p) {
  switch (role) {
    case Role::kAllRounder: {
      constexpr Vec2 kDiamond[] = {{64, 98}, {88, 64}, {64, 30}, {40, 64}};
      return std::min(Ring(p, 52, 5), Polygon(p, kDiamond));
    }
    case Role::kSkirmisher: {
      // An arrowhead that points right, its tip 26 beyond `x`; the two calls put tips at 52 and
      // 88.
      const auto dart = [&p](float x) {
        const Vec2 point(x + 26, kMiddle);
        return std::min(Segment(p, {x, kMiddle + 38}, point, 8),
                        Segment(p, point, {x, kMiddle - 38}, 8));
      };
      return std::min(dart(26), dart(62));
    }
    case Role::kDefender: {
      constexpr Vec2 kShield[] = {{22, 108}, {64, 116}, {106, 108}, {104, 62},
                                  {88, 34},  {64, 12},  {40, 34},   {24, 62}};
      return Polygon(p, kShield);
    }
    case Role::kMarksman: {
      float shape = std::min(Ring(p, 40, 5), Circle(p, Vec2(kMiddle), 6));
      for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        shape = std::min(shape,
                         Segment(p, Vec2(kMiddle) + way * 22.0f, Vec2(kMiddle) + way * 58.0f, 4));
      }
      return shape;
    }
    case Role::kScavenger: {
      constexpr Vec2 kBolt[] = {{62, 118}, {30, 58}, {58, 58}, {44, 10},
                                {98, 74},  {70, 74}, {90, 118}};
      return Polygon(p, kBolt);
    }
    case Role::kVeteran:
      return Star(p, Vec2(kMiddle, kMiddle - 2), 56, 23);
  }
  // A value that is none of the roles gives an empty picture, as no point is inside.
  return engine::kInfinity;
}

}  // namespace

engine::SpritePtr GradeInsignia(int grade) {
  struct Sprites : std::array<engine::SpritePtr, kGradeInsignia> {};
  // Clamped before it is used as an index, so grade 0 shows the first insignia and a grade beyond
  // the last shows the star. The lambda captures the index and not `grade`, so what is stored in a
  // slot depends on the slot alone.
  const int index = std::clamp(grade, 1, kGradeInsignia) - 1;
  engine::SpritePtr& sprite = engine::Immortal<Sprites>()[index];
  if (!sprite) {
    sprite = ShapeSprite(
        kPixels, [index](Vec2 p) { return GradeShape(index + 1, p); }, kEdge);
  }
  return sprite;
}

engine::SpritePtr RoleEmblem(Role role) {
  struct Sprites : std::array<engine::SpritePtr, kRoles> {};
  // The role's value is the index, without a clamp, so it must lie below `kRoles`.
  engine::SpritePtr& sprite = engine::Immortal<Sprites>()[static_cast<int>(role)];
  if (!sprite)
    sprite = ShapeSprite(
        kPixels, [role](Vec2 p) { return RoleShape(role, p); }, kEdge);
  return sprite;
}

}  // namespace ui
