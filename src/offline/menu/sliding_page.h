#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace offline::menu {

using namespace engine::vocabulary;

/// Seconds from one page's button to the next page's opening.
inline constexpr float kPageOpenDelay = 0.15f;

/// How every page of the menu comes and goes: it slides in when opened, and slides out and is
/// hidden a little later when closed, so that the next page can slide in meanwhile.
class SlidingPage : public Component {
 public:
  Ref<engine::Animator> Setanim;  ///< Takes the triggers "Setin" and "Setout".

  /// Hides the page at the end of its slide.
  virtual void Disablenow();

 protected:
  /// Shows the page. A close still pending from before would hide it again, so it is called off.
  void SlideIn();
  /// Hides the page `closeDelay` seconds later, once its slide out is over.
  void CloseAfter(float closeDelay, bool fades);
  void Trigger(const char* trigger);
};

/// Opens a page by its open operation after `delay` scaled seconds, when the page exists.
template <class Page>
void OpenLater(const Ref<Page>& page, void (Page::*open)(), float delay = kPageOpenDelay) {
  if (page) page->CallAfter(delay, open);
}

}  // namespace offline::menu
