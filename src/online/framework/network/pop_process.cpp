/*
 * Advances a slider by real elapsed time, so 300 units at speed 150 take two seconds, then sets
 * Complete.
 */
#include "online/framework/network/pop_process.h"

namespace online {

void PopProcess::OnEnable() {
  Complete = false;
  if (slider) slider->SetValue(0);
}

void PopProcess::OnFrame() {
  if (Complete || !slider) return;
  slider->SetValue(slider->Value() + engine::Time::RealDelta() * speed);
  if (slider->Value() >= slider->max) Complete = true;
}

}  // namespace online
