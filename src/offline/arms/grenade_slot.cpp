/*
 * Draws the grenade count as a white label whose top edge lies 95 units above the bottom of the
 * screen.
 */
#include "offline/arms/grenade_slot.h"

#include <fmt/format.h>

#include "engine/core/screen.h"

namespace offline::arms {

void GrenadeSlot::OnStart() {
  mystyle.size = 20;
  mystyle.color = engine::kWhite;
}

void GrenadeSlot::OnGui() {
  const float top = static_cast<float>(engine::Screen::height) - 95;
  engine::Gui::Label({45, top, 100, 50}, fmt::format("{}", grenadeQuantity), mystyle);
}

}  // namespace offline::arms
