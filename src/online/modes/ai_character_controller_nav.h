#pragma once

#include <string>

#include "online/modes/bot_brain.h"

namespace online {

/// The brain of a bot that fights hand to hand, run on the server: it patrols near its start,
/// takes the nearest living target in reach, follows it and strikes when close. `RushMode` takes
/// targets at any distance; `AttackDelay` is the pause between two blows.
class AICharacterControllerNav : public BotBrain {
 public:
  float DistanceAttack = 2;  ///< Metres; becomes the character's weapon range.
  bool BrutalMode = false;   ///< Strikes in every state, not only in state 0.
  int aiTime = 0;            ///< Decisions left in the current state.
  engine::Vec3 targetDirectiom;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Think();
  engine::Ref<engine::Node> FindNearest();
  void StartPatrol(int fromTicks, int toTicks);
  void Strike();
  void TurnToTarget();
};

}  // namespace online
