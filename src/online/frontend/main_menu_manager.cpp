/*
 * Serves as the hub of the front end: it opens pages, holds the chosen map and starts or joins
 * games. OnStart resets what a match may have left behind, restores the stored map and opens the
 * first page. The ways into a game pass through EnterGame, which applies the character and then
 * calls the network with the map that LevelSelected last accepted.
 */
#include "online/frontend/main_menu_manager.h"

#include "engine/net/network.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/core/preference_keys.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/frontend/character_creator.h"

namespace online {

void MainMenuManager::OnCreate() {
  // Set here as well as in OnStart, so that code running between the two can already reach the
  // menu through the static reference.
  menu = this;
  current = this;
}

void MainMenuManager::OnStart() {
  if (Corvo::gameManager) Corvo::gameManager->IsPlaying = false;
  if (Corvo::Hud) Corvo::Hud->ResetAllHud();
  menu = this;
  current = this;
  MouseLock::MouseLocked(false);  // Back from a match, the pointer is the player's again.
  if (!characterCreator) characterCreator = engine::FindFirst<CharacterCreatorCanvas>();
  // The stored map is the one hosted, and it sets the bots.
  LevelSelected(engine::Preferences::GetInt(Common::ST_StartScene, 0));
  // WelcomePanel::EnterHomePage sets a location, so coming back to the menu goes straight to
  // "Home" while the game manager keeps it.
  const bool welcomed =
      Corvo::gameManager && Corvo::gameManager->Location != services::BannerLocation::LocationNone;
  OpenPanelByName(welcomed ? "Home" : "Welcome");
}

void MainMenuManager::LevelSelected(int index) {
  const LevelPreset* level = Corvo::levelManager ? Corvo::levelManager->GetLevel(index) : nullptr;
  // An index without a map changes nothing: the earlier map, the stored choice and the bot numbers
  // all stay.
  if (!level) return;
  SceneStart = index;
  // HomePage::ShowLevel and the map page read this key, so the choice outlasts this menu.
  engine::Preferences::SetInt(Common::ST_StartScene, index);
  if (!Corvo::gameManager) return;
  Debuger::Log(std::to_string(level->maxCount - 1));
  // One seat is the host's: a map for 10 players gets 9 bots.
  Corvo::gameManager->BotNumber = level->maxCount - 1;
  // The lobby's field may ask for as many as the map seats beside the host, not a fixed count.
  Corvo::gameManager->BotMax = level->maxCount - 1;
}

void MainMenuManager::EnterGame(CorvoGameType type) {
  StartType = type;
  // Applied before any network call, so that the game is entered with the current character.
  if (characterCreator) characterCreator->SetCharacter();
  GameNetwork* network = Corvo::gameNetwork.Get();
  // Without a network the start type and the character are still set, but no game begins.
  if (!network) return;
  switch (type) {
    case CorvoGameType::Connect:
      Debuger::Log("Menu select > Connect Game");
      return network->JoinGame();
    case CorvoGameType::HostOnline:
      Debuger::Log("Menu select > Host Game Online");
      network->HostGame(SceneStart, true);
      return;
    case CorvoGameType::HostLan:
      Debuger::Log("Menu select > Host Game");
      network->HostGame(SceneStart, false);
      return;
    case CorvoGameType::Single:
      Debuger::Log("Menu select > Single Game");
      // Only this case passes the third argument and starts the game at once; the other hosting
      // cases return after HostGame.
      network->HostGame(SceneStart, false, true);
      network->StartServerGame();
      return;
  }
}

void MainMenuManager::StartSinglePlayer() {
  const engine::Ref<CharacterManager> characters = Corvo::characterManager;
  if (characters && characters->IsLocked(characters->CharacterIndex)) {
    // A locked character sends the player to the character page instead, before any match request
    // is cancelled.
    return OpenPanelByName("ChangeCharacter");
  }
  if (!Corvo::gameManager) return;
  engine::MatchMaker::CancelRequests();
  EnterGame(CorvoGameType::Single);
}

void MainMenuManager::HostGame() {
  engine::MatchMaker::CancelRequests();
  EnterGame(CorvoGameType::HostLan);
}

void MainMenuManager::HostGameOnline() {
  if (Corvo::gameNetwork) EnterGame(CorvoGameType::HostOnline);
}

void MainMenuManager::ConnectIP() {
  if (!Corvo::gameNetwork) return;
  // Cleared before EnterGame, so that JoinGame runs without a match selected earlier.
  Corvo::gameNetwork->MatchSelected.reset();
  EnterGame(CorvoGameType::Connect);
  // Until the host answers: the lobby or the home page follows.
  if (engine::Network::IsClientActive()) OpenPanelByNameNoPreviousSave("Connecting");
}

void MainMenuManager::FindInternetGame() { OpenPanelByName("FindGame"); }

void MainMenuManager::StopFindGame() { engine::MatchMaker::CancelRequests(); }

void MainMenuManager::ChangeCharacter() { OpenPanelByName("ChangeCharacter"); }

void MainMenuManager::ConnectingDeny() {
  // The attempt is dropped first, so that it does not go on behind the page returned to.
  if (Corvo::gameNetwork) Corvo::gameNetwork->Disconnect();
  OpenPreviousPanel();
}

void MainMenuManager::ExitGame() {
  if (Corvo::gameNetwork) Corvo::gameNetwork->Disconnect();
}

void MainMenuManager::EnterChoose() { engine::LoadScene("ChooseScene"); }

}  // namespace online
