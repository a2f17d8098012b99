/*
 * Records the immediate-mode GUI's calls as items in one shared frame record and paints them from
 * back to front. Each drawing call flips its rectangle to Y up and adds an item; the items then
 * serve for painting and for hit tests until `Begin` empties the list, which has to come before
 * the next round of calls. A button's answer travels the other way: the pointer routing leaves the
 * area that was clicked in the frame, and the call with that same area picks it up. A text field
 * edits the caller's string during the call and keeps only its caret in the frame.
 */
#include "engine/ui/gui.h"

#include <ranges>

#include "engine/core/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/line_editing.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

using Kind = GuiFrame::Kind;

constexpr Color kBoxColor = Color::Hex(0x10161d, 0.85f);
constexpr Color kButtonColor = Color::Hex(0x2d3946, 0.95f);
constexpr Color kHoveredColor = Color::Hex(0x4a5562, 0.97f);
constexpr Color kShadow = kBlack.WithAlpha(0.7f);
constexpr Outline kRounded{.radius = 6};
constexpr float kInset = 6;  ///< Pixels between a box's edge and what is in it.

GuiFrame& Frame() { return UiSystem::Instance().gui; }

// On a screen 720 pixels high, a y of 10 with a height of 30 becomes 720 - 10 - 30 = 680. The same
// sum turns the rectangle back again.
Rect WithYUp(const Rect& area) {
  return {area.x, Screen::height - area.y - area.height, area.width, area.height};
}

Rect Shrunk(const Rect& area, Vec2 by) { return Rect::Between(area.Min() + by, area.Max() - by); }

void PaintSurface(const GuiFrame::Item& item, Brush& brush) {
  constexpr Rect kWholeTexture{0, 0, 1, 1};
  if (item.kind == Kind::kPicture) {
    if (!item.texture) return brush.Shape(item.area, {}, item.style.color);
    return brush.Picture(item.area, item.texture, kWholeTexture, item.style.color);
  }
  if (item.kind != Kind::kButton) return brush.Shape(item.area, kRounded, kBoxColor);
  // Without a hover position the button simply keeps its plain colour.
  const std::optional<Vec2> mouse = InputRouting::HoverPosition();
  brush.Shape(item.area, kRounded,
              mouse && item.area.Contains(*mouse) ? kHoveredColor : kButtonColor);
  if (item.texture)
    brush.Picture(Shrunk(item.area, Vec2(kInset)), item.texture, kWholeTexture, kWhite);
}

void PaintText(const GuiFrame::Item& item, int caret, Brush& brush) {
  Text text(item.text, item.style.size);
  text.typeface = item.style.typeface;
  text.horizontal = item.style.horizontal;
  text.vertical = item.style.vertical;
  text.readsTags = item.style.readsTags;
  text.wraps = item.kind == Kind::kLabel;
  text.shrinksToFit = item.kind == Kind::kButton;
  text.shadow = kShadow;
  text.caret = item.kind == Kind::kTextField ? caret : -1;
  // A label's text starts at the very edge of its area, as it has no surface to stay clear of.
  const Vec2 inset(item.kind == Kind::kLabel ? 0 : kInset, 0);
  text.Draw(brush, Shrunk(item.area, inset), item.style.color);
}

}  // namespace

// Leaves `clicked` alone, since the button calls that follow have yet to read it. The exchange
// hands the last round's flag on, so that a text field can tell whether one was already showing.
void GuiFrame::Begin() {
  items.clear();
  depth = 0;
  hadTextField = std::exchange(hasTextField, false);
}

// Keeps the list in falling depth. `upper_bound` finds the place behind the items of equal depth,
// so those stay in the order of their calls and the later one is painted on top: among depths 5,
// 0, 0 a new 0 goes last and a new 3 goes second.
void GuiFrame::Add(Item item) {
  item.depth = depth;
  items.insert(std::ranges::upper_bound(items, depth, std::greater(), &Item::depth),
               std::move(item));
}

void GuiFrame::Paint(Batch2D& batch) const {
  const Rect screen = Rect::Between(Vec2(0), Screen::Size());
  for (const Item& item : items) {
    Brush brush(batch, Mat4(1), item.kind == Kind::kTextField ? item.area : screen);
    if (item.kind != Kind::kLabel) PaintSurface(item, brush);
    PaintText(item, caret, brush);
  }
}

// Searches against the order of painting, to meet the front first. Other kinds are passed over, so
// a box drawn over a button does not stop the search.
std::optional<Rect> GuiFrame::ButtonAt(Vec2 screen) const {
  for (const Item& item : items | std::views::reverse) {
    if (item.kind == Kind::kButton && item.area.Contains(screen)) return item.area;
  }
  return std::nullopt;
}

void Gui::SetDepth(int depth) { Frame().depth = depth; }

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
  Frame().Add({Kind::kLabel, WithYUp(area), std::string(text), style});
}

void Gui::Label(std::string_view text, const GuiStyle& style) {
  Label(Shrunk(Rect::Between(Vec2(0), Screen::Size()), Vec2(kInset)), text, style);
}

void Gui::Box(const Rect& area, std::string_view title) {
  Frame().Add({Kind::kBox, WithYUp(area), std::string(title), {.horizontal = Align::kCentre}});
}

void Gui::Picture(const Rect& area, TexturePtr texture, Color tint) {
  Frame().Add({Kind::kPicture, WithYUp(area), {}, {.color = tint}, std::move(texture)});
}

bool Gui::Button(const Rect& area, std::string_view label, TexturePtr picture) {
  const GuiStyle style{.size = 18,
                       .typeface = Typeface::kBold,
                       .horizontal = Align::kCentre,
                       .vertical = Align::kCentre};
  Frame().Add({Kind::kButton, WithYUp(area), std::string(label), style, std::move(picture)});
  // The match is exact, so a button has to keep its rectangle from the frame that was hit to this
  // call. Clearing the click means that only the first of several calls with the same area answers
  // true.
  if (Frame().clicked != WithYUp(area)) return false;
  Frame().clicked.reset();
  return true;
}

Gui::Edit Gui::TextField(const Rect& area, std::string& text, int maxLength) {
  GuiFrame& frame = Frame();
  frame.hasTextField = true;
  // The key that opened it is not meant as typing.
  if (!frame.hadTextField) frame.caret = CharacterCount(text);
  // `hadTextField` and the caret belong to the frame and not to one field, so they carry over from
  // call to call.
  const Edit result = frame.hadTextField ? EditLine(text, frame.caret, maxLength) : Edit::kTyping;
  // With tags off, typed angle brackets show as they are.
  const GuiStyle style{.size = 15, .vertical = Align::kCentre, .readsTags = false};
  // Added after the edit, so that this frame already shows the new text.
  frame.Add({Kind::kTextField, WithYUp(area), text, style});
  return result;
}

}  // namespace engine
