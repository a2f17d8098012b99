#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Variety in the level's dressing: one prop of several, random colours, a turning object.
namespace offline::battle {
using namespace engine::vocabulary;

/// Leaves one of its props on, chosen at random: `glist` lists the children of one parent in
/// their order.
class props : public engine::Component {
 public:
  List<Ref<Node>> glist;

  void OnStart() override;
};

/// Gives each of its materials a random colour; everything that shares one shows it.
class RandomMaterial : public engine::Component {
 public:
  List<engine::MaterialPtr> materials;

  void OnStart() override;
};

/// Ricochet sounds kept for whoever wants one.
class RandomSound : public engine::Component {
 public:
  std::vector<engine::SoundPtr> bulletSounds;
  float audioRicochetteLength = 0.2f;  ///< Seconds.
};

/// Turns steadily about its own axes.
class Rotation : public engine::Component {
 public:
  Vec3 Axis{0, 1, 0};  ///< Degrees a second about each axis.

  void OnFrame() override { node().Rotate(Axis * engine::Time::Delta()); }
};

}  // namespace offline::battle
