/*
 * Builds the scene and server that item tests run in. The constructor registers builders for
 * models, items and carriers, describes a scene whose manager lists the six catalogue entries, and
 * hosts it last, when what the scene loads is registered. A derived fixture therefore starts with
 * the server up, and can spawn carriers and name catalogue entries from its member initialisers
 * on.
 */
#pragma once

#include "online/character/yard.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/crafting.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/items/world_items.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

/// A small catalogue, and carriers with two head points, a back, a hand and a view socket.
class ItemYard : public SoloHost {
 protected:
  // The values are positions in the scene's ItemsList and must keep the order of its names. They
  // also make the IDs that tests write out, kAmmo being CV2, so a new entry goes just before
  // kCount; one put in the middle would shift those behind it.
  enum Entry { kGun, kHelmet, kAmmo, kFood, kPistol, kFlyer, kCount };
  static constexpr const char* kFlyerLink = "https://news.example.com/today";
  static constexpr engine::Vec3 kLootPlace{20, 0, 0};

  ItemYard() {
    using namespace engine;
    RegisterTemplate("Fighter", BuildFighter);
    RegisterTemplate("Corpse", [](Ref<Node> root) { root->AddChild("Chest"); });
    RegisterTemplate("Carrier", BuildCarrier);
    RegisterTemplate("GunView", [](Ref<Node> root) {
      root->AddChild("Barrel");
      root->Add<FPSWeaponEquipment>();
    });
    RegisterTemplate("GunModel", [](Ref<Node> root) { Model(root, EquipType::PrimaryGun, 2); });
    RegisterTemplate("PistolModel",
                     [](Ref<Node> root) { Model(root, EquipType::SecondaryGun, 1); });
    // Of the three models this one sets AutoEquip, so a helmet is worn as soon as it is added.
    RegisterTemplate("HelmetModel",
                     [](Ref<Node> root) { Model(root, EquipType::Head, -1)->AutoEquip = true; });
    RegisterTemplate("Gun", [](Ref<Node> root) {
      Item(root, "Gun", false)->ItemEquip = LoadTemplate("GunModel")->Get<ItemEquipment>();
      root->Get<ItemData>()->ItemFPS = LoadTemplate("GunView");
    });
    RegisterTemplate("Helmet", [](Ref<Node> root) {
      const Ref<ItemData> helmet = Item(root, "Helmet", false);
      helmet->UniqueItem = true;
      helmet->ItemEquip = LoadTemplate("HelmetModel")->Get<ItemEquipment>();
    });
    RegisterTemplate("Ammo", [](Ref<Node> root) { Item(root, "Ammo", true); });
    RegisterTemplate("Food", [](Ref<Node> root) { Item(root, "Food", true); });
    RegisterTemplate("Pistol", [](Ref<Node> root) {
      Item(root, "Pistol", false)->ItemEquip = LoadTemplate("PistolModel")->Get<ItemEquipment>();
      root->Get<ItemData>()->ItemFPS = LoadTemplate("GunView");
    });
    // The flyer carries a LinkActive where other entries carry a plain ItemData. The catalogue
    // still asks it for ItemData, so it relies on the one being a kind of the other.
    RegisterTemplate("Flyer", [](Ref<Node> root) {
      root->SetTag("Item");
      root->Add<NetIdentity>();
      const Ref<LinkActive> flyer = root->Add<LinkActive>();
      flyer->ItemName = "Flyer";
      flyer->Link = kFlyerLink;
      root->Add<SphereCollider>(0.3f)->SetTrigger(true);
    });
    RegisterTemplate("Chest", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      // One thing to choose from makes what a broken chest leaves predictable.
      root->Add<TreasureBox>()->Item = {LoadTemplate("Ammo")->Get<ItemData>()};
    });
    Network::RegisterSpawnable("Carrier");
    Network::RegisterSpawnable("Chest");
    RegisterTemplate("Bag", [](Ref<Node> root) {
      root->SetTag("Item");
      root->Add<NetIdentity>();
      root->Add<ItemBackpack>()->ItemName = "Bag";
      root->Add<SphereCollider>(0.3f)->SetTrigger(true);
    });
    Network::RegisterSpawnable("Bag");
    SetSceneList({{"Yard", [] {
                     CreateNode("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(200, 1, 200));
                     const Ref<ItemManager> items = CreateNode("Items")->Add<ItemManager>();
                     for (const char* name : {"Gun", "Helmet", "Ammo", "Food", "Pistol", "Flyer"}) {
                       items->ItemsList.push_back(LoadTemplate(name)->Get<ItemData>());
                     }
                     // Loot far from where the carriers stand, until one walks up to it.
                     const Ref<Node> loot = CreateNode("Loot", kLootPlace);
                     loot->SetLocalScale({4, 1, 4});
                     loot->Add<NetIdentity>();
                     const Ref<ItemSpawner> spawner = loot->Add<ItemSpawner>();
                     // Nothing spawns until a carrier comes near, so counts of lying things start
                     // from 0 in tests that stay by the origin.
                     spawner->SpawnOnStart = false;
                     spawner->Item = {LoadTemplate("Ammo")->Get<ItemData>()};
                   }}});
    HostTheYard(false);
  }

