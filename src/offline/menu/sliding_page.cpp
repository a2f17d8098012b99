#include "offline/menu/sliding_page.h"

#include "offline/menu/menupage.h"

namespace offline::menu {

void SlidingPage::Disablenow() { node().SetActive(false); }

void SlidingPage::SlideIn() {
  CancelCall(&SlidingPage::Disablenow);
  node().SetActive(true);
  // A page hidden at once, before its slide out, keeps that trigger, which would take the page
  // away again as soon as it had slid in.
  if (Setanim) Setanim->ResetTrigger("Setout");
  Trigger("Setin");
}

void SlidingPage::CloseAfter(float closeDelay, bool fades) {
  if (fades) Menupage::Showfadeobj();
  CallAfter(closeDelay, &SlidingPage::Disablenow);
}

void SlidingPage::Trigger(const char* trigger) {
  if (Setanim) Setanim->SetTrigger(trigger);
}

}  // namespace offline::menu
