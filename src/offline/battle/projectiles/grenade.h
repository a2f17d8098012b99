#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// The player's hand grenade: goes off `delay` seconds after it is handed out, as a pooled blast
/// that counts as the player's.
class Grenade : public engine::Component {
 public:
  float delay = 3;  ///< Seconds of fuse.
  float radius = 5;
  float force = 500;
  float countdown = 0;
  bool hasExploded = false;

  void Explode();
  void Disableit();

  void OnEnable() override;
  void OnFrame() override;

 private:
  Ref<Node> Expolsionobj;
};

/// On the player's throw object: each time it is switched on, a pooled grenade leaves the hand.
class ThrowGrenade : public engine::Component {
 public:
  Ref<Node> startPoint;   ///< Where and along which forward axis the grenade leaves the hand.
  float throwForce = 15;  ///< Impulse, N·s.

  void Disablethisobjnow();

  void OnEnable() override;

 private:
  Ref<Node> gren;
};

}  // namespace offline::battle
