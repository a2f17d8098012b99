#pragma once

#include "online/character/yard.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/items/world_items.h"
#include "online/framework/weapons/explosion.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_item_using.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/weapons/fps_weapon_equipment.h"
#include "online/framework/weapons/projectile.h"

namespace online {

/// A host with a catalogue of a rifle and its rounds, a shotgun, a grenade and a medical kit, and
/// shooters who carry an inventory with a hand and a first-person view.
class Armoury : public Yard {
 protected:
  static constexpr int kRifle = 0;
  static constexpr int kRounds = 1;
  static constexpr int kShotgun = 2;
  static constexpr int kGrenade = 3;
  static constexpr int kMedkit = 4;

  Armoury() {
    using namespace engine;
    RegisterTemplate("Shooter", BuildShooter);
    Network::RegisterSpawnable("Shooter");
    RegisterTemplate("Rounds", [](Ref<Node> root) { Item(root, "Rounds"); });
    RegisterTemplate("RifleView", [](Ref<Node> root) {
      const Ref<FPSWeaponEquipment> rifle = root->Add<FPSWeaponEquipment>();
      rifle->Damage = 25;
      rifle->Distance = 50;
      rifle->FireRate = 0.2f;
      rifle->Spread = 0;
      rifle->ItemUsed = LoadTemplate("Rounds")->Get<ItemData>();
    });
    RegisterTemplate(
        "Rifle", [](Ref<Node> root) { Item(root, "Rifle")->ItemFPS = LoadTemplate("RifleView"); });
    RegisterTemplate("ShotgunView", [](Ref<Node> root) {
      const Ref<FPSWeaponEquipment> shotgun = root->Add<FPSWeaponEquipment>();
      shotgun->BulletNum = 8;
      shotgun->Spread = 60;
      shotgun->Damage = 5;
      shotgun->InfinityAmmo = true;
    });
    RegisterTemplate("Shotgun", [](Ref<Node> root) {
      Item(root, "Shotgun")->ItemFPS = LoadTemplate("ShotgunView");
    });
    RegisterTemplate("Blast", [](Ref<Node> root) {
      const Ref<Explosion> blast = root->Add<Explosion>();
      blast->Radius = 4;
      blast->Damage = 30;
    });
    RegisterTemplate("LiveGrenade", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<SphereCollider>(0.05f);
      root->Add<RigidBody>(0.4f);
      const Ref<Projectile> fuse = root->Add<Projectile>();
      fuse->Duration = 1;
      fuse->Spawn = LoadTemplate("Blast");
    });
    Network::RegisterSpawnable("LiveGrenade");
    RegisterTemplate("GrenadeView", [](Ref<Node> root) {
      const Ref<FPSItemThrow> grenade = root->Add<FPSItemThrow>();
      grenade->Item = LoadTemplate("LiveGrenade");
      grenade->ItemUsed = LoadTemplate("Grenade")->Get<ItemData>();
      grenade->Force1 = 2;
    });
    RegisterTemplate("Grenade", [](Ref<Node> root) {
      const Ref<ItemData> grenade = Item(root, "Grenade");
      grenade->SavePreviousUse = false;
      grenade->ItemFPS = LoadTemplate("GrenadeView");
    });
    RegisterTemplate("Dose", [](Ref<Node> root) {
      const Ref<ApplyFood> dose = root->Add<ApplyFood>();
      dose->HealthPlus = 30;
      dose->DrinkPlus = 0;
    });
    RegisterTemplate("MedkitView", [](Ref<Node> root) {
      const Ref<FPSItemUsing> medkit = root->Add<FPSItemUsing>();
      medkit->Item = LoadTemplate("Dose");
      medkit->ItemUsed = LoadTemplate("Medkit")->Get<ItemData>();
    });
    RegisterTemplate("Medkit", [](Ref<Node> root) {
      const Ref<ItemData> medkit = Item(root, "Medkit");
      medkit->SavePreviousUse = false;
      medkit->ItemFPS = LoadTemplate("MedkitView");
    });
    for (const char* name : {"Rifle", "Rounds", "Shotgun", "Grenade", "Medkit"}) {
      Network::RegisterSpawnable(name);
    }
    const Ref<ItemManager> catalogue = CreateNode("Items")->Add<ItemManager>();
    for (const char* name : {"Rifle", "Rounds", "Shotgun", "Grenade", "Medkit"}) {
      catalogue->ItemsList.push_back(LoadTemplate(name)->Get<ItemData>());
    }
    catalogue->OnCreate();
  }

  static engine::Ref<ItemData> Item(engine::Ref<engine::Node> root, std::string name) {
    root->SetTag("Item");
    root->Add<engine::NetIdentity>();
    const engine::Ref<ItemData> item = root->Add<ItemData>();
    item->ItemName = std::move(name);
    return item;
  }

  static void BuildShooter(engine::Ref<engine::Node> root) {
    using namespace engine;
    BuildFighter(root);
    root->SetTag("Player");
    root->Add<FPSRayActive>();
    const Ref<FPSCamera> rig = root->GetInChildren<FPSCamera>();
    const Ref<ItemSticker> hand = rig->node().AddChild("Hand")->Add<ItemSticker>();
    hand->equipType = EquipType::PrimaryUse;
    const Ref<ItemSticker> view = rig->FPSItemView->AddChild("View")->Add<ItemSticker>();
    view->equipType = EquipType::FPSItemView;
    root->Add<CharacterInventory>();
  }

  /// One of the server's, the local player's when it is "me", facing along +Z.
  static engine::Ref<HumanCharacter> SpawnShooter(const std::string& userID, int netID,
                                                  engine::Vec3 at = engine::kZero) {
    using namespace engine;
    const Ref<Node> node = Instantiate(LoadTemplate("Shooter"), at, Quat());
    const Ref<HumanCharacter> character = node->Get<HumanCharacter>();
    character->UserID = userID;
    character->NetID = netID;
    Network::Spawn(node, userID == "me" ? Network::Connections().front() : nullptr);
    test::RunFrames(2);
    return character;
  }

  /// Gives the character one of the catalogue's entry and puts it in its hand.
  template <class Held>
  static engine::Ref<Held> TakeInHand(const engine::Ref<HumanCharacter>& character, int index) {
    const engine::Ref<CharacterInventory> inventory = character->inventory;
    const ItemCollectorPtr slot =
        inventory->AddItemByItemData(Corvo::itemManager->GetItem(index), 1, -1, -1);
    inventory->ToggleUseEquipped(slot);
    test::RunFrames(2);
    return inventory->FPSEquipment ? inventory->FPSEquipment->node().Get<Held>() : nullptr;
  }

  static void Give(const engine::Ref<HumanCharacter>& character, int index, int num) {
    character->inventory->AddItemByItemData(Corvo::itemManager->GetItem(index), num, -1, -1);
  }
};

}  // namespace online
