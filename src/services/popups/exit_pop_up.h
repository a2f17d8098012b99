#pragma once

#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// Takes the back key that no scene wants: to the web view's exit page, or to a panel of its own
/// when that page is out of reach. Its node stays active.
class ExitPopUp : public Component {
 public:
  static inline Ref<ExitPopUp> instance;

  Ref<Node> ExitInNoNet;  ///< The panel with its backdrop.
  Ref<Node> PopUp;
  Ref<Node> YesBtn;
  Ref<Node> NoBtn;
  bool isNativeExtiOpened = false;

  void YesClick();
  void NoClick();

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void HandleBack();
  void OpenPanel();
};

}  // namespace services
