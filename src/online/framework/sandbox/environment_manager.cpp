/*
 * Shares the time of day by copying it on each frame, and the felled trees as a text applied when
 * it changes or when a client starts.
 */
#include "online/framework/sandbox/environment_manager.h"

#include "engine/scene/scene.h"
#include "online/framework/sandbox/trees_manager.h"
#include "online/framework/world/day_night_cycle.h"

namespace online {

using namespace engine;

void EnvironmentManager::Declare(NetSchema& schema) const {
  schema.sendInterval = 1;
  schema.Variable(&EnvironmentManager::dayTimeSync);
  schema.Variable(&EnvironmentManager::TreesCutData, &EnvironmentManager::OnTreesChanged);
}

void EnvironmentManager::FindTrees() { Trees = FindFirst<TreesManager>(); }

void EnvironmentManager::OnStart() {
  FindTrees();
  if (!dayNight) dayNight = FindFirst<DayNightCycle>();
}

void EnvironmentManager::OnFrame() {
  if (!dayNight) return;
  // The server publishes first, so the next line gives it back its own value. On a client only the
  // next line acts, replacing whatever its own clock had reached.
  if (IsServer()) dayTimeSync = dayNight->Timer;
  dayNight->Timer = dayTimeSync;
}

void EnvironmentManager::OnStartClient() {
  // This may run before OnStart has looked for the trees.
  if (!Trees) FindTrees();
  if (!Trees) return;
  Trees->OnClientStart();
  // The state that came with the spawn was stored without its hook.
  if (!IsServer()) Trees->UpdateRemovedTrees(TreesCutData);
}

void EnvironmentManager::UpdateTrees(const std::string& text) {
  if (IsServer()) TreesCutData = text;
}

void EnvironmentManager::OnTreesChanged(const std::string& text) {
  // Kept even without Trees, so that OnStartClient can still apply it.
  TreesCutData = text;
  if (Trees) Trees->UpdateRemovedTrees(text);
}

}  // namespace online
