/*
 * Tracks which map is loaded and which maps are locked, and shows or hides the loading picture.
 * The picture comes on with the "OnGameIsBegin" message. It goes off at whichever comes first: a
 * loaded scene, the "OnGameplay" message or a frame in which the game manager is playing.
 */
#include "online/framework/core/level_manager.h"

#include "engine/net/network.h"
#include "engine/platform/preferences.h"
#include "engine/scene/message.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/lock_state.h"
#include "online/framework/core/preference_keys.h"

namespace online {

void LevelManager::OnCreate() {
  for (const LevelPreset& level : LevelPresets) {
    if (level.GamePlayObject) engine::Network::RegisterSpawnable(level.GamePlayObject);
  }
}

void LevelManager::OnEnable() {
  // The returned number is needed to remove this same listener in OnDisable.
  sceneLoadedListener_ =
      engine::SceneLoaded().Add(engine::Bind(this, &LevelManager::OnSceneLoaded));
}

void LevelManager::OnDisable() { engine::SceneLoaded().Remove(sceneLoadedListener_); }

void LevelManager::OnStart() {
  const std::string state =
      engine::Preferences::GetString(Common::ST_LevelState, std::string(kDefaultLevelState));
  // A list that already has entries keeps its size; an empty one gets an entry for each map before
  // the stored text is read into it.
  if (LevelIsLocked.empty()) LevelIsLocked.resize(LevelPresets.size());
  lock_state::Read(state, LevelIsLocked);
  // Covers a scene that finished loading before the listener was added.
  currentLevel = engine::CurrentSceneName();
}

void LevelManager::OnFrame() {
  if (Corvo::gameManager && Corvo::gameManager->IsPlaying) ShowPreloader(false);
}

void LevelManager::ListMessages(engine::MessageTable& table) const {
  table.Add("OnGameIsBegin", &LevelManager::OnGameIsBegin);
  table.Add("OnGameplay", &LevelManager::OnGameplay);
}

void LevelManager::OnSceneLoaded() {
  currentLevel = engine::CurrentSceneName();
  ShowPreloader(false);
}

void LevelManager::ShowPreloader(bool shown) const {
  // OnFrame asks for this every frame during play, so the node is touched only when its state
  // differs.
  if (Preloader && Preloader->IsActiveSelf() != shown) Preloader->SetActive(shown);
}

void LevelManager::OnGameIsBegin() { ShowPreloader(true); }

void LevelManager::OnGameplay() { ShowPreloader(false); }

const LevelPreset* LevelManager::GetLevel(int index) const {
  // The pointer leads into LevelPresets, so it must not be kept across a change to that list.
  return LevelPresets.HasIndex(index) ? &LevelPresets[index] : nullptr;
}

const LevelPreset* LevelManager::GetCurrentLevel() const {
  for (const LevelPreset& level : LevelPresets) {
    // If two maps share a scene, the earlier one in the list is returned.
    if (level.SceneName == currentLevel) return &level;
  }
  return nullptr;
}

void LevelManager::UnLockLevel(int id) {
  if (!LevelIsLocked.HasIndex(id)) return;
  LevelIsLocked[id] = false;
  engine::Preferences::SetString(Common::ST_LevelState, lock_state::Text(LevelIsLocked));
  lock_state::PostUnlock("UnLockLevel", "LevelId", id, engine::Ref<engine::Component>(this));
}

}  // namespace online
