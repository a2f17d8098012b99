#include "online/framework/world/door_frame.h"

#include "engine/scene/time.h"
#include "online/framework/damage/damage_manager.h"

namespace online {

using namespace engine;

void DoorFrame::Declare(NetSchema& schema) const {
  schema.Variable(&DoorFrame::IsOpen, &DoorFrame::OnDoorOpen);
}

void DoorFrame::OnStart() {
  if (!audioSource) audioSource = node().GetInChildren<AudioSource>();
  if (!animator) animator = node().GetInChildren<Animator>();
}

void DoorFrame::OnStartClient() {
  OnStart();
  // The state that came with the spawn runs no hook: a door met open stands open, silent, as it
  // has stood since it last moved.
  if (!animator) return;
  animator->SetBool("IsOpen", IsOpen);
  animator->Settle();
}

void DoorFrame::AccessDoor(const std::string& key) {
  if (!IsServer() || key != DoorKey || Time::Now() <= timeTemp + Cooldown) return;
  IsOpen = !IsOpen;
  timeTemp = Time::Now();
}

void DoorFrame::Access(Ref<CharacterSystem>) { AccessDoor(DoorKey); }

void DoorFrame::OnDoorOpen(bool open) {
  IsOpen = open;
  if (animator) animator->SetBool("IsOpen", IsOpen);
  if (audioSource && IsAudioOn()) audioSource->Play();
}

void DoorOpener::Pickup(Ref<Node> character) {
  if (Door) Door->AccessDoor(Door->DoorKey);
  ObjectTrigger::Pickup(character);
}

}  // namespace online
