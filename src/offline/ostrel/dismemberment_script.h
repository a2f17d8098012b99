#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace ostrel {
using namespace engine::vocabulary;

class HitBox;

/// Beside a body part's hit box: when a heavy blow there kills the soldier, the body changes to
/// the look without that part, and an effect bursts where it was.
class DismembermentScript : public engine::Component {
 public:
  bool isEnabled = true;
  Ref<HitBox> myHitBox;     ///< Its own node's when unset.
  float damageMinimum = 1;  ///< Damage within the last moment that it takes.
  engine::MaterialPtr materialSet;
  Ref<Node> effect;  ///< Template; optional.
  Ref<engine::Renderer> myRenderer;
  Ref<Node> effectSpawn;
  bool shouldParentEffectToSpawn = false;

  void OnCreate() override;
  void ListMessages(engine::MessageTable& table) const override;

  void OnAIDeath();
};

}  // namespace ostrel
