#pragma once

#include "engine/scene/component.h"

namespace online {

class FPSController;

/// The desktop's keys and mouse, for the local player's character. Idle with touch controls.
class PlayerInputController : public engine::Component {
 public:
  void OnFrame() override;

  /// The local player's controller, if it has one.
  static engine::Ref<FPSController> LocalController();

 private:
  void TogglePage(std::string_view page) const;
};

}  // namespace online
