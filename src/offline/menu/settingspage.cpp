/*
 * Opens and closes the sound pop-up, and keeps the mute flag, the listener's volume and the
 * visible button in step. The flag is set before CheckSoundStatus, which picks the button from it.
 */
#include "offline/menu/settingspage.h"

#include "engine/audio/audio_source.h"
#include "offline/menu/menupage.h"

namespace offline::menu {

void Settingspage::OnCreate() {
  Obj = this;
  node().SetActive(false);
}

void Settingspage::Settingsup() {
  SlideIn();
  // The flag outlives the page, so the buttons are matched to it at each opening.
  CheckSoundStatus();
}

void Settingspage::SettingsDown() {
  Trigger("Setout");
  Closepopup();
  Menupage::Playbuttonsound();
}

void Settingspage::Closepopup() { CloseAfter(kCloseDelay, true); }

// Closing is enough: the main menu stayed in place underneath.
void Settingspage::ShowMenunow() { SettingsDown(); }

void Settingspage::Soundonfunc() {
  IsMute = false;
  CheckSoundStatus();
  engine::SetListenerVolume(1);
}

void Settingspage::Soundofffunc() {
  IsMute = true;
  engine::SetListenerVolume(0);
  CheckSoundStatus();
}

void Settingspage::CheckSoundStatus() {
  if (Soundon) Soundon->SetActive(IsMute);
  if (Soundoff) Soundoff->SetActive(!IsMute);
  Menupage::Playbuttonsound();
}

}  // namespace offline::menu
