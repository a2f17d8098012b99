#include "online/framework/hud/player_hud_canvas.h"

#include "online/framework/character/character_system.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/network/pop_process.h"
#include "online/framework/players/player_manager.h"

namespace online {

void PlayerHUDCanvas::OnCreate() {
  if (!node().IsActive()) return;
  Corvo::Hud = this;
  if (!Pages.empty() && Pages.front()) ClosePanel(Pages.front());
  if (ProcessPopup) ProcessPopup->SetActive(false);
}

void PlayerHUDCanvas::OnFrame() {
  if (!Canvas) return;
  const auto& character = Corvo::playerManager ? Corvo::playerManager->PlayingCharacter
                                               : engine::Ref<CharacterSystem>();
  const bool shows = character && character->IsAlive;
  if (Canvas->IsActiveSelf() != shows) Canvas->SetActive(shows);
  // Every peer's own character, a joiner's too, looks with the mouse once it is in play; the dead
  // and the menus get the pointer back.
  if (shows != controls_) {
    controls_ = shows;
    MouseLock::MouseLocked(shows && !Corvo::IsMobile);  // A touch screen keeps its pointer.
  }
}

void PlayerHUDCanvas::ResetAllHud() { CloseAllPanels(); }

void PlayerHUDCanvas::ShowProcessPopup(bool shown) const {
  if (ProcessPopup && ProcessPopup->IsActiveSelf() != shown) ProcessPopup->SetActive(shown);
}

engine::Ref<PopProcess> PlayerHUDCanvas::Progress() const {
  return ProcessPopup ? ProcessPopup->GetInChildren<PopProcess>() : nullptr;
}

}  // namespace online
