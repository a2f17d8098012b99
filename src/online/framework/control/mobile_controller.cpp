/*
 * Shows the touch controls while a character is played on a mobile device, and feeds the virtual
 * axes and buttons to its FPSController each frame. The button handlers look the controller up
 * anew through LocalController, which may give none, while the map and inventory buttons go to the
 * HUD. Auto-run crosses both paths: the toggle sets `verticalAxis`, and OnFrame switches the
 * toggle off once the controller has cleared it.
 */
#include "online/framework/control/mobile_controller.h"

#include "engine/input/input.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/control/player_input_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

using namespace engine;

void MobileController::OnFrame() {
  // The keys and mouse drive the character on a desktop: these controls would hold it still.
  const bool hasCharacter =
      Corvo::IsMobile && Corvo::playerManager && Corvo::playerManager->PlayingCharacter;
  SetVisible(hasCharacter);
  if (!hasCharacter) return;
  const Ref<FPSController> control =
      Corvo::playerManager->PlayingCharacter->node().Get<FPSController>();
  if (!control) return;
  // Lets TakesInput pass without a held cursor; otherwise the controller would not apply look and
  // zoom.
  MouseLock::IsMobileControl = true;
  control->MoveCommand(Vec3(VirtualInput::Axis("Horizontal"), 0, VirtualInput::Axis("Vertical")),
                       VirtualInput::IsButtonHeld("Jump"));
  control->Aim(Vec2(VirtualInput::Axis("Touch X") * AimSensitivity,
                    VirtualInput::Axis("Touch Y") * AimSensitivity));
  control->Trigger1(VirtualInput::IsButtonHeld("Touch Fire1"));
  control->Checking();
  // Comes after MoveCommand, which clears `verticalAxis` when the stick is let go after a run, so
  // the toggle follows in the same frame.
  if (control->verticalAxis == 0 && RunToggle && RunToggle->IsOn()) RunToggle->SetOn(false);
}

void MobileController::Interactive() {
  if (const Ref<FPSController> control = PlayerInputController::LocalController()) {
    control->OutVehicle();
  }
  // Hidden whatever OutVehicle returned, until ShowOutPlaneButton brings it back.
  if (OutPlaneButton) OutPlaneButton->SetActive(false);
}

void MobileController::ShowOutPlaneButton() {
  if (OutPlaneButton) OutPlaneButton->SetActive(true);
}

void MobileController::Reload() {
  if (const Ref<FPSController> control = PlayerInputController::LocalController()) {
    control->Reload();
  }
}

void MobileController::Zoom() {
  const Ref<FPSController> control = PlayerInputController::LocalController();
  // Calls the item directly, so no release follows the tap.
  if (const Ref<FPSItemEquipment> item = control ? control->FPSItem() : nullptr) item->Trigger2();
}

void MobileController::Sit() {
  if (const Ref<FPSController> control = PlayerInputController::LocalController()) control->Sit();
}

void MobileController::SwithView(Ref<Button>) {
  if (const Ref<FPSController> control = PlayerInputController::LocalController()) {
    control->SwithView();
  }
}

void MobileController::SwithSideView() {
  if (const Ref<FPSController> control = PlayerInputController::LocalController()) {
    control->SwithSideView();
  }
}

void MobileController::OpenMap() {
  if (Corvo::Hud) Corvo::Hud->TogglePanelByName("Map");
}

void MobileController::OpenInventory() {
  if (Corvo::Hud) Corvo::Hud->TogglePanelByName("Inventory");
}

void MobileController::RunBtnToggle(Ref<Toggle> toggle) {
  const Ref<FPSController> control = PlayerInputController::LocalController();
  // This only arms auto-run: MoveCommand starts it once the stick leaves the dead zone.
  if (control && toggle) control->verticalAxis = toggle->IsOn() ? 1 : 0;
}

void MobileController::SetVisible(bool visible) {
  for (const Ref<Node>& each : controls) {
    // OnFrame calls this every frame, so only nodes whose state differs are touched.
    if (each && each->IsActiveSelf() != visible) each->SetActive(visible);
  }
}

}  // namespace online
