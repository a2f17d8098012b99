#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "online/framework/items/item_data.h"

namespace online {

class CharacterSystem;

/// An item's model as it shows on a character's body.
class ItemEquipment : public engine::Component {
 public:
  EquipType itemType = EquipType::None;
  bool AutoToggle = false;
  bool AutoEquip = false;  ///< Worn as soon as it is in the inventory.
  int UsingType = -1;      ///< The body's way of holding it; below 0 it changes nothing.
  float Armor = 0;         ///< The share of damage it stops, 0 to 1.
  int InventoryPlus = 0;

  /// The effects of one shot, on every peer.
  virtual void Action(engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
                      std::uint8_t seed);
};

/// A gun or blade in another character's hand: its sound, muzzle flash and tracer on each shot.
class ItemWeaponEquipment : public ItemEquipment {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<engine::Node> MuzzleFX;      ///< Template.
  engine::Ref<engine::Node> ProjectileFX;  ///< Template.
  engine::Ref<engine::AudioSource> audioSource;
  engine::SoundPtr SoundFire;
  engine::List<engine::SoundPtr> DamageSound;
  engine::Ref<engine::Node> muzzle;

  void OnCreate() override;
  void Action(engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
              std::uint8_t seed) override;

  /// The directions of a shot's projectiles, the same for the same seed on every peer.
  static engine::List<engine::Vec3> SpreadDirections(engine::Vec3 direction, std::uint8_t num,
                                                     std::uint8_t spread, std::uint8_t seed);
};

/// A model that switches a part of itself on and off, as a torch its light.
class ItemToggleEquipment : public ItemEquipment {
 public:
  engine::Ref<CharacterSystem> character;
  engine::Ref<engine::Node> ItemToggle;
  bool IsActive = false;
  engine::Ref<engine::AudioSource> audioSource;
  engine::SoundPtr SoundFire;
  engine::List<engine::SoundPtr> DamageSound;

  void OnCreate() override;
  void Action(engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
              std::uint8_t seed) override;
};

/// Marks an effect that a socket carries besides its model.
class StickerEffect : public engine::Component {};

}  // namespace online
