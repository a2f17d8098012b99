#pragma once

#include "content/art/people/motions.h"

namespace content {

/// The state machine of an AI soldier's body, over the parameters that the soldier AI sets:
/// "Forwards" and "Horizontal" in units of `unitSpeed`, "Engaging", "Crouching", "Cover" and its
/// leans, and the triggers for firing, reloading, dodging, staggering, throwing, melee and the
/// two crossings "Vault" and "Leap".
engine::AnimatorGraphPtr SoldierAnimator(art::Hold hold, float unitSpeed);

}  // namespace content
