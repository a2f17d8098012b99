#pragma once

#include "online/framework/panels/message_box.h"
#include "online/framework/panels/panels_manager.h"

namespace online {

class PopProcess;

/// The match HUD: its pages, and what the front end shares with it: the progress pop-up and the
/// message box, which stand outside `Canvas`.
class PlayerHUDCanvas : public PanelsManager {
 public:
  engine::Ref<engine::Node> Canvas;        ///< The whole match view.
  engine::Ref<engine::Node> ProcessPopup;  ///< With its `PopProcess`.
  engine::Ref<MessageBox> messageBox;

  void OnCreate() override;
  /// Shows the match view only while this device has a living character, and holds the mouse for
  /// the look while it shows.
  void OnFrame() override;

  /// Closes every page.
  void ResetAllHud();
  void ShowProcessPopup(bool shown) const;
  engine::Ref<PopProcess> Progress() const;

 private:
  /// Whether the match view has the controls; the mouse follows each change of it.
  bool controls_ = false;
};

}  // namespace online
