#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/item_equipment.h"

namespace online {

class CharacterSystem;
class FPSController;
class PlayerView;

/// What a character holds in its first-person view: the inventory makes it when the item is taken
/// in hand and destroys it when it is put away; the controller pulls its triggers. The clip events
/// "OnAction" and "ReloadComplete" of the model's animator reach it by name.
class FPSItemEquipment : public engine::Component {
 public:
  std::string ItemID;              ///< Given by the catalogue.
  int ItemIndex = -1;              ///< Given by the catalogue.
  std::string Info;                ///< What the HUD shows of it, such as the rounds left.
  ItemCollectorPtr CollectorSlot;  ///< The inventory slot it was taken from.
  bool OnFire1 = false;            ///< The primary trigger is held.
  bool OnFire2 = false;            ///< The secondary trigger is held.
  bool IsVisible = true;

  // The owner and the model's own parts, found when it starts.
  engine::Ref<CharacterSystem> character;
  engine::Ref<FPSController> fpsController;
  engine::Ref<online::PlayerView> playerView;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Animator> animator;

  void ListMessages(engine::MessageTable& table) const override;

  virtual void Trigger() { OnFire1 = true; }
  virtual void Trigger2() { OnFire2 = true; }
  virtual void OnTriggerRelease() { OnFire1 = false; }
  virtual void OnTrigger2Release() { OnFire2 = false; }
  /// Whether a reload begins.
  virtual bool Reload() { return true; }
  /// A clip event: the new rounds are in.
  virtual void ReloadComplete() {}
  /// Where the effect happens: at once from the trigger, or from a clip event.
  virtual void OnAction() {}
  virtual void SetCollectorSlot(const ItemCollectorPtr& collector) { CollectorSlot = collector; }

  /// Shows or hides every renderer of the model.
  void Hide(bool visible);
  void SetItemID(std::string id) { ItemID = std::move(id); }

 protected:
  /// Finds the owner: the nearest character above the model (its own when seated in a vehicle,
  /// whose root is the vehicle), then that character's controller and view.
  void FindOwner();
  /// Plays a clip once when the source is on and the profile's sound is too.
  void PlayOnce(const engine::SoundPtr& clip) const;
  /// Whether the inventory holds at least one of `item`.
  bool HasItem(const engine::Ref<ItemData>& item) const;
  /// Takes one of `item` from the inventory.
  bool UseUpItem(const engine::Ref<ItemData>& item) const;
  /// A use of a thrown, used or placed item, when `used` (if any) is carried or endless: its effect
  /// at once unless a clip event brings it, the model's motion and the character's.
  void UseOnce(const engine::Ref<ItemData>& used, bool endless, bool onAnimationEvent,
               int usingType);
};

/// Marks an effect on an item model; it does nothing of its own.
class WeaponEffect : public StickerEffect {};

}  // namespace online
