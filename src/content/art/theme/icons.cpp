/*
 * Draws icons as signed distance functions and registers them as glyphs, so that an icon can be
 * shown as a one-character text. Each shape is put together from boxes, circles and capsules,
 * joined with `Union` and carved with `Cut`, in a unit square with y pointing up. An `Icon`'s
 * value is also its code point: `AddOwnGlyphs` registers shapes under it, and `IconText` encodes
 * it as UTF-8. The first call of `IconText` does the registering, before it returns a text that
 * could need one of the glyphs.
 */
#include "content/art/theme/icons.h"

#include <cmath>
#include <utility>

#include "engine/core/text.h"
#include "engine/render/font.h"

namespace ui {
namespace {

using engine::DistanceField;
using engine::Vec2;

// Signed distances in the unit square, negative inside.
float BoxDistance(Vec2 point, Vec2 centre, Vec2 half, float round = 0) {
  // `half` includes the rounding: the box is shrunk by `round` here and grown by it at the end, so
  // `round` must not exceed the smaller half. The length measures points outside, the minimum
  // those inside. With half (0.2, 0.1) and no rounding, a point 0.3 to the right of the centre
  // gives 0.1, and the centre itself gives -0.1.
  const Vec2 q = glm::abs(point - centre) - half + Vec2(round);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}
float Circle(Vec2 point, Vec2 centre, float radius) { return glm::length(point - centre) - radius; }
float Capsule(Vec2 point, Vec2 from, Vec2 to, float radius) {
  const Vec2 along = to - from;
  // Clamping keeps the nearest point between the ends, which makes them round. The two ends must
  // differ, or this divides by zero.
  const float t = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
  return glm::length(point - from - along * t) - radius;
}
float Union(float a, float b) { return std::min(a, b); }
// Inside the result means inside `shape` and outside `hole`. The sign is right everywhere, but
// away from the edge the value may be less than the true distance.
float Cut(float shape, float hole) { return std::max(shape, -hole); }

float Bullet(Vec2 p) {
  return Union(BoxDistance(p, {0.5f, 0.32f}, {0.13f, 0.22f}, 0.02f),
               Capsule(p, {0.5f, 0.5f}, {0.5f, 0.78f}, 0.13f));
}

float Ammo(Vec2 p) {
  float shape = 1;
  // Stretching x by 2.2 around each bullet's middle makes the bullet 2.2 times narrower and leaves
  // its height alone. The division below undoes the stretch in the result, so that it never
  // overstates a distance.
  for (float x : {0.24f, 0.5f, 0.76f}) shape = Union(shape, Bullet({(p.x - x) * 2.2f + 0.5f, p.y}));
  return shape / 2.2f;
}

float Grenade(Vec2 p) {
  const float body = Circle(p, {0.48f, 0.4f}, 0.3f);
  const float top = BoxDistance(p, {0.48f, 0.75f}, {0.12f, 0.07f});
  const float lever = Capsule(p, {0.6f, 0.78f}, {0.78f, 0.55f}, 0.04f);
  return Union(Union(body, top), lever);
}

float Rocket(Vec2 p) {
  const Vec2 q{p.x + p.y - 0.5f, p.y - p.x + 0.5f};  // Along the diagonal.
  // `q` is turned by 45 degrees but also enlarged by the square root of 2, and 0.7071 takes that
  // back about the centre. The rocket can then be drawn upright in `r`: the corner (0, 1) becomes
  // (0.5, 1.207), so its nose points to the upper left.
  const Vec2 r = (q - Vec2(0.5f)) * 0.7071f + Vec2(0.5f);
  const float body = Capsule(r, {0.5f, 0.22f}, {0.5f, 0.72f}, 0.1f);
  const float fins = BoxDistance(r, {0.5f, 0.2f}, {0.2f, 0.06f}, 0.02f);
  return Union(body, fins);
}

float Rifle(Vec2 p) {
  const float barrel = BoxDistance(p, {0.62f, 0.6f}, {0.36f, 0.035f});
  const float body = BoxDistance(p, {0.45f, 0.55f}, {0.2f, 0.07f}, 0.01f);
  const float stock = BoxDistance(p, {0.14f, 0.5f}, {0.12f, 0.08f}, 0.02f);
  const float grip = BoxDistance(p, {0.38f, 0.4f}, {0.04f, 0.1f}, 0.01f);
  const float magazine = BoxDistance(p, {0.54f, 0.38f}, {0.05f, 0.12f}, 0.01f);
  return Union(Union(Union(barrel, body), stock), Union(grip, magazine));
}

float Pistol(Vec2 p) {
  const float slide = BoxDistance(p, {0.52f, 0.62f}, {0.3f, 0.09f}, 0.02f);
  const float grip = BoxDistance(p, {0.34f, 0.4f}, {0.1f, 0.2f}, 0.03f);
  const float guard = Cut(Circle(p, {0.5f, 0.46f}, 0.1f), Circle(p, {0.5f, 0.46f}, 0.06f));
  return Union(Union(slide, grip), guard);
}

float Knife(Vec2 p) {
  // The box takes away the lower right side of the capsule, which leaves a cutting edge there
  // instead of an even bar.
  const float blade = Cut(Capsule(p, {0.3f, 0.3f}, {0.82f, 0.82f}, 0.1f),
                          BoxDistance(p, {0.68f, 0.4f}, {0.3f, 0.22f}));
  const float handle = Capsule(p, {0.14f, 0.14f}, {0.32f, 0.32f}, 0.07f);
  const float guard = Capsule(p, {0.25f, 0.42f}, {0.42f, 0.25f}, 0.04f);
  return Union(Union(blade, handle), guard);
}

float Crouch(Vec2 p) {
  const float head = Circle(p, {0.58f, 0.78f}, 0.1f);
  const float back = Capsule(p, {0.52f, 0.62f}, {0.36f, 0.4f}, 0.08f);
  const float thigh = Capsule(p, {0.36f, 0.4f}, {0.62f, 0.34f}, 0.07f);
  const float shin = Capsule(p, {0.62f, 0.34f}, {0.56f, 0.1f}, 0.06f);
  return Union(Union(head, back), Union(thigh, shin));
}

float Parachute(Vec2 p) {
  // The box spans y from 0.1 to 0.5 over the full width and the circle ends at 0.12, so only the
  // upper half of the circle is left.
  const float canopy =
      Cut(Circle(p, {0.5f, 0.52f}, 0.4f), BoxDistance(p, {0.5f, 0.3f}, {0.5f, 0.2f}));
  const float lines = Union(Capsule(p, {0.14f, 0.52f}, {0.5f, 0.14f}, 0.02f),
                            Capsule(p, {0.86f, 0.52f}, {0.5f, 0.14f}, 0.02f));
  return Union(Union(canopy, lines), Circle(p, {0.5f, 0.12f}, 0.07f));
}

float Skull(Vec2 p) {
  const float dome =
      Union(Circle(p, {0.5f, 0.56f}, 0.3f), BoxDistance(p, {0.5f, 0.28f}, {0.17f, 0.12f}, 0.03f));
  const float eyes = Union(Circle(p, {0.39f, 0.52f}, 0.08f), Circle(p, {0.61f, 0.52f}, 0.08f));
  const float teeth = BoxDistance(p, {0.5f, 0.21f}, {0.015f, 0.06f});
  // Eyes and teeth are cut last, after the jaw has joined the dome, so that neither part can fill
  // the holes again.
  return Cut(Cut(dome, eyes), teeth);
}

float Helmet(Vec2 p) {
  const float dome =
      Cut(Circle(p, {0.5f, 0.38f}, 0.34f), BoxDistance(p, {0.5f, 0.15f}, {0.5f, 0.2f}));
  // Reaches from y 0.34 to 0.42 and so covers the straight cut of the dome at 0.35.
  const float brim = BoxDistance(p, {0.5f, 0.38f}, {0.42f, 0.04f}, 0.03f);
  return Union(dome, brim);
}

float Coin(Vec2 p) {
  const float disc = Circle(p, {0.5f, 0.5f}, 0.4f);
  // A thin ring around radius 0.29, used as a hole: it leaves a groove from 0.255 to 0.325 between
  // rim and middle.
  const float ring = std::abs(Circle(p, {0.5f, 0.5f}, 0.29f)) - 0.035f;
  return Cut(disc, ring);
}

// A negative `highlight` fills the left button, a positive one the right, and 0 neither.
float Mouse(Vec2 p, int highlight) {
  const float body = BoxDistance(p, {0.5f, 0.5f}, {0.24f, 0.36f}, 0.22f);
  const float rim = std::abs(body) - 0.04f;
  const float split = Union(BoxDistance(p, {0.5f, 0.68f}, {0.02f, 0.18f}),
                            BoxDistance(p, {0.5f, 0.52f}, {0.24f, 0.02f}));
  // With `-body` as the hole, `Cut` keeps what lies inside the body, so the lines between the
  // buttons end at the outline.
  float shape = Union(rim, Cut(split, -body));
  if (highlight != 0) {
    const float side = highlight < 0 ? 0.37f : 0.63f;
    shape = Union(shape, Cut(BoxDistance(p, {side, 0.7f}, {0.11f, 0.17f}), -body));
  }
  return shape;
}

void AddOwnGlyphs() {
  const std::pair<Icon, DistanceField> glyphs[] = {
      {Icon::kBullet, Bullet},
      {Icon::kAmmo, Ammo},
      {Icon::kGrenade, Grenade},
      {Icon::kRocket, Rocket},
      {Icon::kRifle, Rifle},
      {Icon::kPistol, Pistol},
      {Icon::kKnife, Knife},
      {Icon::kCrouch, Crouch},
      {Icon::kParachute, Parachute},
      {Icon::kSkull, Skull},
      {Icon::kHelmet, Helmet},
      {Icon::kCoin, Coin},
      {Icon::kMouse, [](Vec2 p) { return Mouse(p, 0); }},
      {Icon::kMouseLeft, [](Vec2 p) { return Mouse(p, -1); }},
      {Icon::kMouseRight, [](Vec2 p) { return Mouse(p, 1); }},
  };
  for (const auto& [icon, shape] : glyphs) engine::AddIconGlyph(static_cast<char32_t>(icon), shape);
}

}  // namespace

std::string IconText(Icon icon) {
  // A static's initialiser runs once, even with several threads, so the glyphs are registered a
  // single time. It stands before the test for `kNone`, so that call registers them too.
  static const bool added = (AddOwnGlyphs(), true);
  (void)added;
  if (icon == Icon::kNone) return {};
  return engine::EncodeUtf8(std::u32string(1, static_cast<char32_t>(icon)));
}

}  // namespace ui
