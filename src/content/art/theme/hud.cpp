/*
 * Builds the controls and readouts laid over the world, and draws the sprites for rings, reticles
 * and the damage arc. The shapes are signed distance functions in pixels, negative inside, which
 * `ShapeSprite` turns into pictures. The builders nest a base node with rims, knobs, icons or
 * fills, and return the component a caller will work with beside the node to be placed. For bars
 * and rings these are two different nodes: the component is the inner fill, the node is the track
 * around it. The look area, stick, crosshair and damage arc opt out of their parent's layout, so
 * they can lie in a row or column without taking up room.
 */
#include "content/art/theme/hud.h"

#include <cmath>

#include "content/art/theme/assembly.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/labels.h"
#include "engine/core/immortal.h"
#include "engine/input/input.h"

namespace ui {
namespace {

using engine::Typeface;

constexpr int kRingPixels = 128;
constexpr int kReticlePixels = 64;
constexpr Color kStickBase = Color::Hex(0x0b0f14, 0.35f);
constexpr Color kRim = Color::Hex(0xffffff, 0.28f);

// Distance to a line with round ends. `t` is how far along the line the nearest point lies,
// clamped so that it stays between the ends. From (0, 0) to (10, 0) with half width 2, the point
// (13, 4) gives t = 1.3, clamped to 1, then a length of 5 and a distance of 3. The ends must
// differ, or the division is by zero.
float Segment(Vec2 p, Vec2 from, Vec2 to, float halfWidth) {
  const Vec2 along = to - from;
  const float t = engine::Clamp01(glm::dot(p - from, along) / glm::dot(along, along));
  return glm::length(p - from - along * t) - halfWidth;
}

// The band is centred on radius (size - thickness) / 2, so its outer edge touches the picture's
// edge: size 128 and thickness 12 give a middle radius of 58 and a band from 52 to 64.
float RingShape(Vec2 p, float size, float thickness) {
  return std::abs(glm::length(p - Vec2(size / 2)) - (size - thickness) / 2) - thickness / 2;
}

float ReticleShape(Reticle reticle, Vec2 p) {
  const Vec2 c(kReticlePixels / 2.0f);
  switch (reticle) {
    case Reticle::kDot:
      return glm::length(p - c) - 4;
    case Reticle::kCircle:
      return std::min(std::abs(glm::length(p - c) - 20) - 1.3f, glm::length(p - c) - 2.5f);
    case Reticle::kHitMarker: {
      // Larger than any distance in the picture, so the first stroke always replaces it.
      float shape = 1e9f;
      for (Vec2 d : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        shape = std::min(shape, Segment(p, c + d * 7.0f, c + d * 16.0f, 1.8f));
      }
      return shape;
    }
    // The cross is drawn after the switch: a dot in the middle and four strokes that start 8
    // pixels out, which leaves a gap around the dot.
    case Reticle::kCross:
      break;
  }
  float shape = glm::length(p - c) - 1.6f;
  for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    shape = std::min(shape, Segment(p, c + d * 8.0f, c + d * 18.0f, 1.5f));
  }
  return shape;
}

// `thickness` is measured on a ring 64 wide, so it is scaled to the picture's pixels: 4 becomes 4
// * 128 / 64 = 8.
engine::SpritePtr RingSprite(float thickness) {
  const float pixels = thickness * kRingPixels / 64;
  return ShapeSprite(kRingPixels, [pixels](Vec2 p) { return RingShape(p, kRingPixels, pixels); });
}

Ref<engine::Widget> Round(Parent parent, std::string name, float diameter, Color color) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), Vec2(diameter));
  AddSurface(widget->node(), color, kInfinity);
  return widget;
}

}  // namespace

Piece<engine::LookArea> LookArea(Parent parent, std::string name, float sensitivity) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  // Keeps a row or column from arranging it among its children.
  widget->followsLayout = false;
  AddSurface(widget->node(), kClear, 0);
  const auto look = widget->node().Add<engine::LookArea>();
  look->sensitivity = sensitivity;
  return {look, widget->node()};
}

