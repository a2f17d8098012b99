#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace online {

class PlayerSpawner;

class CharacterSystem;

/// Tracks this device's character in a match: finds it, saves it, shows "Lose" or respawns it
/// after death, and drives the spectator camera.
class PlayerManager : public engine::Component {
 public:
  engine::Ref<CharacterSystem> PlayingCharacter;
  float AutoRespawnDelay = 3;
  bool AutoRespawn = false;
  bool AskForRespawn = true;  ///< Without an automatic respawn, a death opens the "Lose" page.
  float SaveInterval = 5;
  bool SavePlayer = true;
  bool SaveToServer = false;
  engine::Ref<engine::Node> Spectre;
  bool spectreMode = false;
  float respawnTimer = 0;
  /// One picture a grade, from the first; the end screen shows the grade reached and the next.
  engine::List<engine::SpritePtr> gradeIcons;

  void OnStart() override;
  void OnFrame() override;

  /// None when the character manager lacks that preset.
  engine::Ref<engine::Node> InstantiatePlayer(int playerID, const std::string& userID,
                                              const std::string& userName,
                                              const std::string& characterKey, int characterIndex,
                                              std::uint8_t team, int spawner);
  /// Clear of every living character but `arriving`, as far as the spawn point allows.
  static engine::Vec3 FindASpawnPoint(int spawner, const engine::Node* arriving = nullptr);
  /// That spawn point when there is one of that number, else one at random, where nobody but
  /// `arriving` stands when there is such a one; none without any.
  static engine::Ref<PlayerSpawner> ChooseSpawner(int spawner,
                                                  const engine::Node* arriving = nullptr);
  void Respawn(int spawner);
  void Respawn(std::uint8_t team, int spawner);
  void SpectreMode(bool enable);
  void Reset();
  void findPlayerCharacter();

 private:
  /// The spectator camera shows only while the character is dead.
  void WatchWithSpectre();

  float timeTemp_ = 0;
  bool savePlayerTemp_ = true;
  bool autoRespawntmp_ = false;
  bool askForRespawntmp_ = true;
  float timeAlivetmp_ = 0;
};

}  // namespace online
