#include "online/framework/control/player_input_controller.h"

#include "engine/input/input.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

namespace {

/// The pages of the match view that the back key shuts before it would pause the match.
constexpr std::string_view kPagesClosedByBack[] = {"Inventory", PlayerHUDCanvas::kTradePage,
                                                   "Craft", "Map", "Scoreboard"};

/// Shuts the open pages of that list; false when none was open.
bool CloseOpenPages(PlayerHUDCanvas& hud) {
  bool closed = false;
  for (const std::string_view page : kPagesClosedByBack) {
    if (!hud.IsPanelOpened(std::string(page))) continue;
    hud.ClosePanelByName(std::string(page));
    closed = true;
  }
  return closed;
}

}  // namespace

Ref<FPSController> PlayerInputController::LocalController() {
  if (!Corvo::playerManager) return nullptr;
  const Ref<CharacterSystem> character = Corvo::playerManager->PlayingCharacter;
  if (!character || !character->IsMine) return nullptr;
  return character->node().Get<FPSController>();
}

void PlayerInputController::TogglePage(std::string_view page) const {
  // Nothing takes the place of the end screen.
  if (Corvo::Hud && !Corvo::Hud->IsPanelOpened("GameOverPanel")) {
    Corvo::Hud->TogglePanelByName(std::string(page));
  }
}

void PlayerInputController::OnFrame() {
  if (Corvo::IsMobile) return;
  const bool playing = Corvo::gameManager && Corvo::gameManager->IsPlaying;
  if (playing && Corvo::Hud && Input::WasPressed(Key::kEscape) && Input::TakeBack()) {
    if (Corvo::Hud->IsPanelOpened("InGameMenu")) {
      Corvo::Hud->ClosePanelByName("InGameMenu");
    } else if (!Corvo::Hud->IsPanelOpened("GameOverPanel") &&  // The end screen stays.
               !CloseOpenPages(*Corvo::Hud)) {
      Corvo::Hud->OnPauseBtnClicked();
    }
  }
  if (playing && Input::WasPressed(Key::kN)) TogglePage("Scoreboard");

  const Ref<FPSController> control = LocalController();
  if (!control) return;
  control->MoveCommand(Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")),
                       Input::IsButtonHeld("Jump"));
  if (Input::WasPressed(Key::kC)) control->Sit();
  // One press does one thing: leaving a seat or opening the parachute takes the press, so that
  // the look that goes with it picks nothing up, opens no box and takes no seat again.
  const bool pressedOut = Input::WasPressed(Key::kF) && control->OutVehicle();
  control->Sprint(Input::IsHeld(Key::kLeftShift));
  if (MouseLock::MouseLocked()) {
    control->Aim(Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")));
    control->Trigger1(Input::IsButtonHeld("Fire1"));
    control->Trigger2(Input::WasButtonPressed("Fire2"));
  }
  if (Input::WasPressed(Key::kV)) control->SwithView();
  if (Input::WasPressed(Key::kB)) control->SwithSideView();
  if (Input::WasPressed(Key::kR)) control->Reload();
  if (Input::WasPressed(Key::kF) && !pressedOut) control->Interactive();
  if (Input::WasPressed(Key::kTab)) TogglePage("Inventory");
  if (Input::WasPressed(Key::kE)) TogglePage("Craft");
  if (Input::WasPressed(Key::kM)) TogglePage("Map");
  control->Checking();
}

}  // namespace online