Piece<engine::Button> HudButton(Parent parent, std::string name, Icon icon, float diameter) {
  const Ref<engine::Widget> widget = Round(parent, std::move(name), diameter, kGlass);
  Node& node = widget->node();
  const Ref<engine::Widget> rim = NewFilling(node, "Rim");
  AddSurface(rim->node(), kRim, kInfinity, false)->outline = 2;
  Symbol(node, "Icon", icon, diameter * 0.45f);
  const auto button = node.Add<SoundingButton>();
  // Overrides the sounding button's click, since HUD buttons are pressed all the time in play.
  button->silent = true;
  return {Ref<engine::Button>(button), node};
}

Piece<engine::Text> CountBadge(Parent parent, std::string name, std::string text) {
  const Piece<engine::Text> badge = Badge(Over(parent), std::move(name), std::move(text));
  badge.Floating().At(kTopLeft, {-6, -6});
  return badge;
}

StickParts Stick(Parent parent, std::string name, Vec2 pivot, Vec2 inset, float diameter) {
  const Ref<engine::Widget> base = engine::AddWidget(parent.Content(), std::move(name));
  base->followsLayout = false;
  base->Place(kBottomLeft, {}, Vec2(diameter));
  base->SetPivot(pivot);
  // Adding the pivot's share of the diameter cancels the pivot's effect on where the base lies.
  // With inset 56, diameter 176 and a central pivot the position is 56 + 88 = 144, and the left
  // edge is at 144 - 88 = 56 again. The pivot has to be set before the position for this to hold.
  base->SetAnchoredPosition(inset + diameter * pivot);
  Node& node = base->node();
  const auto image = AddSurface(node, kStickBase, kInfinity);
  const Ref<engine::Widget> rim = NewFilling(node, "Rim");
  AddSurface(rim->node(), kRim, kInfinity, false)->outline = 2;
  const Ref<engine::Widget> knob = engine::AddWidget(node, "Knob");
  knob->Place(kCentre, {}, Vec2(diameter * 0.42f));
  const auto knobImage = AddSurface(knob->node(), kText.WithAlpha(0.55f), kInfinity, false);
  Shade(*knobImage, 0.2f);
  // A touch device has no keys to show, so the caps are left out there.
  if (!engine::Input::IsTouchDevice()) {
    constexpr std::pair<Key, Vec2> kKeys[] = {
        {Key::kW, kTop}, {Key::kA, kLeft}, {Key::kS, kBottom}, {Key::kD, kRight}};
    for (const auto& [key, place] : kKeys) {
      const Piece<Node> cap = KeyCap(Over(node), key).Floating();
      cap.Frame()->Get<engine::Widget>()->SetAnchors(place, place);
      cap.Frame()->Get<engine::Widget>()->SetPivot({0.5f, 0.5f});
      // Each cap is anchored to the middle of one edge and then drawn inwards by an eighth of the
      // diameter, because `place - kCentre` is half a unit long: 0.5 * 176 / 4 = 22.
      cap.Frame()->Get<engine::Widget>()->SetAnchoredPosition((place - kCentre) * (-diameter / 4));
    }
  }
  return {{image, node}, {knobImage, knob->node()}};
}

Piece<engine::Image> Bar(Parent parent, std::string name, Color color) {
  const Ref<engine::Widget> track = NewWidget(parent, name + "Track", {240, 12});
  AddSurface(track->node(), kSunken, kInfinity, false);
  const Ref<engine::Widget> inner = engine::AddWidget(track->node(), std::move(name));
  // Leaves an edge of the track visible all round: 240 by 12 holds a fill of 236 by 8.
  inner->Stretch(2, 2, 2, 2);
  const auto fill = AddSurface(inner->node(), color, kInfinity, false);
  fill->fill = engine::Image::Fill::kFromLeft;
  Shade(*fill, 0.2f);
  return {fill, track->node()};
}

