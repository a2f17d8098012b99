#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

class TargetScript;

/// Makes a fighter a likelier target the more allies crowd round it, so that enemies fire into
/// the crowd.
class AdjustPriorityScript : public engine::Component {
 public:
  float cycleTime = 2;  ///< Seconds.
  /// Teams whose fighters count as a crowd; the fighter's own team when empty.
  List<int> teamNumbersToLookFor;
  float radiusToIncreasePriority = 5;  ///< Metres.
  float amountToIncreasePerTargetFound = 2;
  Ref<TargetScript> targetScript;  ///< Its own node's when unset.
  bool showRadius = false;
  bool alwaysShow = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void SetRadiusToIncrease(float radius) { radiusSquared = radius * radius; }

  float curCycleTime = 0;
  float radiusSquared = 25;
  float newPriority = -1;

 private:
  void Adjust();
};

}  // namespace ostrel
