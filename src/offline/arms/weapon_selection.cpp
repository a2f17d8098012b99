#include "offline/arms/weapon_selection.h"

#include <array>

#include "engine/input/input.h"
#include "offline/arms/gun_controller.h"

namespace offline::arms {

namespace {

using engine::Input;
using engine::Key;

constexpr std::array kSlotKeys = {Key::k1, Key::k2, Key::k3, Key::k4, Key::k5, Key::k6, Key::k7};

}  // namespace

void WeaponSelection::OnFrame() {
  ReadHeldKeys();
  const int previous = selectedWeapon;
  Wheel();
  if (Input::WasPressed(Key::k0) || showUnarmed) selectedWeapon = 0;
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
    if (!Input::WasPressed(kSlotKeys[i]) || slot >= node().ChildCount()) continue;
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
      gun->Deactivation();
    } else {
      child->SetActive(false);
    }
  }
}

}  // namespace offline::arms
