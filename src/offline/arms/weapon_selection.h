#pragma once

#include "engine/scene/component.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// Holds the weapons as its children, slot 0 being the bare hands, and switches between them with
/// the mouse wheel and the number keys.
class WeaponSelection : public engine::Component {
 public:
  int selectedWeapon = -1;
  bool showUnarmed = true;    ///< Forces slot 0.
  bool keyIsPressed = false;  ///< Fire, aim or sprint is held, which blocks switching.

  /// Switches on the child at `selectedWeapon` and puts all the others away.
  void SelectWeapon();

  void OnFrame() override;

 private:
  void ReadHeldKeys();
  void Wheel();
  void NumberKeys();
};

/// Whether 0 was pressed, on the main row or on the keypad: it puts the weapon away for the hands.
bool IsHandsKeyPressed();

}  // namespace offline::arms
