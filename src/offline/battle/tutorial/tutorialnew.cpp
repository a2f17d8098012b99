/*
 * Shows the fly hint three seconds after the start, and for the ground hint stops game time until
 * that hint, or this component, goes away.
 */
#include "offline/battle/tutorial/tutorialnew.h"

#include <utility>

#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"

namespace offline::battle {

void Tutorialnew::OnCreate() {
  if (UIcontrol::Levelselected != 1) {
    node().SetActive(false);
    return;
  }
  Obj = this;
}

void Tutorialnew::OnStart() { CallAfter(kFlyHintDelay, &Tutorialnew::ShowFlycontrolset); }

void Tutorialnew::OnDisable() {
  if (Bgobj) Bgobj->SetActive(false);
  LetTheWorldGoOn();
}

void Tutorialnew::OnDestroy() {
  if (Obj == this) Obj = nullptr;
  LetTheWorldGoOn();
}

void Tutorialnew::LetTheWorldGoOn() {
  // Both OnDisable() and OnDestroy() come here; the exchange lets only the first one after a stop
  // touch the time scale.
  if (std::exchange(holding_, false)) engine::Time::SetScale(1);
}

void Tutorialnew::ShowFlycontrolset() {
  if (Flycontrolset) Flycontrolset->SetActive(true);
}

void Tutorialnew::Hideflycontrolset() {
  if (Flycontrolset) Flycontrolset->SetActive(false);
}

void Tutorialnew::Showshootcontrolset() {
  if (Bgobj) Bgobj->SetActive(true);
  if (!Shootcontrolset) return;
  Shootcontrolset->SetActive(true);
  holding_ = true;
  engine::Time::SetScale(0);
}

void Tutorialnew::Hideshootcontrolset() {
  if (Shootcontrolset) Shootcontrolset->SetActive(false);
  // Switching the node off leads to OnDisable(), which clears the backdrop and starts time again.
  node().SetActive(false);
}

}  // namespace offline::battle
