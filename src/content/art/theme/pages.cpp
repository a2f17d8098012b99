/*
 * Assembles whole screens out of a covering node, surfaces, rows and labels. Page and Dialog
 * attach a Holder that records the title, the slot for the back button and the node that takes
 * later children. Other code can then add to a page through the ordinary Parent route and land in
 * its content area. TitleBar, TitleOf and BackButton read the same Holder back, going through Over
 * to reach the page itself. Toast stands apart: it makes a canvas of its own and destroys it when
 * its fade out ends.
 */
#include "content/art/theme/pages.h"

#include "content/art/theme/assembly.h"
#include "content/art/theme/buttons.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/labels.h"
#include "content/art/theme/motion.h"
#include "engine/animation/tween.h"

namespace ui {
namespace {

constexpr float kDialogPadding = 32;
constexpr float kBackSize = 48;
constexpr int kToastCanvasOrder = 1000;

/// A node that fills the parent and catches every pointer, optionally darkening what is behind.
Ref<Node> Cover(Parent parent, std::string name, float dim) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  // Keeps a layout on the parent from lining the cover up with the other children.
  widget->followsLayout = false;
  // The surface is added even when `dim` is 0. It is then invisible, but it is what catches the
  // pointers.
  AddSurface(widget->node(), kNight.WithAlpha(dim), 0);
  return widget->node();
}

}  // namespace

Piece<Node> Screen(Parent parent, std::string name) {
  const Ref<Node> screen = Cover(parent, std::move(name), 0);
  return Place(screen);
}

Piece<Node> Page(Parent parent, std::string name, std::string title, float dim) {
  const Ref<Node> page = Cover(parent, std::move(name), dim);
  // Until `content` is set near the end, the page itself stands in as its own content.
  const auto holder = page->Add<Holder>();

  const Ref<engine::Widget> scrim = engine::AddWidget(page, "TitleScrim");
  scrim->Place(kTop, {}, {0, kTitleBarHeight + 40});
  // Placing sets the height, and these anchors then stretch the strip along the whole top edge.
  // The width of 0 given above now means no difference from the parent's width.
  scrim->SetAnchors({0, 1}, {1, 1});
  const Ref<engine::Image> shade = AddSurface(scrim->node(), kNight.WithAlpha(0.7f), 0, false);
  // The shade is darkest at the top and clears downward, so the title stays readable without a
  // hard line under the bar.
  shade->fadeDirection = {0, -1};
  shade->fadeTint = kClear;

  const Ref<engine::Widget> bar = engine::AddWidget(page, "TitleBar");
  bar->Place(kTop, {}, {0, kTitleBarHeight});
  bar->SetAnchors({0, 1}, {1, 1});
  // The width is relative to the parent here, so minus two margins leaves one margin free at each
  // side.
  bar->SetSizeDelta({-2 * kPageMargin, kTitleBarHeight});
  const auto line =
      bar->node().Add<engine::LineLayout>(engine::LineLayout::Direction::kRow, kWideGap);
  line->across = Align::kCentre;

  // An empty slot made before the title holds the place to its left, where BackButton puts its
  // button later.
  const Piece<Node> back = Row(bar->node(), "BackSlot", 0);
  holder->backSlot = back.Frame();
  holder->title = Title(bar->node(), "Title", std::move(title));
  holder->title->horizontal = Align::kStart;
  Spacer(bar->node());
  holder->titleBar = Row(bar->node(), "TitleTools", kWideGap);
  const Ref<engine::Widget> accent = engine::AddWidget(bar->node(), "Rule");
  // The short accent line belongs to the bar but mustn't take a place in its row, or it would push
  // the title tools along.
  accent->followsLayout = false;
  accent->Place(kBottomLeft, {0, 6}, {56, 4});
  AddSurface(accent->node(), kAccent, kInfinity, false);

  const Ref<engine::Widget> area = engine::AddWidget(page, "Content");
  area->Stretch(kPageMargin, kPageMargin, kPageMargin, kTitleBarHeight + kGap);
  // From here on, children given to this page go into the area under the bar.
  holder->content = area->node();
  return Place(page);
}

Ref<Node> TitleBar(Parent page) {
  const auto holder = Over(page).Itself()->Get<Holder>();
  // A dialog has a Holder but no title bar, so for it, as for a plain screen, the result is the
  // node itself.
  return holder && holder->titleBar ? holder->titleBar : Over(page).Itself();
}

