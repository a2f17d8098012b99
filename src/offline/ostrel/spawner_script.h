#pragma once

#include "offline/ostrel/base_script.h"

namespace ostrel {

/// Puts soldiers into the world wave after wave: each wave comes once the last soldier of the one
/// before has died, after a pause.
class SpawnerScript : public engine::Component, public WaveSpawner {
 public:
  struct Wave {
    List<Ref<Node>> agents;  ///< Soldier templates.
  };

  List<Wave> waves;
  List<Ref<Node>> spawnPoints;
  bool spawnerActive = true;
  float timeBeforeFirstWave = 1;  ///< Seconds.
  float timeBetweenWaves = 3;     ///< Seconds.
  float spawnPointDiameter = 10;  ///< Metres of the square round a point that soldiers land in.

  void OnStart() override { timeTilNextWave = timeBeforeFirstWave; }
  void OnFrame() override;

  void StartWave();
  void EndWave();
  void AgentDied() override;

  int currentWave = 0;
  int enemiesLeft = 0;
  float timeTilNextWave = 0;
  /// The soldiers of the waves so far, for whoever watches them.
  List<Ref<Node>> spawned;
};

}  // namespace ostrel
