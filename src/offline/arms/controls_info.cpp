/*
 * Flips a flag on each press of Tab; the help is active while the flag is false.
 */
#include "offline/arms/controls_info.h"

#include "engine/input/input.h"

namespace offline::arms {

void ControlsInfo::OnFrame() {
  if (!engine::Input::WasPressed(engine::Key::kTab)) return;
  ShowHide = !ShowHide;
  if (Text01) Text01->SetActive(!ShowHide);
  if (!Text02) return;
  if (ShowHide) {
    Text02->Destroy();
  } else {
    Text02->SetActive(true);
  }
}

}  // namespace offline::arms
