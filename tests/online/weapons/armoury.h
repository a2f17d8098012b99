/*
 * Builds in code the small world that the weapon tests run in: a shooter, six items, the
 * first-person views that work them, and what those views throw, place or apply. The constructor
 * registers the templates first and then fills an item manager by loading them, so a name must be
 * registered before the catalogue asks for it. A test spawns a shooter, puts an item in its hand
 * through the inventory and gets back the view's component to trigger. Registration and catalogue
 * are static functions, so a fixture that is not an Armoury can set up the same items.
 */
#pragma once

#include "online/character/yard.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/items/world_items.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/vehicles/character_sky_driving.h"
#include "online/framework/weapons/explosion.h"
#include "online/framework/weapons/fps_item_placing.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_item_using.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/weapons/fps_weapon_equipment.h"
#include "online/framework/weapons/projectile.h"
#include "online/framework/world/placing_area.h"

namespace online {

/// A host with a catalogue of a rifle and its rounds, a shotgun, a grenade, a medical kit and a
/// crate to place, and shooters who carry an inventory with a hand and a first-person view.
class Armoury : public Yard {
 public:
  // These are positions in kNames, and so in the catalogue's ItemsList. Moving a name without its
  // constant would hand the tests another item: kShotgun is 2 because "Shotgun" stands third.
  static constexpr int kRifle = 0;
  static constexpr int kRounds = 1;
  static constexpr int kShotgun = 2;
  static constexpr int kGrenade = 3;
  static constexpr int kMedkit = 4;
  static constexpr int kCrate = 5;

  Armoury() {
    RegisterArmoury();
    const engine::Ref<ItemManager> catalogue = engine::CreateNode("Items")->Add<ItemManager>();
    FillCatalogue(*catalogue);
    // The component is added before its list is filled, so its set-up is run by hand here, once
    // the items are in place.
    catalogue->OnCreate();
  }

  static constexpr const char* kNames[] = {"Rifle",   "Rounds", "Shotgun",
                                           "Grenade", "Medkit", "Crate"};

  // Appends in the order of kNames and counts on an empty list: anything already in it would shift
  // the index constants.
  static void FillCatalogue(ItemManager& catalogue) {
    for (const char* name : kNames) {
      catalogue.ItemsList.push_back(engine::LoadTemplate(name)->Get<ItemData>());
    }
  }

