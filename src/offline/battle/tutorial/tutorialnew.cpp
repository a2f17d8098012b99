#include "offline/battle/tutorial/tutorialnew.h"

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
}

void Tutorialnew::OnDestroy() {
  if (Obj == this) Obj = nullptr;
}

void Tutorialnew::ShowFlycontrolset() {
  if (Flycontrolset) Flycontrolset->SetActive(true);
}

void Tutorialnew::Hideflycontrolset() {
  if (Flycontrolset) Flycontrolset->SetActive(false);
}

void Tutorialnew::Showshootcontrolset() {
  if (Bgobj) Bgobj->SetActive(true);
  if (Shootcontrolset) Shootcontrolset->SetActive(true);
}

void Tutorialnew::Hideshootcontrolset() {
  if (Shootcontrolset) Shootcontrolset->SetActive(false);
  node().SetActive(false);
}

}  // namespace offline::battle