Piece<Node> Dialog(Parent parent, std::string name, std::string title, float width) {
  const Ref<Node> screen = Cover(parent, std::move(name), 0.62f);
  const auto holder = screen->Add<Holder>();
  holder->isDialog = true;
  const Piece<Node> panel =
      Column(screen, "Panel", kWideGap).Padded(kDialogPadding, kDialogPadding);
  // Only the width is fixed. The column goes on fitting its height to what is put in it.
  panel.Width(width).At(kCentre);
  Shade(*AddSurface(*panel.Frame(), kPanel.WithAlpha(0.96f), kRadius + 6), 0.1f);
  const Ref<engine::Widget> rim = NewFilling(panel.Frame(), "Rim");
  AddSurface(rim->node(), kHairline, kRadius + 6, false)->outline = 1;
  if (!title.empty()) {
    // The title keeps clear of the close button in the corner.
    const Piece<Node> line = Row(panel, "TitleLine", 0);
    holder->title = Title(line, "Title", std::move(title)).TextSize(kTitleSize - 6).Grow();
    holder->title->horizontal = Align::kStart;
    Spacer(line, kBackSize);
  }
  const Ref<engine::Widget> corner = engine::AddWidget(panel.Frame(), "BackSlot");
  corner->followsLayout = false;
  corner->Place(kTopRight, {-10, -10}, Vec2(kBackSize));
  holder->backSlot = corner->node();
  // The panel is the content, so later children join the column under the title line.
  holder->content = panel.Frame();
  // The motion goes on the covering node, so the darkening fades in together with the panel.
  PopIn(screen);
  return Place(screen);
}

Ref<engine::Text> TitleOf(Parent page) {
  const auto holder = Over(page).Itself()->Get<Holder>();
  // The result is null for a node without a Holder and for a dialog made with an empty title, so
  // callers must test it.
  return holder ? holder->title : nullptr;
}

Piece<engine::Button> BackButton(Parent page, std::string name) {
  const auto holder = Over(page).Itself()->Get<Holder>();
  const Ref<Node> slot = holder && holder->backSlot ? holder->backSlot : Over(page).Itself();
  const bool isDialog = holder && holder->isDialog;
  Piece<engine::Button> back =
      StyledButton(Over(slot), std::move(name), {}, isDialog ? Icon::kClose : Icon::kBack,
                   isDialog ? Emphasis::kQuiet : Emphasis::kNormal);
  back.Size(kBackSize, kBackSize);
  // A page's slot is a row, which positions the button. A dialog's slot is a bare widget with no
  // layout, so the button is centred in it by hand.
  if (isDialog) back.Frame()->Get<engine::Widget>()->Place(kCentre, {}, Vec2(kBackSize));
  return back.HiddenKey(Key::kEscape);
}

void Toast(std::string text, float seconds) {
  const Ref<Node> canvas = Canvas("Toast", kToastCanvasOrder);
  const auto group = canvas->Add<engine::CanvasGroup>();
  // A toast lies over everything, so it has to let clicks through to the controls under it.
  group->blocksPointers = false;
  group->interactable = false;
  const Piece<Node> chip = Row(canvas, "ToastChip", kGap).Padded(28, 14).At(kBottom, {0, 120});
  Shade(*AddSurface(*chip.Frame(), kPanel, kInfinity, false), 0.15f);
  Symbol(chip, "ToastIcon", Icon::kInfo, 24).Tinted(kAccent);
  NewText(chip, "ToastText", std::move(text), {.typeface = engine::Typeface::kBold});
  // Each fade takes at most a quarter of the time, so the two can't overlap. A toast of 2.5
  // seconds fades for 0.35, and one of 1 second for 0.25.
  const float fade = std::min(0.35f, seconds / 4);
  const auto apply = [group](float alpha) {
    if (group) group->alpha = alpha;
  };
  engine::TweenValue(canvas, 0, 1, fade, apply, {.useRealTime = true});
  // The delay makes the fade out end just at `seconds`: for 2.5 it starts at 2.15. The canvas is
  // destroyed on completion, and the chip goes with it.
  engine::TweenValue(canvas, 1, 0, fade, apply,
                     {.delay = seconds - fade, .useRealTime = true, .onComplete = [canvas] {
                        canvas->Destroy();
                      }});
}

}  // namespace ui
