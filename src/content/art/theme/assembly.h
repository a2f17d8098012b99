#pragma once

#include "content/art/theme/piece.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

/// What the theme's own pieces are assembled with.
namespace ui {

using engine::kClear;
using engine::kInfinity;

/// The parts of a page, a dialog or a list that are found again after it is built.
class Holder : public engine::Component {
 public:
  Ref<Node> content;  ///< Where what is added to it goes.
  Ref<engine::Text> title;
  Ref<Node> titleBar;  ///< The row at the right end of a page's title bar.
  Ref<Node> backSlot;  ///< Where the back button goes.
  bool isDialog = false;
};

/// A new widget of that natural size in the parent's content: as wide as a column there, and at
/// the middle of anything else.
Ref<engine::Widget> NewWidget(Parent parent, std::string name, Vec2 size);
/// A new child that fills its parent and takes no part in its layout.
Ref<engine::Widget> NewFilling(Ref<Node> parent, std::string name);

/// A plain rounded shape on the node itself.
Ref<engine::Image> AddSurface(Node& node, Color color, float radius = kRadius,
                              bool catchesPointers = true);
/// A darker lower edge, so that a surface stands out from what is behind it.
void Shade(engine::Image& image, float strength = 0.22f);

struct TextLook {
  float size = kBodySize;
  engine::Typeface typeface = engine::Typeface::kBody;
  Color color = kText;
  bool capitals = false;
  float tracking = 0;
  Align horizontal = Align::kCentre;
};

/// A text that sizes its widget to itself, or across a column to the column.
Piece<engine::Text> NewText(Parent parent, std::string name, std::string text, TextLook look);

Piece<Node> NewLine(Parent parent, std::string name, engine::LineLayout::Direction direction,
                    float spacing);

/// The click of the theme's buttons, which `Piece::Silent` takes away.
class SoundingButton : public engine::Button {
 public:
  bool silent = false;

  void OnPointerClick(const engine::PointerEvent& event) override;
};

/// The same click for the theme's switches and tabs, when a press turns them.
class SoundingToggle : public engine::Toggle {
 public:
  bool silent = false;

  void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace ui

namespace ui {

/// Signed distance in pixels to a shape's edge, negative inside, for a square of `size` pixels.
using PixelShape = std::function<float(Vec2 pixel)>;

/// A white shape, with a dark edge of `edge` pixels around it, as a sprite of `size` units.
engine::SpritePtr ShapeSprite(int size, PixelShape shape, float edge = 0);

}  // namespace ui
