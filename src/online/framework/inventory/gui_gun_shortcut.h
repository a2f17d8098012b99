#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace online {

class GUIItemEquipped;

/// A key that takes the item worn on its equipment slot in hand.
class ToggleEquipped : public engine::Component {
 public:
  engine::Ref<GUIItemEquipped> Equipped;
  engine::Key Key = engine::Key::kNone;

  void OnFrame() override;
};

/// Lights its equipment slot up while the item worn there is the one in hand.
class EquipGunShortcut : public engine::Component {
 public:
  engine::Ref<engine::Node> highLight;
  engine::Ref<GUIItemEquipped> gUIItemEquipped;

  void OnLateFrame() override;
};

}  // namespace online
