/*
 * Keeps hold of the character that last worked the object and, frame by frame, either calls OnStay
 * or lets it go through OnExit once it is beyond DistanceLimit.
 */
#include "online/framework/world/object_trigger.h"

#include "online/framework/character/character_system.h"

namespace online {

using namespace engine;

void ObjectTrigger::ListMessages(MessageTable& table) const {
  table.Add("Pickup", &ObjectTrigger::Pickup);
}

void ObjectTrigger::OnFrame() {
  if (!characterTemp) return;
  const Vec3 measured = characterTemp->node().Position() + Offset;
  if (Distance(node().Position(), measured) > DistanceLimit) {
    OnExit();
  } else {
    OnStay();
  }
}

void ObjectTrigger::OnExit() { characterTemp = nullptr; }

void ObjectTrigger::Pickup(Ref<Node> character) {
  // A null character also clears whoever was remembered before.
  characterTemp = character ? character->Get<CharacterSystem>() : nullptr;
}

}  // namespace online
