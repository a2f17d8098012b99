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

constexpr float kSideButton = 52;  ///< Of the column of page and view buttons.
constexpr float kSideTop = 120;    ///< Units from the top to the first of them, under the bars.

Ref<Node> AddTouchControls(Ref<Node> parent, Ref<MobileController> controller) {
  const Ref<Node> canvas = ui::Group(parent, "MobileController");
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
      ui::Toggle(canvas, "RunBtnToggle", "Run").At(ui::kBottomLeft, {120, 248});
  run->onChanged.Add([controller, run](bool) { controller->RunBtnToggle(run); });
  controller->RunToggle = run;
  ui::HudButton(canvas, "Sit", ui::Icon::kDown)
      .At(ui::kBottomRight, {176, 48})
      .OnClick(controller, &MobileController::Sit);
  // Shown by the rules once the plane flies: out of it, then the parachute.
  controller->OutPlaneButton = ui::HudButton(canvas, "Interactive", ui::Icon::kParachute, 104)
                                   .At(ui::kBottomRight, {336, 160})
                                   .OnClick(controller, &MobileController::Interactive)
                                   .Hidden();
  // Picks up what the player looks at, or opens the box.
  ui::HudButton(canvas, "Action", ui::Icon::kHand).At(ui::kBottomRight, {336, 56}).OnClick([] {
    if (const Ref<::online::FPSController> control =
            ::online::PlayerInputController::LocalController()) {
      control->Interactive();
    }
  });
  // The pages and the views, down the left edge between the bars and the stick.
  const std::pair<const char*, ui::Icon> side[] = {
      {"OpenInventory", ui::Icon::kBackpack},  {"OpenMap", ui::Icon::kMap},
      {"OnPauseBtnClicked", ui::Icon::kPause}, {"SwithSideView", ui::Icon::kSwap},
      {"SwithView", ui::Icon::kEye},           {"Reload", ui::Icon::kReload}};
  const std::function<void()> actions[] = {Bind(controller, &MobileController::OpenInventory),
                                           Bind(controller, &MobileController::OpenMap),
                                           [] {
                                             if (::online::Corvo::Hud)
                                               ::online::Corvo::Hud->OnPauseBtnClicked();
                                           },
                                           Bind(controller, &MobileController::SwithSideView),
                                           [controller] {
                                             if (controller) controller->SwithView(nullptr);
                                           },
                                           Bind(controller, &MobileController::Reload)};
  for (std::size_t i = 0; i < std::size(side); ++i) {
    const float down = kSideTop + i * (kSideButton + ui::kGap);
    ui::HudButton(canvas, side[i].first, side[i].second, kSideButton)
        .At(ui::kTopLeft, {24, down})
        .OnClick(actions[i]);
  }
  return canvas;
}

}  // namespace

void AddPlayerControls(Ref<Node> managers, Ref<Node> canvas, ::online::PlayerHUDCanvas* hud) {
  // Managers that outlive a scene load keep their controls; the new screen's buttons are theirs.
  Ref<MobileController> touch = FindFirst<MobileController>();
  if (!touch) {
    managers->Add<::online::PlayerInputController>();
    touch = managers->Add<MobileController>();
  }
  if (!Input::IsTouchDevice()) return;
  const Ref<Node> controls = AddTouchControls(canvas, touch);
  if (hud) {
    hud->MobileController = controls;
  } else {
    touch->controls = {controls};
  }
}

}  // namespace content::online
