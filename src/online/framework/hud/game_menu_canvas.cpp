/*
 * Both ways out of the menu, resuming and quitting the game, set the time scale back to 1 and
 * close the page through the HUD.
 */
#include "online/framework/hud/game_menu_canvas.h"

#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "services/ads/native_class.h"

namespace online {

// Restores the time scale also when the menu is disabled without either button's method.
void GameMenuCanvas::OnDisable() { engine::Time::SetScale(1); }

void GameMenuCanvas::Resume() {
  services::NativeClass::ShowAd(services::BannerLocation::GameBanner, true);
  engine::Time::SetScale(1);
  MouseLock::MouseLocked(true);
  Hide();
}

void GameMenuCanvas::Disconnect() {
  engine::Time::SetScale(1);
  if (Corvo::gameManager) Corvo::gameManager->QuitGame();
  MouseLock::MouseLocked(false);
  Hide();
}

void GameMenuCanvas::Hide() {
  // Without a HUD the page is left as it is.
  if (Corvo::Hud) Corvo::Hud->ClosePanelByName(std::string(kPage));
}

}  // namespace online
