/*
 * Turns a name and a string into styled text, with each look fixed here so that callers choose a
 * role rather than sizes and faces. The plain kinds pass a TextLook to NewText and hand back the
 * piece it makes. The framed kinds first build a row or chip, put the text inside, and return the
 * text paired with that frame, so that a caller changes the wording through one and places the
 * whole through the other. KeyHint builds on KeyCap, and KeyCap picks between an icon glyph and a
 * written key name.
 */
#include "content/art/theme/labels.h"

#include "content/art/theme/assembly.h"
#include "content/art/theme/containers.h"
#include "engine/input/input.h"

namespace ui {
namespace {

using engine::Typeface;

constexpr Color kHudShadow = Color::Hex(0x000000, 0.9f);
constexpr float kChipIconSize = 22;

/// A framed text: a rounded surface that fits the text with some room around it.
Piece<engine::Text> Framed(Parent parent, std::string name, std::string text, Color fill,
                           TextLook look, Vec2 padding) {
  // The frame's name is built from a copy of `name` here, because the label below takes the string
  // itself by move.
  const Piece<Node> frame = Row(parent, name + "Frame", kGap).Padded(padding.x, padding.y);
  AddSurface(*frame.Frame(), fill, kInfinity, false);
  const Piece<engine::Text> label = NewText(frame, std::move(name), std::move(text), look);
  // The text comes first as the part to edit, and the frame second as the part to place.
  return {label, frame};
}

}  // namespace

Piece<engine::Text> Display(Parent parent, std::string name, std::string text) {
  return NewText(
      parent, std::move(name), std::move(text),
      {.size = kDisplaySize, .typeface = Typeface::kHeading, .capitals = true, .tracking = 0.02f});
}

Piece<engine::Text> Title(Parent parent, std::string name, std::string text) {
  return NewText(
      parent, std::move(name), std::move(text),
      {.size = kTitleSize, .typeface = Typeface::kHeading, .capitals = true, .tracking = 0.03f});
}

Piece<engine::Text> Heading(Parent parent, std::string name, std::string text) {
  return NewText(parent, std::move(name), std::move(text),
                 {.size = kHeadingSize,
                  .typeface = Typeface::kHeading,
                  .capitals = true,
                  .tracking = 0.04f,
                  .horizontal = Align::kStart});
}

Piece<engine::Text> Label(Parent parent, std::string name, std::string text) {
  return NewText(parent, std::move(name), std::move(text), {.horizontal = Align::kStart});
}

Piece<engine::Text> HudLabel(Parent parent, std::string name, std::string text, float size) {
  const Piece<engine::Text> label = NewText(parent, std::move(name), std::move(text),
                                            {.size = size, .typeface = Typeface::kBold});
  // The shadow is nearly opaque, at 0.9, so that light text still has an edge against a bright
  // scene.
  label->shadow = kHudShadow;
  return label;
}

Piece<engine::Text> Caption(Parent parent, std::string name, std::string text) {
  return NewText(parent, std::move(name), std::move(text),
                 {.size = kCaptionSize,
                  .typeface = Typeface::kBold,
                  .color = kMutedText,
                  .capitals = true,
                  .tracking = 0.08f,
                  .horizontal = Align::kStart});
}

Piece<engine::Text> Paragraph(Parent parent, std::string name, std::string text) {
  Piece<engine::Text> paragraph =
      NewText(parent, std::move(name), std::move(text),
              {.color = kText.WithAlpha(0.85f), .horizontal = Align::kStart});
  // Wrapping and shrinking are two answers to a lack of room. With shrinking off, a long paragraph
  // gains lines and keeps its letter size.
  paragraph->wraps = true;
  paragraph->shrinksToFit = false;
  const Ref<engine::Widget> widget = paragraph.Widget();
  // Equal anchors mean that the text isn't stretched across its parent and so has no width from it
  // to wrap at. A paragraph that is already stretched keeps its anchors.
  if (widget->AnchorMin().x == widget->AnchorMax().x) paragraph.FillWidth();
  return paragraph;
}

Piece<engine::Text> Symbol(Parent parent, std::string name, Icon icon, float size) {
  const Piece<engine::Text> symbol = NewText(parent, std::move(name), IconText(icon),
                                             {.size = size, .typeface = Typeface::kIcons});
  // The square box is a tenth larger than the glyph's size, so a symbol of size 28 takes 30.8
  // units each way whatever the shape of the icon.
  symbol.Width(size * 1.1f).Height(size * 1.1f);
  return symbol;
}

Piece<engine::Text> Badge(Parent parent, std::string name, std::string text, Color color) {
  // Weighs the channels by how bright they look, to choose dark or light letters. Pure green gives
  // 0.59 and gets dark text, while pure red gives 0.3 and gets light text. Alpha plays no part.
  const bool dark = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f > 0.55f;
  return Framed(parent, std::move(name), std::move(text), color,
                {.size = kCaptionSize,
                 .typeface = Typeface::kBold,
                 .color = dark ? kOnAccent : kText,
                 .capitals = true,
                 .tracking = 0.06f},
                {10, 3});
}

Piece<engine::Text> Counter(Parent parent, std::string name, Icon icon, std::string text) {
  // The chip and the icon derive their names from `name`, so both must be made before the value
  // takes it by move.
  const Piece<Node> chip = Chip(parent, name + "Chip");
  Symbol(chip, name + "Icon", icon, kChipIconSize).Tinted(kAccent);
  const Piece<engine::Text> value =
      NewText(chip, std::move(name), std::move(text), {.typeface = Typeface::kBold});
  return {value, chip};
}

Piece<engine::Text> CoinChip(Parent parent, std::string name, std::string text) {
  return Counter(parent, std::move(name), Icon::kCoin, std::move(text));
}

Piece<engine::Text> Readout(Parent parent, std::string name, std::string caption,
                            std::string text) {
  const Piece<Node> row = Row(parent, name + "Row", kGap);
  Caption(row, name + "Caption", std::move(caption));
  // Takes up the free room between the two texts, which pushes the value to the right end of the
  // row.
  Spacer(row);
  const Piece<engine::Text> value =
      NewText(row, std::move(name), std::move(text), {.typeface = Typeface::kBold});
  return {value, row};
}

Piece<Node> KeyCap(Parent parent, Key key) {
  const bool isMouse = engine::IsMouseButton(key);
  // The left and right buttons are tested first because they have icons of their own. Other mouse
  // buttons share the general mouse icon, and what remains is a keyboard key with a written label.
  const std::string text = key == Key::kMouseLeft    ? IconText(Icon::kMouseLeft)
                           : key == Key::kMouseRight ? IconText(Icon::kMouseRight)
                           : isMouse                 ? IconText(Icon::kMouse)
                                                     : engine::KeyLabel(key);
  // A mouse icon is drawn at 22 with little room at its sides, and a key's letters at 14 with
  // more, so that the two kinds of cap look alike in a row.
  const Piece<Node> cap = Row(parent, "KeyCap").Padded(isMouse ? 2 : 7, 2);
  const Ref<engine::Image> face = AddSurface(*cap.Frame(), kText.WithAlpha(0.9f), 5, false);
  Shade(*face, 0.3f);
  const Piece<engine::Text> label =
      NewText(cap, "Key", text,
              {.size = isMouse ? 22.0f : 14.0f,
               .typeface = isMouse ? Typeface::kIcons : Typeface::kBold,
               .color = kNight});
  label->isKeyCap = true;
  return cap;
}

Piece<Node> KeyHint(Parent parent, const List<Key>& keys, std::string text) {
  const Piece<Node> row = Row(parent, "KeyHint", kGap);
  // The caps are added before the text, since the row shows its children in the order they are
  // made. An empty list leaves the text alone.
  for (Key key : keys) KeyCap(row, key);
  NewText(row, "Hint", std::move(text), {.size = kCaptionSize + 1, .color = kMutedText});
  // The row is built in full even on a touch device and then hidden, so the caller still gets a
  // piece that it can place and chain calls on.
  if (engine::Input::IsTouchDevice()) row.Hidden();
  return row;
}

}  // namespace ui