  /// The shooter, the catalogue's items and what they throw and place.
  static void RegisterArmoury() {
    using namespace engine;
    RegisterTemplate("Shooter", BuildShooter);
    Network::RegisterSpawnable("Shooter");
    // Rounds have neither a view nor a model: they are only carried, and the rifle names them as
    // what it uses up.
    RegisterTemplate("Rounds", [](Ref<Node> root) { Item(root, "Rounds"); });
    RegisterTemplate("RifleView", [](Ref<Node> root) {
      const Ref<FPSWeaponEquipment> rifle = root->Add<FPSWeaponEquipment>();
      // The tests' numbers follow from these: two hits of 25 take a target from 100 to 75 to 50,
      // shots come 0.2 seconds apart, and without spread the result does not hang on a seed.
      rifle->Damage = 25;
      rifle->Distance = 50;
      rifle->FireRate = 0.2f;
      rifle->Spread = 0;
      rifle->ItemUsed = LoadTemplate("Rounds")->Get<ItemData>();
    });
    RegisterTemplate("RifleModel", [](Ref<Node> root) {
      root->AddChild("Mesh")->Add<MeshRenderer>();
      root->Add<ItemEquipment>()->itemType = EquipType::PrimaryGun;
    });
    RegisterTemplate("Rifle", [](Ref<Node> root) {
      const Ref<ItemData> rifle = Item(root, "Rifle");
      rifle->ItemFPS = LoadTemplate("RifleView");
      rifle->ItemEquip = LoadTemplate("RifleModel")->Get<ItemEquipment>();
    });
    RegisterTemplate("ShotgunView", [](Ref<Node> root) {
      const Ref<FPSWeaponEquipment> shotgun = root->Add<FPSWeaponEquipment>();
      // Eight pellets of 5 do at most 40, so the health lost to one shot tells how many landed.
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
      // With a fuse of one second, a test that waits for the blast has to run more than sixty
      // frames.
      fuse->Duration = 1;
      fuse->Spawn = LoadTemplate("Blast");
    });
    Network::RegisterSpawnable("LiveGrenade");
    // The view names the item it uses up and the item names its view, so the two builders load
    // each other's templates and neither can do its work until both names are registered. The kit
    // and the crate are paired in the same way.
    RegisterTemplate("GrenadeView", [](Ref<Node> root) {
      const Ref<FPSItemThrow> grenade = root->Add<FPSItemThrow>();
      grenade->Item = LoadTemplate("LiveGrenade");
      grenade->ItemUsed = LoadTemplate("Grenade")->Get<ItemData>();
      grenade->Force1 = 2;
    });
    RegisterTemplate("Grenade", [](Ref<Node> root) {
      const Ref<ItemData> grenade = Item(root, "Grenade");
      // Off for the things that are used up and left at its default for the guns: after a medical
      // kit, the rifle has to come back to the hand.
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
    RegisterTemplate("PlacedCrate", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<ObjectPlacing>();
      root->Add<BoxCollider>(Vec3(0.6f));
    });
    Network::RegisterSpawnable("PlacedCrate");
    // The preview has no collider and no network identity, so it neither stops a ray nor reaches
    // the other peers.
    RegisterTemplate("CratePreview", [](Ref<Node> root) { root->Add<MeshRenderer>(); });
    RegisterTemplate("CrateView", [](Ref<Node> root) {
      const Ref<FPSItemPlacing> crate = root->Add<FPSItemPlacing>();
      crate->Item = LoadTemplate("PlacedCrate");
      crate->ItemIndicator = LoadTemplate("CratePreview");
      crate->ItemUsed = LoadTemplate("Crate")->Get<ItemData>();
    });
    RegisterTemplate("Crate", [](Ref<Node> root) {
      const Ref<ItemData> crate = Item(root, "Crate");
      crate->SavePreviousUse = false;
      crate->ItemFPS = LoadTemplate("CrateView");
    });
    // An item can lie in the world as a networked object, so each must be spawnable. Views,
    // models, the blast and the dose carry no identity and are left out.
    for (const char* name : kNames) Network::RegisterSpawnable(name);
  }

  // The common start of the item templates; the caller finishes the data it returns. The name is
  // also what the match view prints, as in "Rifle  30/40".
  static engine::Ref<ItemData> Item(engine::Ref<engine::Node> root, std::string name) {
    root->SetTag("Item");
    root->Add<engine::NetIdentity>();
    const engine::Ref<ItemData> item = root->Add<ItemData>();
    item->ItemName = std::move(name);
    return item;
  }

  static void BuildShooter(engine::Ref<engine::Node> root) {
    using namespace engine;
    // This has to come first, because the PlayerView looked up below is part of the fighter.
    BuildFighter(root);
    root->SetTag("Player");
    // Its hit box is a body object, which the first-person view would hide on its own peer: the
    // host's own shooter must stay in reach of the joiner's shots, as a player's limbs do.
    root->Get<PlayerView>()->PlayerObjects.clear();
    root->Add<FPSRayActive>();
    root->Add<CharacterSkyDriving>();
    const Ref<FPSCamera> rig = root->GetInChildren<FPSCamera>();
    const Ref<ItemSticker> hand = rig->node().AddChild("Hand")->Add<ItemSticker>();
    hand->equipType = EquipType::PrimaryUse;
    const Ref<ItemSticker> view = rig->FPSItemView->AddChild("View")->Add<ItemSticker>();
    view->equipType = EquipType::FPSItemView;
    root->Add<CharacterInventory>();
    root->Add<CharacterItemDroper>();
  }

  /// One of the server's, the local player's when it is "me", facing along +Z.
  static engine::Ref<HumanCharacter> SpawnShooter(const std::string& userID, int netID,
                                                  engine::Vec3 at = engine::kZero) {
    return SpawnFrom("Shooter", userID, netID, at);
  }

  /// Gives the character one of the catalogue's entry and puts it in its hand.
  template <class Held>
  static engine::Ref<Held> TakeInHand(const engine::Ref<HumanCharacter>& character, int index) {
    // Each call adds one more of the item before drawing it, which a test that counts items must
    // allow for. The two frames give the view time to appear. The result is the view's component,
    // or null when nothing is shown or the view is not of the kind asked for.
    const engine::Ref<CharacterInventory> inventory = character->inventory;
    const ItemCollectorPtr slot =
        inventory->AddItemByItemData(Corvo::itemManager->GetItem(index), 1, -1, -1);
    inventory->ToggleUseEquipped(slot);
    test::RunFrames(2);
    return inventory->FPSEquipment ? inventory->FPSEquipment->node().Get<Held>() : nullptr;
  }

  // Adds to what is carried and leaves the hand as it is.
  static void Give(const engine::Ref<HumanCharacter>& character, int index, int num) {
    character->inventory->AddItemByItemData(Corvo::itemManager->GetItem(index), num, -1, -1);
  }
};

}  // namespace online
