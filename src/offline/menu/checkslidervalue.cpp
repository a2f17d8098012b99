/*
 * Carries the sensitivity step between the stored preference, the shared static and the slider.
 * Each path reads through StoredStep, so what it hands on lies within 0 to 10.
 */
#include "offline/menu/checkslidervalue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "offline/menu/upgradepage.h"

namespace offline::menu {

int Checkslidervalue::StoredStep() {
  const int stored = engine::Preferences::GetInt(Upgradepage::Sensitivityvalue);
  return std::clamp(stored, kLowest, kHighest);
}

void Checkslidervalue::OnCreate() { Sensitivityvalue = StoredStep(); }

void Checkslidervalue::OnEnable() {
  Sensitivityvalue = StoredStep();
  if (_Slidervalue) _Slidervalue->SetValue(static_cast<float>(Sensitivityvalue));
}

void Checkslidervalue::CheckSlidervaluefunc() {
  if (!_Slidervalue) return;
  const float value = _Slidervalue->Value();
  // Rounds up to a whole step: 4.2 is stored as 5. The limits apply on reading back, not to the
  // stored number.
  engine::Preferences::SetInt(Upgradepage::Sensitivityvalue, static_cast<int>(std::ceil(value)));
  Sensitivityvalue = StoredStep();
  engine::Log("_SLider value {} Sensitivity : {}", value, Sensitivityvalue);
}

}  // namespace offline::menu