Piece<engine::Image> Ring(Parent parent, std::string name, float diameter, Color color,
                          float thickness) {
  // Converts the wanted thickness to the 64 wide ring of `RingSprite`, so that it holds at any
  // diameter. Thickness 6 at diameter 96 becomes 4 units, 8 of 128 pixels, and 8 * 96 / 128 is 6
  // again. `diameter` must not be 0.
  const float units = thickness * 64 / diameter;
  const Ref<engine::Widget> track = NewWidget(parent, name + "Track", Vec2(diameter));
  track->node().Add<engine::Image>(RingSprite(units), kSunken);
  const Ref<engine::Widget> inner = engine::AddWidget(track->node(), std::move(name));
  const auto fill = inner->node().Add<engine::Image>(RingSprite(units), color);
  fill->fill = engine::Image::Fill::kClockwise;
  return {fill, track->node()};
}

SlotParts Slot(Parent parent, std::string name, float size) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), Vec2(size));
  Node& node = widget->node();
  const auto frame = AddSurface(node, kSunken, kRadius);
  const Ref<engine::Widget> rim = NewFilling(node, "Rim");
  AddSurface(rim->node(), kHairline, kRadius, false)->outline = 1;
  const Ref<engine::Widget> iconArea = NewFilling(node, "Icon");
  // The margins grow with the slot, so that the icon keeps its share of it: 9.6 at each side for a
  // size of 80.
  iconArea->Stretch(size * 0.12f, size * 0.16f, size * 0.12f, size * 0.08f);
  const auto icon = iconArea->node().Add<engine::Image>();
  icon->preserveAspect = true;
  iconArea->node().SetActive(false);
  const auto count = NewText(Over(node), "Count", {}, {.size = 15, .typeface = Typeface::kBold});
  count.Floating().At(kBottomRight, {6, 3});
  count->shadow = kNight.WithAlpha(0.8f);
  const auto label =
      NewText(Over(node), "Name", {}, {.size = 12, .color = kMutedText, .capitals = true});
  label.Floating().At(kTopLeft, {6, 4});
  return {{frame, node}, icon, count, label};
}

engine::SpritePtr ReticleSprite(Reticle reticle) {
  // One sprite for each `Reticle`, indexed by the enumerator's value: a new reticle needs the
  // array to grow with it. The sprite is drawn at first use and shared from then on.
  struct Sprites : std::array<engine::SpritePtr, 4> {};
  engine::SpritePtr& sprite = engine::Immortal<Sprites>()[static_cast<int>(reticle)];
  if (!sprite) {
    sprite = ShapeSprite(
        kReticlePixels, [reticle](Vec2 p) { return ReticleShape(reticle, p); }, 1.5f);
  }
  return sprite;
}

Piece<engine::Image> Crosshair(Parent parent, std::string name, Reticle reticle) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  widget->followsLayout = false;
  // As many units as the sprite has pixels, so the strokes keep the widths given in
  // `ReticleShape`.
  widget->Place(kCentre, {}, Vec2(kReticlePixels));
  const auto image = widget->node().Add<engine::Image>(ReticleSprite(reticle));
  return {image, widget->node()};
}

Piece<engine::Image> DamageArc(Parent parent, std::string name) {
  constexpr int kPixels = 256;
  // Drawn once, at the first call, and shared by later arcs.
  static const engine::SpritePtr arc = ShapeSprite(kPixels, [](Vec2 p) {
    const Vec2 c(kPixels / 2.0f);
    const Vec2 d = p - c;
    const float ring = std::abs(glm::length(d) - 112) - 7;
    const float angle = std::atan2(d.x, d.y);  // 0 straight up.
    // Turns the angle into a length along the ring and allows 70 pixels to each side of straight
    // up: 70 / 112 is 0.625 radians, or about 36 degrees. The maximum below keeps only what lies
    // both on the ring and within this spread.
    const float spread = std::abs(angle) * 112 - 70;
    return std::max(ring, spread);
  });
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  widget->followsLayout = false;
  widget->Place(kCentre, {}, Vec2(kPixels * 1.4f));
  const auto image = widget->node().Add<engine::Image>(arc, kDanger.WithAlpha(0.85f));
  return {image, widget->node()};
}

}  // namespace ui
