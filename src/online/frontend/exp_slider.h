#pragma once

#include "engine/ui/widget.h"

namespace online {

/// A bar of experience towards the next grade, drawn by the width of `Bar`.
class ExpSlider : public engine::Component {
 public:
  engine::Ref<engine::Widget> Bar;
  float maxValue = 100;  ///< Units: the width of a full bar.
  float minValue = 0;
  float curValue = 0;  ///< The share of the bar, below 1.

  void OnCreate() override { UpdateSlider(); }

  float Value() const { return curValue; }
  /// A share of 1 or more draws an empty bar, as the grade has just gone up; below 0 too.
  void Value(float value);
  void UpdateSlider();
};

}  // namespace online
