#pragma once

#include "engine/scene/component.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// On the grenade in the hand: each time it is shown, a live grenade leaves the hand along the
/// node's forward axis.
class GrenadeToss : public engine::Component {
 public:
  Ref<Node> grenade;      ///< Template of the live grenade, which carries a `LiveGrenade`.
  float throwSpeed = 14;  ///< Metres a second.

  void OnEnable() override;
};

/// A thrown grenade: bursts when its fuse has burnt, breaking the targets within its reach.
class LiveGrenade : public engine::Component {
 public:
  float fuse = 2.5f;   ///< Seconds.
  float radius = 5;    ///< Metres.
  float damage = 150;  ///< At the centre, falling to nothing at `radius`.
  Ref<Node> blast;  ///< Template of the burst; what is tagged "Explosion" shakes a camera near it.
  float blastSeconds = 4;  ///< How long the burst stays.

  void OnStart() override;

 private:
  void Burst();
};

}  // namespace offline::arms
