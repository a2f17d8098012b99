#pragma once

#include "engine/scene/component.h"

namespace ostrel {
class HealthScript;
}  // namespace ostrel

namespace offline::battle {
using namespace engine::vocabulary;

/// Makes the soldiers' deaths count for the mission while it exists. A soldier the player shoots
/// dead counts once as killed; the kill that reaches the target pauses the fight and leaves that
/// soldier standing for the final-bullet kill-cam; every death on the ground counts as dead, calls
/// further helicopter passes, and decides the mission once its target is met or nobody is left.
class SoldierDeaths : public Component {
 public:
  static inline Ref<SoldierDeaths> Obj;

  static constexpr int kDeathsPerPass = 10;   ///< Ground deaths that call the next pass.
  static constexpr int kOnePass = 15;         ///< More soldiers than this need further passes.
  static constexpr float kCompleteDelay = 2;  ///< Seconds.
  static constexpr float kFailDelay = 5;

  /// Left standing for the kill-cam, until it runs the death check.
  Ref<ostrel::HealthScript> Finalvictim;

  /// A hit took a soldier's health to 0; true holds its death check back for the kill-cam.
  bool FatalHit(ostrel::HealthScript& soldier, bool Isshot);
  /// The mission's part of every ground death.
  void AfterDeath(ostrel::HealthScript& soldier, bool Deathbygrenades);
  /// After a sky-diver was shot in the air and counted.
  void AfterAirKill();
  /// Soldiers alive, on the ground or on the way down.
  static int LivingSoldiers();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// Level complete once the target is met; level failed when nobody is left short of it.
  void DecideIfOver();
  void CallNextPassWhenNobodyIsLeft();
  void CallNextPass();
};

}  // namespace offline::battle
