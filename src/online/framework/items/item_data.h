#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"
#include "engine/net/synced.h"
#include "engine/ui/graphic.h"

namespace online {

class ItemEquipment;

/// Where on a character an item shows, and what kind of thing it is.
enum class EquipType : std::int32_t {
  None = 0,
  PrimaryUse = 1,  ///< The hand that holds the item in use.
  Head = 2,
  Armor = 3,
  BackPack = 4,
  Foot = 5,
  FPSItemView = 6,  ///< The socket of the first-person view.
  PrimaryGun = 7,
  SecondaryGun = 8,
  MeleeWeapon = 9,
  Grenade = 10,
  Use = 11,
};

/// Anything that a player can carry: as an entry of the catalogue, and as the object that lies in
/// the world, with its count and tag shared with every peer.
class ItemData : public engine::NetBehaviour {
 public:
  engine::SpritePtr ImageSprite;
  std::string ItemName;
  std::string Description;
  int Price = 0;
  bool Stack = true;  ///< Many of it share one inventory slot.
  bool UniqueItem = false;
  bool HideOnUse = true;                 ///< Left out of the inventory grid while it is worn.
  engine::Ref<engine::Node> ItemFPS;     ///< The first-person template, or none.
  engine::Ref<ItemEquipment> ItemEquip;  ///< The model on the body, or none.
  engine::Synced<int> Quantity = 1;
  engine::Synced<int> NumTag = -1;  ///< For a gun, the rounds in its magazine; -1 unknown.
  engine::SoundPtr SoundPickup;
  std::string ItemID;  ///< Given by the catalogue.
  int ItemIndex = -1;  ///< Given by the catalogue.
  bool SavePreviousUse = true;

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;

  /// Hands this world item to the character, and takes it out of the world.
  virtual void Pickup(engine::Ref<engine::Node> character);
  void RemoveItem();
  /// The server's, before it spawns a dropped item.
  void SetupDrop(int numtag, int num);
  virtual void GetInfo() {}
};

/// A bag that holds a whole inventory, as a dead player leaves it.
class ItemBackpack : public ItemData {
 public:
  std::string SyncItemdata;  ///< The server's: the contents as an inventory text.

  void Pickup(engine::Ref<engine::Node> character) override;
  void SetDropItem(const std::string& itemdata) { SyncItemdata = itemdata; }
};

/// An item that also opens a web page for the player who picks it up.
class LinkActive : public ItemData {
 public:
  std::string Link = "https://harrowmarch.example/news";
};

/// One slot of an inventory.
struct ItemCollector {
  engine::Ref<ItemData> Item;  ///< The catalogue entry.
  int Num = 0;
  int NumTag = -1;
  bool Active = false;
  int Shortcut = -1;    ///< Its place on the shortcut bar.
  int EquipIndex = -1;  ///< The attach point that shows it.
  int EquipMod = -1;
  bool InUse = false;      ///< It is the item in hand.
  int InventoryIndex = 0;  ///< Its place in the inventory list.
  int ItemIndex = -1;      ///< In the catalogue; -1 for none.

  void Clear();
};

using ItemCollectorPtr = std::shared_ptr<ItemCollector>;

/// An entry of a starter kit.
struct ItemDataPackage {
  engine::Ref<ItemData> item;
  int Num = 1;
};

/// Items that a bot is given in turn.
struct ItemSet {
  engine::List<engine::Ref<ItemData>> Items;
  bool RandomEquipOne = true;
  float NextTime = 60;  ///< Seconds.
};

struct ItemNeeded {
  engine::Ref<ItemData> Item;
  int Num = 1;
};

/// A recipe: what it takes and what it makes.
struct ItemCrafter {
  engine::Ref<ItemData> ItemResult;
  int NumResult = 1;
  engine::List<ItemNeeded> ItemNeeds;
  float CraftTime = 2;  ///< Seconds.
  float CraftTimeTemp = -1e9f;
  bool StartBuild = false;
  int ItemType = 0;
};

}  // namespace online
