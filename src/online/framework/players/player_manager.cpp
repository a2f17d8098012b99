/*
 * Builds characters, picks their spawn points and looks after the local player's character while a
 * match runs. InstantiatePlayer serves the spawn requests of GameNetwork. On a playing device,
 * OnFrame finds the character marked IsMine, saves it at intervals while it lives, and after its
 * death either respawns it on a timer or opens the "Lose" panel. PlayingCharacter is the state
 * these steps share, and PlayerConnector reads it too. WatchWithSpectre ends each such frame by
 * switching the spectator camera to match.
 */
#include "online/framework/players/player_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_fly_camera.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/save/player_save.h"

namespace online {

using engine::Ref;

// Keeps the three settings as configured, so that Reset can undo whatever a match changed. Reset
// therefore relies on OnStart having run.
void PlayerManager::OnStart() {
  savePlayerTemp_ = SavePlayer;
  autoRespawntmp_ = AutoRespawn;
  askForRespawntmp_ = AskForRespawn;
}

void PlayerManager::Reset() {
  spectreMode = false;
  SavePlayer = savePlayerTemp_;
  AutoRespawn = autoRespawntmp_;
  AskForRespawn = askForRespawntmp_;
}

// Returns null when there is no character manager, the index is outside the presets or the preset
// has no prefab; callers must check. It only builds the node, and putting it on the network is
// left to the caller.
Ref<engine::Node> PlayerManager::InstantiatePlayer(int playerID, const std::string& userID,
                                                   const std::string& userName,
                                                   const std::string& characterKey,
                                                   int characterIndex, std::uint8_t team,
                                                   int spawner) {
  if (!Corvo::characterManager) return nullptr;
  const auto& presets = Corvo::characterManager->CharacterPresets;
  if (characterIndex < 0 || characterIndex >= presets.Count()) return nullptr;
  const Ref<engine::Node> prefab = presets[characterIndex].CharacterPrefab;
  if (!prefab) return nullptr;
  // Facing the way its spawn point faces, upright: a map turns its players toward the fight.
  const Ref<PlayerSpawner> place = ChooseSpawner(spawner);
  // A scene without spawners places the character at the origin, unrotated.
  const engine::Vec3 position = place ? place->ClearPoint(nullptr) : engine::kZero;
  const engine::Quat facing =
      place ? engine::Euler(0, place->node().EulerAngles().y, 0) : engine::Quat();
  const Ref<engine::Node> made = engine::Instantiate(prefab, position, facing);
  if (const Ref<CharacterSystem> character = made->Get<CharacterSystem>()) {
    // Filled in before the caller passes the node to SetPlayer or Spawn, so the character enters
    // the network with its identity set.
    character->NetID = playerID;
    character->Team = team;
    character->CharacterKey = characterKey;
    character->UserName = userName;
    character->UserID = userID;
  }
  MouseLock::MouseLocked(true);
  return made;
}

engine::Vec3 PlayerManager::FindASpawnPoint(int spawner, const engine::Node* arriving) {
  const Ref<PlayerSpawner> chosen = ChooseSpawner(spawner, arriving);
  return chosen ? chosen->ClearPoint(arriving) : engine::kZero;
}

// Returns null only when the scene has no spawners.
Ref<PlayerSpawner> PlayerManager::ChooseSpawner(int spawner, const engine::Node* arriving) {
  const engine::List<Ref<PlayerSpawner>> spawners = engine::FindAll<PlayerSpawner>();
  if (spawners.empty()) return nullptr;
  // A valid index is obeyed even if someone stands there. With four spawners, 2 gives the third,
  // while -1 or 4 leads to a random draw.
  if (spawner >= 0 && spawner < spawners.Count()) return spawners[spawner];
  const Ref<PlayerSpawner> drawn = spawners[engine::RandomRange(0, spawners.Count())];
  if (PlayerSpawner::IsClear(drawn->node().Position(), arriving)) return drawn;
  // Two players drawing the same point would stand in each other: another where nobody stands.
  engine::List<Ref<PlayerSpawner>> free;
  for (const Ref<PlayerSpawner>& each : spawners) {
    if (PlayerSpawner::IsClear(each->node().Position(), arriving)) free.push_back(each);
  }
  // If every point is occupied, the first draw stands rather than the spawn failing.
  return free.empty() ? drawn : free[engine::RandomRange(0, free.Count())];
}

// Runs each frame until a character turns up, scanning the whole scene each time; this is the cost
// the warning speaks of. Finding one also ends spectator mode.
void PlayerManager::findPlayerCharacter() {
  for (const Ref<CharacterSystem>& character : engine::FindAll<CharacterSystem>()) {
    if (!character->IsMine) continue;
    PlayingCharacter = character;
    spectreMode = false;
    // What it carried and where it stood, as this device keeps it.
    if (SavePlayer && Corvo::playerSave) {
      Corvo::playerSave->LoadPlayer(character);
      // Its levels come back through the server: kept at once, the record would lose them.
      timeTemp_ = engine::Time::Now();
    }
    return;
  }
  Debuger::LogWarning(
      "Can't find player (CharacterSystem) object in the scene. this is may drain game "
      "performance (" +
      std::to_string(engine::Time::SinceSceneLoad()) + ")");
}

void PlayerManager::OnFrame() {
  // A dedicated server has no local player, so saving, respawning and cameras are left out there.
  if (OnDedicatedServer() || !Corvo::gameManager || !Corvo::gameManager->IsPlaying) return;
  if (!PlayingCharacter) findPlayerCharacter();
  const Ref<PlayerHUDCanvas> hud = Corvo::Hud;
  if (PlayingCharacter && PlayingCharacter->IsAlive) {
    const float now = engine::Time::Now();
    // timeTemp_ is also set when a record is loaded, so the first save comes a full SaveInterval
    // after that.
    if (Corvo::playerSave && SavePlayer && now - timeTemp_ >= SaveInterval) {
      Corvo::playerSave->SavePlayer(PlayingCharacter);
      timeTemp_ = now;
    }
    // Covers any way back to life, including a respawn that didn't come from the timer below.
    if (hud && hud->IsPanelOpened("Lose")) hud->ClosePanelByName("Lose");
    // Refreshed on every living frame, so after death it holds the last moment alive, from which
    // the respawn delay counts.
    timeAlivetmp_ = engine::Time::Now();
  } else if (PlayingCharacter) {
    if (!AutoRespawn) {
      // Opening it would close the end screen, which comes a little after the death. A map that
      // offers its own way back asks nothing.
      if (AskForRespawn && hud && !hud->IsPanelOpened("Lose") &&
          !hud->IsPanelOpened("GameOverPanel") && !spectreMode) {
        hud->OpenPanelByName("Lose");
      }
    } else {
      // Last alive at 20 seconds with a delay of 5, the timer shows 3 at 22 and reaches 0 at 25,
      // when the respawn is requested.
      respawnTimer = timeAlivetmp_ + AutoRespawnDelay - engine::Time::Now();
      if (respawnTimer <= 0) {
        Respawn(-1);
        if (hud) hud->ClosePanelByName("Lose");
        Debuger::Log("Chaacter respawned (" + std::to_string(engine::Time::SinceSceneLoad()) + ")");
      }
    }
  }
  WatchWithSpectre();
}

void PlayerManager::WatchWithSpectre() {
  // The camera's node is looked up once and kept; a scene without one is searched again, with a
  // warning, each frame.
  if (!Spectre) {
    const Ref<SpectreCamera> found = engine::FindFirst<SpectreCamera>();
    if (!found) {
      return Debuger::LogWarning(
          "Can't find (SpectreCamera) object in the scene. this is may drain game performance (" +
          std::to_string(engine::Time::SinceSceneLoad()) + ")");
    }
    Spectre = found->node();
  }
  const Ref<SpectreCamera> camera = Spectre->Get<SpectreCamera>();
  if (!camera || !PlayingCharacter) return;
  // While the character lives, its own cameras show; the spectator waits where it stands.
  camera->Active(!PlayingCharacter->IsAlive);
  if (PlayingCharacter->IsAlive) camera->LookingAt(PlayingCharacter->node().Position());
}

// Respawns on the team the character already has.
void PlayerManager::Respawn(int spawner) {
  if (PlayingCharacter && !PlayingCharacter->IsAlive) Respawn(PlayingCharacter->Team, spawner);
}

void PlayerManager::Respawn(std::uint8_t team, int spawner) {
  // Only a dead character may respawn; a request for a living or absent one is dropped.
  if (!PlayingCharacter || PlayingCharacter->IsAlive) return;
  PlayingCharacter->Raise(&CharacterSystem::CmdRespawn, team, spawner);
}

// Trades the following spectator camera for the free-flying one, or back. The flag also keeps
// OnFrame from reopening the "Lose" panel that is closed here.
void PlayerManager::SpectreMode(bool enable) {
  spectreMode = enable;
  // Until WatchWithSpectre has found the camera's node, only the flag and the panel change.
  if (Spectre) {
    if (const Ref<SpectreCamera> camera = Spectre->Get<SpectreCamera>())
      camera->SetEnabled(!enable);
    if (const Ref<FPSFlyCamera> fly = Spectre->Get<FPSFlyCamera>()) fly->SetEnabled(enable);
  }
  if (Corvo::Hud && Corvo::Hud->IsPanelOpened("Lose")) Corvo::Hud->ClosePanelByName("Lose");
}

}  // namespace online
