/*
 * Runs waves on a countdown and a head count: OnFrame starts a wave, each soldier's brain reports
 * its death through AgentDied, and the last death moves to the next wave and restarts the
 * countdown.
 */
#include "offline/ostrel/spawner_script.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace ostrel {

void SpawnerScript::OnFrame() {
  if (spawnerActive && timeTilNextWave < 0 && enemiesLeft < 1 && currentWave < waves.Count()) {
    StartWave();
  }
  // The countdown runs on below zero during a fight; enemiesLeft holds the next wave back until
  // EndWave sets it anew.
  timeTilNextWave -= engine::Time::Delta();
}

void SpawnerScript::StartWave() {
  if (currentWave >= waves.Count() || spawnPoints.empty()) return;
  for (const Ref<Node>& agent : waves[currentWave].agents) {
    const Ref<Node>& point = spawnPoints[engine::RandomRange(0, spawnPoints.Count())];
    if (!agent || !point) continue;
    // A diameter of 10 scatters soldiers by -5 to 5 along each axis.
    const float z = (engine::RandomValue() - 0.5f) * spawnPointDiameter;
    const float x = (engine::RandomValue() - 0.5f) * spawnPointDiameter;
    const Vec3 scatter(x, 0, z);
    const Ref<Node> soldier =
        engine::Instantiate(agent, point->Position() + scatter, point->Rotation());
    // The brain keeps the spawner, and tells it of the soldier's death.
    if (const auto brain = soldier->GetInChildren<BaseScript>()) brain->SetWaveSpawner(this);
    spawned.push_back(soldier);
    ++enemiesLeft;
  }
}

void SpawnerScript::AgentDied() {
  --enemiesLeft;
  if (enemiesLeft <= 0) EndWave();
}

void SpawnerScript::EndWave() {
  ++currentWave;
  timeTilNextWave = timeBetweenWaves;
}

}  // namespace ostrel
