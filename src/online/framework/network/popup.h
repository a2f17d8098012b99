#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls.h"

namespace online {

class Popup;

/// A message with OK and close.
class PopUpInfo : public engine::Component {
 public:
  engine::Ref<engine::Text> ContentText;
  engine::Ref<Popup> popup;

  void Ok();
  void Close();
};

/// Asks for a match's password; the field masks what is typed.
class PopUpPassword : public engine::Component {
 public:
  engine::Ref<engine::TextField> ServerNameText;
  std::string Password;
  engine::Ref<Popup> popup;

  void OnStart() override;
  /// Each time it is shown it starts empty.
  void OnEnable() override;
  void SetPassword(const std::string& field) { Password = field; }
  void Ok();
  void Close();
};

/// The front end's two pop-ups and the callbacks of the one showing.
class Popup : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static inline engine::Ref<Popup> Pop;

  engine::Ref<PopUpInfo> PopupObject;
  engine::Ref<PopUpPassword> PopupPasswordObject;
  Callback callBack1Tmp;
  Callback callBack2Tmp;

  /// Unless it came with a second manager root, which gives way to the first.
  void OnCreate() override {
    if (node().IsActive()) Pop = this;
  }
  void OnStart() override;

  void ShowPopup(const std::string& text);
  void ShowPopupPassword();
  void Asking(const std::string& header, Callback callback1, Callback callback2);
  void AskingPassword(const std::string& header, Callback callback1, Callback callback2);
  void Option1();
  void Option2();
  void HidePassword();
};

}  // namespace online
