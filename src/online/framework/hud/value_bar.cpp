/*
 * Sizes the fill and writes the rounded number or custom text.
 */
#include "online/framework/hud/value_bar.h"

#include <cmath>

#include "engine/ui/widget.h"

namespace online {

void ValueBar::OnFrame() {
  if (Bar && BarBG && ValueMax > 0) {
    const engine::Vec2 size = Bar->SizeDelta();
    // A 200-wide background at 50 of 100 gives 100.
    Bar->SetSizeDelta({BarBG->Size().x / ValueMax * Value, size.y});
  }
  if (!ValueText) return;
  ValueText->text =
      CustomText.empty() ? std::to_string(static_cast<int>(std::lround(Value))) : CustomText;
}

}  // namespace online
