#pragma once

#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// The settings pop-up over the main menu: sound on or off for the whole run.
class Settingspage : public SlidingPage {
 public:
  static inline Ref<Settingspage> Obj;
  /// Kept for the run of the application, not stored.
  static inline bool IsMute = false;

  Ref<Node> Soundon;   ///< Shown while muted: it turns the sound on.
  Ref<Node> Soundoff;  ///< Shown while sound plays.

  void Settingsup();
  void SettingsDown();
  void Closepopup();
  void ShowMenunow();
  void Soundonfunc();
  void Soundofffunc();
  void CheckSoundStatus();

  void OnCreate() override;

 private:
  static constexpr float kCloseDelay = 1;
};

}  // namespace offline::menu
