#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// The soldier AI's explosion: it hurts what lies in the open within its radius, throws loose
/// bodies about, and switches itself off after a while.
class ExplosionScript : public engine::Component {
 public:
  std::string damageMethodName = "Damage";
  float explosionRadius = 5;  ///< Metres.
  float explosionPower = 10;  ///< Impulse on the bodies within the radius.
  float upwardsPower = 10;
  float damage = 0;
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);  ///< What shields.
  float explosionTime = 5;  ///< Seconds until it switches off.
  bool scaleDamageByDistance = true;
  bool showBlastRadius = false;
  bool shouldDoSingleHitboxDamage = false;
  /// Whether each switch-on sets it off; otherwise `Go` does.
  bool goOnEnable = false;

  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

  void Go() { Run(Blast()); }
  void Disablenow() { node().SetActive(false); }
  void CheckPlayer();

 private:
  engine::Routine Blast();
};

}  // namespace ostrel
