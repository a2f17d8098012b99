/*
 * Makes the widgets, surfaces, texts and lines that the theme's buttons and containers are built
 * from. NewWidget decides by the parent whether a widget is stretched across it, and later code
 * reads that back by comparing the horizontal anchors: equal means that the widget has a width of
 * its own.
 */
#include "content/art/theme/assembly.h"

#include "content/art/sounds/sounds.h"
#include "engine/audio/audio_source.h"

namespace ui {
namespace {

// False as well for a node without a line layout.
bool IsColumn(const Ref<Node>& node) {
  const auto line = node->Get<engine::LineLayout>();
  return line && line->direction == engine::LineLayout::Direction::kColumn;
}

}  // namespace

Ref<engine::Widget> NewWidget(Parent parent, std::string name, Vec2 size) {
  const Ref<Node> holder = parent.Content();
  const Ref<engine::Widget> widget = engine::AddWidget(holder, std::move(name));
  widget->Place(kCentre, {}, size);
  // Replaces the centred placing from above: the anchors span the column, and a size delta of 0
  // across them means exactly its width. Only the height asked for is kept.
  if (IsColumn(holder)) {
    widget->SetAnchors({0, 0.5f}, {1, 0.5f});
    widget->SetSizeDelta({0, size.y});
  }
  return widget;
}

Ref<engine::Widget> NewFilling(Ref<Node> parent, std::string name) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent, std::move(name));
  widget->followsLayout = false;
  return widget;
}

Ref<engine::Image> AddSurface(Node& node, Color color, float radius, bool catchesPointers) {
  const auto image = node.Add<engine::Image>(nullptr, color);
  image->cornerRadius = radius;
  image->catchesPointers = catchesPointers;
  return image;
}

// The tint is what remains of the brightness, so a strength of 0.22 gives 0.78 at the lower edge.
void Shade(engine::Image& image, float strength) {
  image.fadeDirection = {0, -1};
  image.fadeTint = Color(1 - strength, 1 - strength, 1 - strength, 1);
}

Piece<engine::Text> NewText(Parent parent, std::string name, std::string text, TextLook look) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), {0, 0});
  Node& node = widget->node();
  const auto label = node.Add<engine::Text>(std::move(text), look.size);
  label->typeface = look.typeface;
  label->color = look.color;
  label->capitals = look.capitals;
  label->tracking = look.tracking;
  label->horizontal = look.horizontal;
  const auto fit = node.Add<engine::TextFit>();
  // In a column the width belongs to the column, so only the height is fitted to the text.
  fit->fitsWidth = widget->AnchorMin().x == widget->AnchorMax().x;
  fit->fitsHeight = true;
  return {label, node};
}

Piece<Node> NewLine(Parent parent, std::string name, engine::LineLayout::Direction direction,
                    float spacing) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), {0, 0});
  const auto line = widget->node().Add<engine::LineLayout>(direction, spacing);
  line->fitsWidth = widget->AnchorMin().x == widget->AnchorMax().x;
  line->fitsHeight = true;
  if (direction == engine::LineLayout::Direction::kColumn) line->across = Align::kCentre;
  return Place(widget->node());
}

void SoundingButton::OnPointerClick(const engine::PointerEvent& event) {
  // Accepts is asked before the base handler runs, so the sound depends on the state at the press
  // and not on what the click changes.
  if (!silent && Accepts(event)) engine::PlaySound(art::SoundOf(art::Sfx::kClick), 0.7f);
  Button::OnPointerClick(event);
}

void SoundingToggle::OnPointerClick(const engine::PointerEvent& event) {
  // The state is compared across the base handler, so a press that leaves the toggle as it was
  // makes no sound.
  const bool wasOn = IsOn();
  Toggle::OnPointerClick(event);
  if (!silent && IsOn() != wasOn) engine::PlaySound(art::SoundOf(art::Sfx::kClick), 0.5f);
}

}  // namespace ui
