#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace online {

/// A bar whose fill is as wide as `Value` is of `ValueMax`, with the number beside it.
class ValueBar : public engine::Component {
 public:
  engine::Ref<engine::Widget> Bar;    ///< Its width follows the value; anchored at its left end.
  engine::Ref<engine::Widget> BarBG;  ///< The full width.
  float Value = 50;
  float ValueMax = 100;
  engine::Ref<engine::Text> ValueText;
  std::string CustomText;  ///< Shown in place of the number unless empty.

  void OnFrame() override;
};

}  // namespace online
