/*
 * Switches the wreck's light off once its smoke stops playing.
 */
#include "online/modes/dead_box.h"

namespace online {

void DeadBox::OnFrame() {
  if (!smoke || smoke->IsPlaying() || !mLight || !mLight->IsEnabled()) return;
  mLight->SetEnabled(false);
}

}  // namespace online
