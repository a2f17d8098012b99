#pragma once

#include "engine/ui/controls.h"

namespace online {

/// The touch screen's controls, for the local player's character: a stick to walk, a pad to look,
/// and buttons bound in the HUD.
class MobileController : public engine::Component {
 public:
  float AimSensitivity = 0.1f;
  engine::List<engine::Ref<engine::Node>> controls;
  engine::Ref<engine::Node> OutPlaneButton;
  engine::Ref<engine::Toggle> RunToggle;

  void OnFrame() override;

  void Interactive();
  void ShowOutPlaneButton();
  void Reload();
  /// Aims with the held item, or stops aiming: each tap toggles.
  void Zoom();
  /// The next body state: crouching, lying down, standing.
  void Sit();
  void SwithView(engine::Ref<engine::Button> button);
  void SwithSideView();
  void OpenMap();
  void OpenInventory();
  void RunBtnToggle(engine::Ref<engine::Toggle> toggle);
  void SetVisible(bool visible);
};

}  // namespace online
