#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// A barrel of the level, tagged "ExplosiveBarrel", that goes up a moment after `explode` is set:
/// it leaves its wreck, shoves the bodies round it, sets off the barrels within its radius, and
/// bursts.
class ExplosiveBarrelScript : public engine::Component {
 public:
  Ref<Node> explosionPrefab;
  Ref<Node> destroyedBarrelPrefab;
  float minTime = 0.05f;  ///< Seconds of the delay.
  float maxTime = 0.25f;
  float explosionRadius = 12.5f;  ///< Metres.
  float explosionForce = 4000;
  bool explode = false;  ///< Set it to set the barrel off.

  void OnFrame() override;

  bool routineStarted = false;
  float randomTime = 0;

 private:
  engine::Routine GoOff();
  void Blast();
};

}  // namespace offline::battle
