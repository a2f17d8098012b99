/*
 * Registers the rules template of each map for network spawning, and looks maps up by index.
 */
#include "online/frontend/level_manager.h"

#include "engine/net/network.h"

namespace online {

void LevelManager::OnCreate() {
  for (const LevelPreset& level : LevelPresets) {
    if (level.GamePlayObject) engine::Network::RegisterSpawnable(level.GamePlayObject);
  }
}

const LevelPreset* LevelManager::GetLevel(int index) const {
  // The pointer leads into the list itself, so it should not be kept across changes to the list.
  return index >= 0 && index < LevelPresets.Count() ? &LevelPresets[index] : nullptr;
}

}  // namespace online
