/*
 * Sets up the local player's input and, on a touch screen, builds the on-screen controls.
 * `AddPlayerControls` finds or makes the controllers, then hands the touch one to
 * `AddTouchControls`, which fills the canvas. Jump and fire go through virtual buttons that hear
 * both press and release, while the other buttons act on a click. The touch controller keeps
 * references to the run toggle, the parachute button and the canvas, so each new screen has to set
 * them again.
 */
#include "content/online/player/player_controls.h"

#include "content/art/theme/theme.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/control/player_input_controller.h"
#include "online/framework/control/touch_controls.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"

namespace content::online {

using namespace engine;
using ::online::MobileController;

namespace {

void AddTouchControls(Ref<Node> canvas, Ref<MobileController> controller) {
  ui::LookArea(canvas).Fill().Frame()->Add<::online::VirtualLookPad>();
  const ui::StickParts stick = ui::Stick(canvas, "Stick");
  stick.base.Frame()->Add<::online::VirtualStick>()->knob = stick.knob.Widget();
  const Ref<::online::VirtualButton> jump = canvas->Add<::online::VirtualButton>();
  ui::HudButton(canvas, "Jump", ui::Icon::kJump, 104)
      .At(ui::kBottomRight, {48, 56})
      .OnPress(jump, &::online::VirtualButton::Press)
      .OnRelease(jump, &::online::VirtualButton::Release);
  const Ref<::online::VirtualButton> fire = canvas->Add<::online::VirtualButton>();
  fire->button = "Touch Fire1";
  ui::HudButton(canvas, "Fire", ui::Icon::kBullet, 120)
      .At(ui::kBottomRight, {200, 160})
      .OnPress(fire, &::online::VirtualButton::Press)
      .OnRelease(fire, &::online::VirtualButton::Release);
  ui::HudButton(canvas, "Zoom", ui::Icon::kAim)
      .At(ui::kBottomRight, {72, 232})
      .OnClick(controller, &MobileController::Zoom);
  // Runs ahead with the stick let go, until the stick is pulled back.
  const Ref<engine::Toggle> run =
      ui::Toggle(canvas, "RunBtnToggle", "Run").At(ui::kBottomLeft, {56, 248});
  // The handler drops the new value and passes the toggle itself, since that is what
  // `RunBtnToggle` takes.
  run->onChanged.Add([controller, run](bool) { controller->RunBtnToggle(run); });
  controller->RunToggle = run;
  ui::HudButton(canvas, "Sit", ui::Icon::kDown)
      .At(ui::kBottomRight, {176, 48})
      .OnClick(controller, &MobileController::Sit);
  // Shown by the rules once the plane flies: out of it, then the parachute.
  controller->OutPlaneButton = ui::HudButton(canvas, "Interactive", ui::Icon::kParachute, 104)
                                   .At(ui::kBottomRight, {48, 176})
                                   .OnClick(controller, &MobileController::Interactive)
                                   .Hidden();
  // Picks up what the player looks at, or opens the box.
  ui::HudButton(canvas, "Action", ui::Icon::kHand).At(ui::kBottomRight, {176, 144}).OnClick([] {
    // Looked up at each click, not when the button is built: the character may come later or be
    // replaced, and with none the click does nothing.
    if (const Ref<::online::FPSController> control =
            ::online::PlayerInputController::LocalController()) {
      control->Interactive();
    }
  });
  const Ref<Node> pages = ui::Column(canvas, "Pages", ui::kGap).At(ui::kLeft, {24, 40});
  ui::HudButton(pages, "OpenInventory", ui::Icon::kBackpack, 64)
      .OnClick(controller, &MobileController::OpenInventory);
  ui::HudButton(pages, "OpenMap", ui::Icon::kMap, 64)
      .OnClick(controller, &MobileController::OpenMap);
  ui::HudButton(pages, "OnPauseBtnClicked", ui::Icon::kPause, 64).OnClick([] {
    // The HUD is read at the click too; while it is null, the button does nothing.
    if (::online::Corvo::Hud) ::online::Corvo::Hud->OnPauseBtnClicked();
  });
  const Ref<Node> views = ui::Column(canvas, "Views", ui::kGap).At(ui::kRight, {24, 40});
  ui::HudButton(views, "SwithSideView", ui::Icon::kSwap)
      .OnClick(controller, &MobileController::SwithSideView);
  ui::HudButton(views, "SwithView", ui::Icon::kEye).OnClick([controller] {
    controller->SwithView(nullptr);
  });
  ui::HudButton(views, "Reload", ui::Icon::kReload).OnClick(controller, &MobileController::Reload);
  // Replaces the list instead of adding to it, so a controller that outlived the last scene lets
  // go of that scene's canvas.
  controller->controls = {canvas};
}

}  // namespace

void AddPlayerControls(Ref<Node> managers, Ref<Node> canvas) {
  // Managers that outlive a scene load keep their controls; the new screen's buttons are theirs.
  Ref<MobileController> touch = FindFirst<MobileController>();
  // The two controllers are added as a pair, so finding the touch one stands for both and no
  // second pair is made.
  if (!touch) {
    managers->Add<::online::PlayerInputController>();
    touch = managers->Add<MobileController>();
  }
  // The touch controller exists on every device, but the widgets are built for a touch screen
  // only.
  if (Input::IsTouchDevice()) AddTouchControls(canvas, touch);
}

}  // namespace content::online
