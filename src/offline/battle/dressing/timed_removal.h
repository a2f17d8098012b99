#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Effect objects of the level that go away by themselves, in scaled game time.
namespace offline::battle {
using namespace engine::vocabulary;

/// Tumbles by random whole angles each frame, and is destroyed `lifetime` seconds after its
/// first frame.
class Destroy : public engine::Component {
 public:
  int lifetime = 2;  ///< Seconds.

  void OnFrame() override;
};

/// Destroyed `lifetime` seconds after its first frame.
class DestroyExplosion : public engine::Component {
 public:
  int lifetime = 5;  ///< Seconds.

  void OnFrame() override;
};

/// Switches its object off `destroyAfter` seconds after each switch-on, so that it can be used
/// again.
class DestroyAfter : public engine::Component {
 public:
  float destroyAfter = 0.15f;  ///< Seconds.

  void OnEnable() override { CallAfter(destroyAfter, &DestroyAfter::Setfalse); }

  void Setfalse() { node().SetActive(false); }
};

/// Switches its object off `Timedelay` seconds after each switch-on.
class Disableit : public engine::Component {
 public:
  float Timedelay = 0.15f;  ///< Seconds.

  void OnEnable() override { CallAfter(Timedelay, &Disableit::Disableobjnow); }

  void Disableobjnow() { node().SetActive(false); }
};

/// Destroyed `deadTime` seconds after it is created.
class BL_DeadTime : public engine::Component {
 public:
  float deadTime = 0;  ///< Seconds.

  void OnCreate() override { node().Destroy(deadTime); }
};

/// A decal that fades out over ten seconds from its first frame, and is then destroyed.
class FadeAway : public engine::Component {
 public:
  static constexpr float kFadeTime = 10;  ///< Seconds.

  void OnStart() override;
  void OnFrame() override;

  engine::MaterialPtr mat;  ///< Its own renderer's, unshared.
};

}  // namespace offline::battle
