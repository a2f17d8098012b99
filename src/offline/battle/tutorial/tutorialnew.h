#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// Mission 1's two hints: the fly controls while riding and falling, the ground controls after the
/// landing. In any other mission it switches itself off at once. The world holds still while the
/// ground controls' hint is read, so that nobody is shot or lost meanwhile.
class Tutorialnew : public Component {
 public:
  static inline Ref<Tutorialnew> Obj;  ///< Set in mission 1 only.

  static constexpr float kFlyHintDelay = 3;

  Ref<Node> Flycontrolset;
  Ref<Node> Shootcontrolset;
  Ref<Node> Bgobj;  ///< Behind the ground controls' hint.

  void ShowFlycontrolset();
  void Hideflycontrolset();
  void Showshootcontrolset();
  void Hideshootcontrolset();

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LetTheWorldGoOn();

  bool holding_ = false;  ///< The ground hint has stopped time.
};

}  // namespace offline::battle
