#pragma once

#include "engine/ui/controls.h"

namespace online {

/// The bar that fills while a match starts; the server switches scene once it is full.
class PopProcess : public engine::Component {
 public:
  bool Complete = false;
  engine::Ref<engine::Slider> slider;
  float speed = 150;  ///< Slider units a second.

  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace online
