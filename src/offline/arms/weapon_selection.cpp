/*
 * Boils the wheel, the hands key and the number keys down to one slot index a frame, and touches
 * the weapons only if that index changed. The held-key flag is refreshed first, because the wheel
 * and the number keys obey it; the hands key does not. Later sources override earlier ones, so a
 * valid number key beats both the hands and the wheel.
 */
#include "offline/arms/weapon_selection.h"

#include <array>

#include "engine/input/input.h"
#include "offline/arms/gun_controller.h"

namespace offline::arms {

namespace {

using engine::Input;
using engine::Key;

/// Slots 1 to 7, on the main row and on the keypad.
constexpr std::array kSlotKeys = {Key::k1, Key::k2, Key::k3, Key::k4, Key::k5, Key::k6, Key::k7};
constexpr std::array kKeypadSlotKeys = {Key::kKeypad1, Key::kKeypad2, Key::kKeypad3, Key::kKeypad4,
                                        Key::kKeypad5, Key::kKeypad6, Key::kKeypad7};

}  // namespace

bool IsHandsKeyPressed() { return Input::WasPressed(Key::k0) || Input::WasPressed(Key::kKeypad0); }

void WeaponSelection::OnFrame() {
  ReadHeldKeys();
  const int previous = selectedWeapon;
  Wheel();
  // A wheel turn clears `showUnarmed`, so its choice survives this line. From the defaults and
  // without input, the first frame goes from -1 to 0, which counts as a change and brings out the
  // hands.
  if (IsHandsKeyPressed() || showUnarmed) selectedWeapon = 0;
  NumberKeys();
  if (selectedWeapon != previous) SelectWeapon();
}

void WeaponSelection::ReadHeldKeys() {
  if (Input::WasPressed(Key::kMouseLeft) || Input::WasPressed(Key::kMouseRight) ||
      Input::WasPressed(Key::kLeftShift)) {
    keyIsPressed = true;
  } else if (Input::WasReleased(Key::kMouseLeft) || Input::WasReleased(Key::kMouseRight) ||
             Input::WasReleased(Key::kLeftShift)) {
    keyIsPressed = false;
  }
}

void WeaponSelection::Wheel() {
  const int count = node().ChildCount();
  if (keyIsPressed || count == 0) return;
  const float wheel = Input::Axis("Mouse ScrollWheel");
  if (wheel < 0) {
    showUnarmed = false;
    // Wraps at both ends: with four children, 3 steps on to 0, and 0 steps back to 3.
    selectedWeapon = selectedWeapon >= count - 1 ? 0 : selectedWeapon + 1;
  } else if (wheel > 0) {
    showUnarmed = false;
    selectedWeapon = selectedWeapon <= 0 ? count - 1 : selectedWeapon - 1;
  }
}

void WeaponSelection::NumberKeys() {
  if (keyIsPressed) return;
  for (int i = 0; i < static_cast<int>(kSlotKeys.size()); ++i) {
    const int slot = i + 1;
    const bool pressed = Input::WasPressed(kSlotKeys[i]) || Input::WasPressed(kKeypadSlotKeys[i]);
    // The slot must exist as a child: with four children only keys 1 to 3 do anything.
    if (!pressed || slot >= node().ChildCount()) continue;
    selectedWeapon = slot;
    showUnarmed = false;
  }
}

void WeaponSelection::SelectWeapon() {
  for (int i = 0; i < node().ChildCount(); ++i) {
    const Ref<Node> child = node().Child(i);
    if (i == selectedWeapon) {
      child->SetActive(true);
    } else if (const Ref<Gun_Controller> gun = child->Get<Gun_Controller>()) {
      // Guns are put away through their own `Deactivation`, not switched off here. It is called on
      // each unselected gun, not just the one last held.
      gun->Deactivation();
    } else {
      child->SetActive(false);
    }
  }
}

}  // namespace offline::arms
