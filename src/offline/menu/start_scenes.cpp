/*
 * Moves the application from its start-up to the chooser and from there into one of two games,
 * each step being a scene load, and separately turns full screen on once per installation.
 */
#include "offline/menu/start_scenes.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_loader.h"
#include "offline/menu/upgradepage.h"

namespace offline::menu {

void Loading::OnStart() {
  // The first scene after the services' own, so that no coins they pay later are lost.
  Upgradepage::ConnectRewards();
  engine::LoadScene("ChooseScene");
}

void ChooseManager::EnterHarro() { engine::LoadScene(kOfflineMenu); }

void ChooseManager::EnterVesk() {
  if (!engine::HasScene(kOnlineMenu)) {
    engine::LogWarning("The online game is not in this build; the chooser stays.");
    return;
  }
  engine::LoadScene(kOnlineMenu);
}

void FullScreenController::OnCreate() {
  if (engine::Preferences::GetInt(kForcedKey) != 0) return;
  engine::Screen::fullScreen = false;
  CallAfter(1, &FullScreenController::ShowFullScreen);
}

void FullScreenController::ShowFullScreen() {
  engine::Screen::fullScreen = true;
  // Stored only after full screen was set, so a run that ends within the first second tries again
  // at the next start.
  engine::Preferences::SetInt(kForcedKey, 1);
}

}  // namespace offline::menu
