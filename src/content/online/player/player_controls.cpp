#include "content/online/player/player_controls.h"

#include "content/art/theme/theme.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/control/player_input_controller.h"
#include "online/framework/control/touch_controls.h"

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
  run->onChanged.Add([controller, run](bool) { controller->RunBtnToggle(run); });
  controller->RunToggle = run;
  ui::HudButton(canvas, "Sit", ui::Icon::kDown)
      .At(ui::kBottomRight, {176, 48})
      .OnClick(controller, &MobileController::Sit);
  const Ref<Node> views = ui::Row(canvas, "Views").At(ui::kTopRight, {40, 40});
  ui::HudButton(views, "SwithSideView", ui::Icon::kSwap)
      .OnClick(controller, &MobileController::SwithSideView);
  ui::HudButton(views, "SwithView", ui::Icon::kEye).OnClick([controller] {
    controller->SwithView(nullptr);
  });
  ui::HudButton(views, "Reload", ui::Icon::kReload).OnClick(controller, &MobileController::Reload);
  controller->controls = {canvas};
}

}  // namespace

void AddPlayerControls(Ref<Node> managers, Ref<Node> canvas) {
  // Managers that outlive a scene load keep their controls; the new screen's buttons are theirs.
  Ref<MobileController> touch = FindFirst<MobileController>();
  if (!touch) {
    managers->Add<::online::PlayerInputController>();
    touch = managers->Add<MobileController>();
  }
  if (Input::IsTouchDevice()) AddTouchControls(canvas, touch);
}

}  // namespace content::online
