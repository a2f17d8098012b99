/*
 * Switches the HUD to the ground-fight controls, cancelling the delayed sky-dive call first
 * because it would show those controls again later.
 */
#include "offline/battle/player/ground_start.h"

#include "offline/battle/mission/ui_control.h"

namespace offline::battle {

void GroundStart::OnStart() {
  const Ref<UIcontrol> hud = UIcontrol::Obj;
  if (!hud) return;
  hud->CancelCall(&UIcontrol::ShowFlycontrolsnow);
  for (const Ref<Node>& sky : {hud->Flycontrolset, hud->Jumpbutton}) {
    if (sky) sky->SetActive(false);
  }
  if (hud->Shootingcontrolset) hud->Shootingcontrolset->SetActive(true);
}

}  // namespace offline::battle
