/*
 * Stores the cursor lock, refused under touch control, and passes it to the input system.
 */
#include "online/framework/control/mouse_lock.h"

#include "engine/input/input.h"

namespace online {

void MouseLock::MouseLocked(bool locked) {
  mouseLocked = IsMobileControl ? false : locked;
  engine::Input::SetCursorLocked(mouseLocked);
}

}  // namespace online
