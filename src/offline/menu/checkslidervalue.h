#pragma once

#include "engine/ui/controls.h"

namespace offline::menu {

using namespace engine::vocabulary;

/// Keeps the look-sensitivity slider and the stored step in agreement.
class Checkslidervalue : public Component {
 public:
  /// The step that the first-person camera reads: an index into its eleven factors.
  static inline int Sensitivityvalue = 5;
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 10;

  Ref<engine::Slider> _Slidervalue;

  /// The slider's change handler.
  void CheckSlidervaluefunc();

  void OnCreate() override;
  void OnEnable() override;

 private:
  /// The stored step, kept within the camera's table whatever the file says.
  static int StoredStep();
};

}  // namespace offline::menu
