/*
 * Runs a grade banner that fills, plays and times itself out whenever it is enabled, and a welcome
 * page that leads on to the home page or out of the application.
 */
#include "online/frontend/grade_up_panel.h"

#include "engine/input/input.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/frontend/main_menu_manager.h"
#include "services/ads/native_class.h"

namespace online {

void GradeUpPanel::OnEnable() {
  if (GradeLabel && Corvo::dataManager) {
    GradeLabel->text = std::to_string(Corvo::dataManager->playerInfo().Grade);
  }
  if (animator) animator->SetTrigger("Show");
  CallAfter(kShownSeconds, &GradeUpPanel::HidePanel);
}

void GradeUpPanel::HidePanel() { node().SetActive(false); }

void WelcomePanel::EnterHomePage(const std::string& panelName) {
  if (!Corvo::gameManager) return;
  // Set before the page opens, because HomePage::OnEnable shows an ad for the location it finds.
  // MainMenuManager::OnStart also skips the welcome page once a location is set.
  Corvo::gameManager->Location = services::BannerLocation::MainBanner;
  if (MainMenuManager::menu) MainMenuManager::menu->OpenPanelByName(panelName);
}

void WelcomePanel::OnFrame() {
  if (engine::Input::TakeBack()) services::NativeClass::GameExit();
}

}  // namespace online
