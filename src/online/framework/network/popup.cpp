/*
 * Shows a message box or a password box and runs one of two stored callbacks, depending on the
 * button pressed. Asking and AskingPassword show a box and store the pair; a box's Ok leads to
 * Option1 and its Close to Option2. Both boxes share the one pair, so a later question replaces
 * the callbacks of an earlier one.
 */
#include "online/framework/network/popup.h"

#include "engine/scene/scene.h"
#include "online/framework/log/debuger.h"

namespace online {

void PopUpInfo::Ok() {
  if (popup) popup->Option1();
  node().SetActive(false);
}

void PopUpInfo::Close() {
  if (popup) popup->Option2();
  node().SetActive(false);
}

void PopUpPassword::OnStart() {
  if (!popup) popup = engine::FindFirst<Popup>();
}

void PopUpPassword::OnEnable() {
  Password.clear();
  if (ServerNameText) ServerNameText->SetValue("");
}

void PopUpPassword::Ok() {
  // Copied before Option1 so that the callback can read Password. Unlike PopUpInfo, this box
  // doesn't hide itself; HidePassword does that.
  if (ServerNameText) Password = ServerNameText->Value();
  if (popup) popup->Option1();
}

void PopUpPassword::Close() {
  if (popup) popup->Option2();
}

void Popup::OnStart() {
  if (PopupObject) PopupObject->node().SetActive(false);
  if (PopupPasswordObject) PopupPasswordObject->node().SetActive(false);
}

void Popup::ShowPopup(const std::string& text) {
  if (!PopupObject) return;
  PopupObject->node().SetActive(true);
  if (PopupObject->ContentText) PopupObject->ContentText->text = text;
}

void Popup::ShowPopupPassword() {
  Debuger::Log("Showpassword");
  if (PopupPasswordObject) PopupPasswordObject->node().SetActive(true);
}

void Popup::Asking(const std::string& header, Callback callback1, Callback callback2) {
  ShowPopup(header);
  callBack1Tmp = std::move(callback1);
  callBack2Tmp = std::move(callback2);
}

void Popup::AskingPassword(const std::string&, Callback callback1, Callback callback2) {
  ShowPopupPassword();
  callBack1Tmp = std::move(callback1);
  callBack2Tmp = std::move(callback2);
}

void Popup::Option1() {
  // Both slots are emptied before the call, so a callback that asks a new question keeps the
  // callbacks it has just stored.
  const Callback call = std::exchange(callBack1Tmp, nullptr);
  callBack2Tmp = nullptr;
  if (call) call();
}

void Popup::Option2() {
  const Callback call = std::exchange(callBack2Tmp, nullptr);
  callBack1Tmp = nullptr;
  if (call) call();
}

void Popup::HidePassword() {
  if (PopupPasswordObject) PopupPasswordObject->node().SetActive(false);
}

}  // namespace online
