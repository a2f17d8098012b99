/*
 * Puts images on nodes and makes the sprites that some of them need. Each builder creates a
 * widget, adds an image or a surface, and returns the image together with the node to place, which
 * for RoundPicture and Backdrop is an outer node around the picture. Soft shapes are computed once
 * as distance functions and tinted per image, so one sprite serves many colours. ModelSprite and
 * VignetteSprite keep their results in maps that are looked up before anything is made.
 */
#include "content/art/theme/pictures.h"

#include <map>

#include "content/art/theme/assembly.h"
#include "engine/core/immortal.h"

namespace ui {
namespace {

constexpr int kVignettePixels = 128;
constexpr int kGlowPixels = 128;

}  // namespace

Piece<engine::Image> Picture(Parent parent, std::string name, engine::SpritePtr sprite) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), Vec2(128));
  const auto image = widget->node().Add<engine::Image>(std::move(sprite));
  image->preserveAspect = true;
  return {image, widget->node()};
}

Piece<engine::Image> RoundPicture(Parent parent, std::string name, engine::TexturePtr texture,
                                  float diameter) {
  // The frame is 8 units larger and the picture is inset by 4 on each side, so the picture keeps
  // the diameter asked for: 64 gives a frame of 72.
  const Ref<engine::Widget> frame = NewWidget(parent, name + "Frame", Vec2(diameter + 8));
  AddSurface(frame->node(), kPanel, kInfinity, false);
  const Ref<engine::Widget> inner = engine::AddWidget(frame->node(), std::move(name));
  inner->Stretch(4, 4, 4, 4);
  const auto image = inner->node().Add<engine::Image>(SpriteOf(std::move(texture)));
  image->cornerRadius = kInfinity;
  // The rim is made after the picture so that it is drawn over the picture's edge.
  const Ref<engine::Widget> rim = NewFilling(frame->node(), "Rim");
  AddSurface(rim->node(), kAccent.WithAlpha(0.8f), kInfinity, false)->outline = 2;
  return {image, frame->node()};
}

Piece<engine::Image> Backdrop(Parent parent, std::string name, engine::SpritePtr sprite) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  widget->followsLayout = false;
  Node& node = widget->node();
  // The picture is usually larger than the screen in one direction, and the mask on the outer node
  // cuts off the excess.
  node.Add<engine::Mask>();
  const Ref<engine::Widget> inner = engine::AddWidget(node, "Picture");
  // Big enough for the widest screen, 21:9 at 720 units high, and the tallest, 4:3 at 960.
  constexpr Vec2 kWidestRoom{1680, 960};
  // Without a sprite or a texture there are no pixels to measure, so the picture just takes the
  // size of the room.
  Vec2 size = kWidestRoom;
  if (sprite && sprite->texture) {
    const Vec2 pixels(sprite->texture->Width(), sprite->texture->Height());
    // The larger of the two ratios covers the room in both directions. For 1920 by 1080 they are
    // 0.875 and 0.889, so the picture becomes about 1707 by 960. The size must be worked out
    // before the sprite is moved into the image.
    size = pixels * std::max(kWidestRoom.x / pixels.x, kWidestRoom.y / pixels.y);
  }
  const auto image = inner->node().Add<engine::Image>(std::move(sprite));
  inner->Place(kCentre, {}, size);
  return {image, node};
}

engine::SpritePtr SpriteOf(engine::TexturePtr texture) {
  if (!texture) return nullptr;
  return engine::Share(engine::Sprite{.texture = std::move(texture)});
}

engine::SpritePtr ModelSprite(const std::string& key, engine::TemplateBuilder build,
                              engine::PictureOptions options) {
  // A struct declared inside a function is a type of its own, so this cache stays apart from the
  // one in VignetteSprite despite the shared name.
  struct Sprites : std::map<std::string, engine::SpritePtr> {};
  engine::SpritePtr& sprite = engine::Immortal<Sprites>()[key];
  // A key that already has a sprite returns it and ignores `build` and `options`, so different
  // models or options need different keys.
  if (!sprite) sprite = SpriteOf(engine::PictureTexture(std::move(build), options));
  return sprite;
}

