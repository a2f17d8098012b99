/*
 * Builds the range's HUD under one canvas and hands back references to the nodes that are shown
 * and hidden later. The canvas comes first, because the crosshair, the dot sight, the ammunition
 * corner and the help all become its children, and it is switched off last. The `offline::arms`
 * components get their references and the starting count here.
 */
#include "content/offline/arms/arms_hud.h"

#include "content/art/theme/theme.h"
#include "offline/arms/collimator.h"
#include "offline/arms/controls_info.h"
#include "offline/arms/grenade_slot.h"

namespace content {

namespace {

using engine::Key;

// One row of the help card. Several keys can share a text, as W, A, S and D do for walking.
struct HelpLine {
  List<Key> keys;
  const char* text;
};

const HelpLine kHelp[] = {
    {{Key::kW, Key::kA, Key::kS, Key::kD}, "Walk"},
    {{Key::kLeftShift}, "Run"},
    {{Key::kC}, "Crouch"},
    {{Key::kSpace}, "Jump"},
    {{Key::kMouseLeft}, "Fire"},
    {{Key::kMouseRight}, "Aim"},
    {{Key::kR}, "Reload"},
    {{Key::kX}, "Single shots (carbine)"},
    {{Key::kG}, "Throw a grenade"},
    {{Key::kLeftAlt}, "Strike"},
    {{Key::k1, Key::k2, Key::k3, Key::k4}, "Weapons, or the wheel"},
    {{Key::k0}, "Bare hands"},
    {{Key::kTab}, "Hide or show this help"},
};

void AddHelp(Ref<Node> canvas) {
  const auto help = ui::Card(canvas, "Controls", ui::kGap).At(ui::kTopLeft, {24, 24});
  ui::Heading(help, "ControlsTitle", "Firing range");
  for (const HelpLine& line : kHelp) ui::KeyHint(help, line.keys, line.text);
  const auto hint = ui::HudLabel(canvas, "TabHint", "Press Tab to hide the controls", 20);
  hint.At(ui::kBottom, {0, 24});
  const auto info = canvas->Add<offline::arms::ControlsInfo>();
  info->Text01 = help;
  info->Text02 = hint;
}

/// Behind the numbers that the weapon and the grenade counter draw at the lower left.
void AddAmmoCorner(ArmsHud& hud, int grenades) {
  // Insets count from the lower left corner, so the panel covers 8 to 158 across and 8 to 112 up.
  // The icons, placed from the same corner, have to stay within that: the one at {108, 16} ends at
  // 132 across and 40 up.
  ui::Panel(hud.canvas, "AmmoCorner").Size(150, 104).At(ui::kBottomLeft, {8, 8});
  ui::Symbol(hud.canvas, "GrenadeIcon", ui::Icon::kGrenade, 24).At(ui::kBottomLeft, {16, 72});
  hud.primaryIcon =
      ui::Symbol(hud.canvas, "PrimaryFireIcon", ui::Icon::kAmmo, 24).At(ui::kBottomLeft, {108, 16});
  // Takes the very place of the primary icon, so it starts hidden and only one of the two should
  // show at a time.
  hud.alternateIcon = ui::Symbol(hud.canvas, "SingleShotIcon", ui::Icon::kBullet, 24)
                          .At(ui::kBottomLeft, {108, 16})
                          .Hidden();
  hud.grenadeSlot = hud.canvas->AddChild("GrenadeSlot");
  hud.grenadeSlot->Add<offline::arms::GrenadeSlot>()->grenadeQuantity = grenades;
}

}  // namespace

ArmsHud BuildArmsHud(int grenades) {
  ArmsHud hud{.canvas = ui::Canvas("ArmsHud")};
  hud.crosshair = ui::Crosshair(hud.canvas, "Crosshair").Hidden();
  const auto dot = ui::Crosshair(hud.canvas, "DotSight", ui::Reticle::kDot).Tinted(ui::kDanger);
  dot->node().Add<offline::arms::Collimator>();
  hud.dotSight = dot;
  AddAmmoCorner(hud, grenades);
  AddHelp(hud.canvas);
  hud.canvas->SetActive(false);  // Until the player's view switches it on.
  return hud;
}

}  // namespace content
