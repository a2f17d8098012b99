#pragma once

#include "engine/render/renderer.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// A flickering muzzle flash for an object that something else switches on while it fires: it
/// switches itself off before its first frame, then, while on, turns by a random angle about its
/// own y axis every frame and flickers its renderer on and off.
class MuzzleFlicker : public Component {
 public:
  float minWaitTime = 0.02f;  ///< Seconds between flickers, at the least.
  float maxWaitTime = 0.06f;
  /// On the object or its first child with one; found when created.
  Ref<engine::Renderer> muzzleflash;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 protected:
  /// The bounds of the whole-degree angle draw; the second one is left out.
  MuzzleFlicker(int fromDegrees, int toDegrees) : from_(fromDegrees), to_(toDegrees) {}

 private:
  engine::Routine Flicker();

  int from_;
  int to_;
};

class MuzzzleFlash1 : public MuzzleFlicker {
 public:
  MuzzzleFlash1() : MuzzleFlicker(0, 359) {}
};

class MuzzzleFlash2 : public MuzzleFlicker {
 public:
  MuzzzleFlash2() : MuzzleFlicker(359, 0) {}
};

}  // namespace offline::battle