  static engine::Ref<ItemData> Item(engine::Ref<engine::Node> root, std::string name, bool stack) {
    root->SetTag("Item");
    root->Add<engine::NetIdentity>();
    const engine::Ref<ItemData> item = root->Add<ItemData>();
    item->ItemName = std::move(name);
    item->Stack = stack;
    root->Add<engine::SphereCollider>(0.3f)->SetTrigger(true);
    return item;
  }

  static engine::Ref<ItemEquipment> Model(engine::Ref<engine::Node> root, EquipType type,
                                          int usingType) {
    root->AddChild("Mesh")->Add<engine::MeshRenderer>();
    const engine::Ref<ItemEquipment> model = root->Add<ItemEquipment>();
    model->itemType = type;
    model->UsingType = usingType;
    return model;
  }

  // BuildFighter goes first because the View point hangs in the camera rig that it makes, and the
  // inventory goes on last, over points that are already there. An inventory lists View as 0, then
  // Head1, Head2, Back, Hip and Hand as 1 to 5; tests write these numbers out, so a new point
  // among them would shift them.
  static void BuildCarrier(engine::Ref<engine::Node> root) {
    BuildFighter(root);
    root->SetTag("Player");
    const auto point = [&root](std::string name, EquipType type, std::string tag,
                               engine::Ref<engine::Node> under = nullptr) {
      const engine::Ref<ItemSticker> sticker =
          (under ? under : root)->AddChild(std::move(name))->Add<ItemSticker>();
      sticker->equipType = type;
      sticker->Tag = std::move(tag);
    };
    point("Head1", EquipType::Head, "H1");
    point("Head2", EquipType::Head, "H2");
    point("Back", EquipType::PrimaryGun, "Back");
    point("Hip", EquipType::SecondaryGun, "Hip");
    point("Hand", EquipType::PrimaryUse, "Hand");
    point("View", EquipType::FPSItemView, "View", root->GetInChildren<FPSCamera>()->FPSItemView);
    root->Add<CharacterInventory>();
  }

  /// One of the server's, owned by the host's own connection when it is "me".
  static engine::Ref<CharacterInventory> SpawnCarrier(const std::string& userID, int netID,
                                                      engine::Vec3 at = engine::kZero) {
    return SpawnCharacter("Carrier", userID, netID, at)->Get<CharacterInventory>();
  }

  // Works once the yard is hosted, since the scene's manager holds the list. It hands out the
  // catalogue's own entry, so a change to it is seen by whatever else uses that entry.
  static engine::Ref<ItemData> Entry(int index) { return Corvo::itemManager->GetItem(index); }
};

}  // namespace online
