/*
 * Replaces the captain's own squad list with this one; without a captain it does nothing.
 */
#include "offline/battle/soldiers/squad_member_setter.h"

#include "offline/ostrel/command_center.h"

namespace offline::battle {

void SquadMemberSetter::OnCreate() {
  if (captain) captain->squadMembers = squadMembers;
}

}  // namespace offline::battle
