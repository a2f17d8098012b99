/*
 * Switches on one listed object per call and reschedules itself until `count` reaches the end of
 * the list.
 */
#include "offline/battle/dressing/theme_objects.h"

namespace offline::battle {

void Enablethemeobjects::Enablenow() {
  if (count >= Allthemeobjs.Count()) {
    CancelCall(&Enablethemeobjects::Enablenow);
    return;
  }
  if (const Ref<Node>& next = Allthemeobjs[count]) next->SetActive(true);
  // An empty entry still takes its step. `count` is not reset, so a later call goes on with
  // objects added since.
  ++count;
  CallAfter(kStep, &Enablethemeobjects::Enablenow);
}

}  // namespace offline::battle
