#include "content/offline/ingame/tutorial_overlays.h"

#include "content/art/theme/theme.h"

namespace content {
namespace {

using offline::battle::Tutorialnew;
using ui::Icon;
using ui::Key;

/// A card of hints, each an icon, the keys that stand in for it on a desktop, and what it does.
struct Hint {
  Icon icon;
  List<Key> keys;
  std::string text;
};

void AddHints(ui::Parent parent, const List<Hint>& hints) {
  for (const Hint& hint : hints) {
    const auto row = ui::Row(parent, "Hint", ui::kGap);
    ui::Symbol(row, "Icon", hint.icon, 26).Tinted(ui::kAccent);
    ui::Label(row, "Text", hint.text).Grow();
    if (!hint.keys.empty()) ui::KeyHint(row, hint.keys, "");
  }
}

}  // namespace

Ref<Tutorialnew> BuildTutorialOverlays(const IngameHud& hud) {
  const Ref<Node> root = ui::Group(hud.hints, "Tutorialnew");
  const auto tutorial = root->Add<Tutorialnew>();

  const auto fly = ui::Card(root, "Flycontrolset", ui::kGap).Width(560);
  ui::Heading(fly, "Title", "Sky-dive");
  AddHints(fly, {{Icon::kJump, {Key::kSpace}, "Jump from the helicopter"},
                 {Icon::kArrow, {Key::kW, Key::kS}, "Dive head-first, or flatten to glide"},
                 {Icon::kArrow, {Key::kA, Key::kD}, "Steer left and right"},
                 {Icon::kParachute, {Key::kSpace}, "Open the canopy, or it opens low down"}});
  ui::Place(fly).At(ui::kTopLeft, {24, 96}).Hidden();
  tutorial->Flycontrolset = fly;

  const auto background = ui::Plate(root, "Bgobj", ui::kNight.WithAlpha(0.55f));
  background.Hidden();
  tutorial->Bgobj = background;
  const auto shoot = ui::Dialog(root, "Shootcontrolset", "On the ground");
  ui::Paragraph(shoot, "Goal",
                "Reach the kill target shown at the top left before the enemies get you.");
  AddHints(shoot, {{Icon::kWalk, {Key::kW, Key::kA, Key::kS, Key::kD}, "Move"},
                   {Icon::kAim, {Key::kMouseLeft}, "Fire"},
                   {Icon::kZoom, {Key::kMouseRight}, "Aim"},
                   {Icon::kJump, {Key::kSpace}, "Jump"},
                   {Icon::kCrouch, {Key::kC}, "Crouch"},
                   {Icon::kGrenade, {Key::kG}, "Throw a grenade"},
                   {Icon::kRocket, {Key::kQ}, "Rocket launcher and back"}});
  // Escape closes the card as well: the pause button under it cannot take the key, which would
  // otherwise fall through to the offer to quit the game while the world stands still.
  ui::PrimaryButton(shoot, "Hideshootcontrolset", "Got it", tutorial,
                    &Tutorialnew::Hideshootcontrolset)
      .WithKey(ui::Key::kReturn)
      .HiddenKey(ui::Key::kEscape);
  shoot.Hidden();
  tutorial->Shootcontrolset = shoot;
  return tutorial;
}

}  // namespace content
