/*
 * Fires one animator trigger when a collider tagged Player enters, with isdone as the latch that
 * stops later entries.
 */
#include "online/framework/world/trigger_action.h"

namespace online {

using namespace engine;

void TriggerAction::OnStart() {
  if (!animator) animator = node().GetInChildren<Animator>();
}

void TriggerAction::OnTriggerEnter(Ref<Collider> other) {
  if (isdone || !other || !other->node().HasTag("Player")) return;
  isdone = true;
  if (animator) animator->SetTrigger(actionName);
}

}  // namespace online
