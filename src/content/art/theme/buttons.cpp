/*
 * Builds the theme's buttons and the marks laid over them. StyledButton makes a button as a padded
 * row with a face, and Tile makes one without a layout, whose contents are placed by hand.
 * Highlight and LockVeil fill their parent outside its layout and let presses through to it.
 */
#include "content/art/theme/buttons.h"

#include "content/art/theme/assembly.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/labels.h"

namespace ui {
namespace {

using engine::Typeface;

struct EmphasisLook {
  Color face;
  Color text;
  float shade;
};

// kNormal leaves the switch and takes the look at the end. A shade of 0 means that the face stays
// flat.
EmphasisLook LookOf(Emphasis emphasis) {
  switch (emphasis) {
    case Emphasis::kPrimary:
      return {kAccent, kOnAccent, 0.2f};
    case Emphasis::kQuiet:
      return {kText.WithAlpha(0.06f), kText, 0};
    case Emphasis::kDanger:
      return {kDanger, kText, 0.22f};
    case Emphasis::kNormal:
      break;
  }
  return {kRaised, kText, 0.25f};
}

constexpr float kIconSize = 26;
constexpr float kLabelSize = 20;
constexpr float kSidePadding = 24;

}  // namespace

Piece<engine::Button> StyledButton(Parent parent, std::string name, std::string label, Icon icon,
                                   Emphasis emphasis) {
  const EmphasisLook look = LookOf(emphasis);
  // Decided by the label alone, and read before the label is moved from below.
  const bool iconOnly = label.empty();
  const Piece<Node> row = Row(parent, name, kGap).Padded(iconOnly ? 0 : kSidePadding, 0);
  row.Justified(Align::kCentre);
  Node& node = *row.Frame();
  const Ref<engine::Image> face = AddSurface(node, look.face);
  if (look.shade > 0) Shade(*face, look.shade);
  const auto button = node.Add<SoundingButton>();
  if (icon != Icon::kNone) Symbol(row, "Icon", icon, kIconSize).Tinted(look.text);
  if (!iconOnly) {
    // LabelOf finds the text by this name, so the two have to change together.
    NewText(row, "Label", std::move(label),
            {.size = kLabelSize,
             .typeface = Typeface::kBold,
             .color = look.text,
             .capitals = emphasis == Emphasis::kPrimary,
             .tracking = 0.03f});
  }
  row.Height(kControlHeight);
  if (iconOnly) row.Width(kControlHeight);
  // Replaces what the row chose for itself. Without a label the width stays at kControlHeight,
  // which makes a square; with one it fits the contents, unless the anchors already stretch it
  // across a column.
  node.Get<engine::LineLayout>()->fitsWidth =
      !iconOnly &&
      node.Get<engine::Widget>()->AnchorMin().x == node.Get<engine::Widget>()->AnchorMax().x;
  return {Ref<engine::Button>(button), node};
}

Piece<engine::Button> Tile(Parent parent, std::string name) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), {240, 160});
  Node& node = widget->node();
  Shade(*AddSurface(node, kRaised, kRadius + 2), 0.3f);
  const auto button = node.Add<SoundingButton>();
  return {Ref<engine::Button>(button), node};
}

Piece<Node> Highlight(Parent parent, std::string name) {
  const Ref<engine::Widget> frame = NewFilling(Over(parent).Itself(), std::move(name));
  // Negative margins push the frame 3 units beyond the parent on each side, as much as the outline
  // is thick.
  frame->Stretch(-3, -3, -3, -3);
  const Ref<engine::Image> line = AddSurface(frame->node(), kAccent, kRadius + 4, false);
  line->outline = 3;
  return Place(frame->node());
}

Piece<Node> LockVeil(Parent parent, std::string name) {
  const Ref<engine::Widget> veil = NewFilling(Over(parent).Itself(), std::move(name));
  // The same corner radius as Tile uses, so the veil covers a tile without showing past its
  // corners.
  AddSurface(veil->node(), kNight.WithAlpha(0.62f), kRadius + 2, false);
  Symbol(veil->node(), "Padlock", Icon::kLock, 40).Tinted(kText.WithAlpha(0.9f));
  return Place(veil->node());
}

// Null when no descendant has that name, as with an icon button, so callers have to check.
Ref<engine::Text> LabelOf(Parent control) {
  const Ref<Node> label = Over(control).Itself()->FindDescendant("Label");
  return label ? label->Get<engine::Text>() : nullptr;
}

}  // namespace ui