Piece<engine::Image> Plate(Parent parent, std::string name, Color color, float radius) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  widget->followsLayout = false;
  const auto image = AddSurface(widget->node(), color, radius, false);
  return {image, widget->node()};
}

Piece<engine::Image> Glow(Parent parent, std::string name, float diameter, Color color) {
  static const engine::SpritePtr glow = ShapeSprite(kGlowPixels, [](Vec2 p) {
    // The distance from the middle runs from 0 to 1 at the sprite's edge. Squaring what is left
    // makes the light fall off softly: halfway out the strength is 0.25, and the corners are
    // clamped to 0.
    const float reach = glm::length(p - Vec2(kGlowPixels / 2.0f)) / (kGlowPixels / 2.0f);
    const float strength = engine::Square(engine::Clamp01(1 - reach));
    return 0.5f - strength;  // Coverage is 0.5 less the distance.
  });
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), Vec2(diameter));
  widget->followsLayout = false;
  const auto image = widget->node().Add<engine::Image>(glow, color);
  return {image, widget->node()};
}

Piece<engine::Image> Scrim(Parent parent, Vec2 edge, float depth, float strength) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), "Scrim");
  widget->followsLayout = false;
  // The direction from the centre tells which axis the darkness runs along. `edge` must differ
  // from `kCentre`, since a direction of no length can't be normalized below.
  const Vec2 direction = edge - kCentre;
  const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
  Vec2 min(0), max(1), size(0);
  // Both anchors meet at the edge on that axis, and the other axis stays stretched. For an edge at
  // (0.5, 1) they are (0, 1) and (1, 1), with a size of (0, depth).
  min[axis] = max[axis] = edge[axis];
  size[axis] = depth;
  widget->SetAnchors(min, max);
  // With the pivot on the edge as well, the whole depth extends inward.
  widget->SetPivot(edge);
  widget->SetSizeDelta(size);
  widget->SetAnchoredPosition({});
  const auto image = AddSurface(widget->node(), kNight.WithAlpha(strength), 0, false);
  image->fadeDirection = -glm::normalize(direction);
  image->fadeTint = kClear;
  return {image, widget->node()};
}

engine::SpritePtr VignetteSprite(float reach) {
  struct Sprites : std::map<int, engine::SpritePtr> {};
  // The key is `reach` in whole hundredths, so 0.5 becomes 50 and 0.501 shares its sprite.
  engine::SpritePtr& sprite = engine::Immortal<Sprites>()[engine::RoundToInt(reach * 100)];
  if (!sprite) {
    sprite = ShapeSprite(kVignettePixels, [reach](Vec2 p) {
      const Vec2 d = glm::abs(p / (kVignettePixels / 2.0f) - Vec2(1));
      // Fourth powers give contours between a circle and a square, so the clear middle follows the
      // shape of the screen. The value is 0 at the middle of a side, 1 at the centre and slightly
      // negative in the corners, which get full strength.
      const float fromEdge = 1 - std::pow(std::pow(d.x, 4) + std::pow(d.y, 4), 0.25f);
      // Falls from 1 at the edge to 0 at `reach`. With a reach of 0.5, a point at 0.25 is halfway,
      // which squared gives 0.25.
      const float strength = engine::Square(1 - engine::SmoothStep(0, reach, fromEdge));
      return 0.5f - strength;
    });
  }
  return sprite;
}

Piece<engine::Image> Vignette(Parent parent, std::string name, Color color, float reach) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  widget->followsLayout = false;
  const auto image = widget->node().Add<engine::Image>(VignetteSprite(reach), color);
  return {image, widget->node()};
}

}  // namespace ui
