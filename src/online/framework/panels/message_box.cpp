/*
 * Shows one message at a time and hides its panel after the given seconds.
 */
#include "online/framework/panels/message_box.h"

namespace online {

void MessageBox::OnCreate() {
  if (Panel) Panel->SetActive(false);
}

void MessageBox::Show(const std::string& msg, float seconds) {
  // A second message would otherwise be hidden early by the timer of the first.
  if (!Panel || Panel->IsActiveSelf()) return;
  duration = seconds;
  if (Content) Content->text = msg;
  ShowPanel();
}

void MessageBox::ShowPanel() {
  if (Panel) Panel->SetActive(true);
  CallAfter(duration, &MessageBox::DeactiveSelf);
}

void MessageBox::DeactiveSelf() {
  if (Panel) Panel->SetActive(false);
}

}  // namespace online
