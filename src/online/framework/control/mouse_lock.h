#pragma once

namespace online {

/// Whether the cursor is held for looking. Touch controls never hold it.
class MouseLock {
 public:
  static inline bool mouseLocked = false;
  static inline bool IsMobileControl = false;

  static bool MouseLocked() { return mouseLocked; }
  /// Hides and holds the cursor while locked; with touch controls it always stays free.
  static void MouseLocked(bool locked);
};

}  // namespace online
