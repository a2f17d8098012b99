/*
 * Holds what the items in hand share: finding their owner, playing sounds, checking and taking
 * inventory items, and the common course of one use. UseOnce checks that the item is carried, and
 * the derived OnAction makes the effect and takes the item.
 */
#include "online/framework/weapons/fps_item_equipment.h"

#include "engine/render/renderer.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/inventory/character_inventory.h"

namespace online {

using namespace engine;

void FPSItemEquipment::ListMessages(MessageTable& table) const {
  table.Add("OnAction", &FPSItemEquipment::OnAction);
  table.Add("ReloadComplete", &FPSItemEquipment::ReloadComplete);
}

// The argument is the new visibility: true shows the model and false hides it.
void FPSItemEquipment::Hide(bool visible) {
  for (const Ref<Renderer>& renderer : node().GetAllInChildren<Renderer>()) {
    renderer->SetEnabled(visible);
  }
}

void FPSItemEquipment::FindOwner() {
  // References that are already set are kept. The owner's own node is searched before its
  // children.
  if (!animator) animator = node().Get<Animator>();
  if (!audioSource) audioSource = node().Get<AudioSource>();
  if (!character) character = node().GetInParents<CharacterSystem>();
  if (!character) return;
  Node& owner = character->node();
  if (!fpsController) fpsController = owner.Get<FPSController>();
  if (!fpsController) fpsController = owner.GetInChildren<FPSController>();
  if (!playerView) playerView = owner.Get<online::PlayerView>();
  if (!playerView) playerView = owner.GetInChildren<online::PlayerView>();
}

void FPSItemEquipment::PlayOnce(const SoundPtr& clip) const {
  if (!clip || !audioSource || !audioSource->IsEnabled() || !IsAudioOn()) return;
  audioSource->PlayOneShot(clip);
}

bool FPSItemEquipment::HasItem(const Ref<ItemData>& item) const {
  return character && character->inventory && character->inventory->CheckItem(item, 1);
}

bool FPSItemEquipment::UseUpItem(const Ref<ItemData>& item) const {
  return character && character->inventory && character->inventory->RemoveItem(item, 1);
}

void FPSItemEquipment::UseOnce(const Ref<ItemData>& used, bool endless, bool onAnimationEvent,
                               int usingType) {
  // This only checks; nothing is taken yet, because an OnAction that comes from a clip event may
  // still fail to find a place or a target.
  if (used && !endless && !HasItem(used)) return;
  // With `onAnimationEvent` set, the effect waits for the clip to send "OnAction" through the
  // message table.
  if (!onAnimationEvent) OnAction();
  if (animator) {
    animator->SetInteger("shoot_type", usingType);
    animator->SetTrigger("shoot");
  }
  if (character) character->AttackAnimation(static_cast<std::uint8_t>(usingType));
}

}  // namespace online
