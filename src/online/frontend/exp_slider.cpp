/*
 * Turns a share into the width of `Bar`: 0.25 of the default 100 draws 25 units.
 */
#include "online/frontend/exp_slider.h"

namespace online {

void ExpSlider::Value(float value) {
  curValue = value >= 0 && value < 1 ? value : 0;
  UpdateSlider();
}

void ExpSlider::UpdateSlider() {
  if (!Bar) return;
  Bar->SetSizeDelta({maxValue * curValue, Bar->SizeDelta().y});
}

}  // namespace online
