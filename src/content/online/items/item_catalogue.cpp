/*
 * Turns one table of items into the scene templates that the rest of the game loads by name. A
 * row's index is its identity: it makes up the names of the worn, first-person and lying
 * templates, and gives the item's place in the manager's list. RegisterItemTemplates has to run
 * first, since the manager, the recipes, the boxes, the chest and the player's inventory all look
 * their items up with LoadTemplate. The world template ties the other two together, pointing to
 * the worn model and the first-person view where the item has them. The boxes and the chest find
 * their contents by catalogue name, through ItemIndexByName.
 */
#include "content/online/items/item_catalogue.h"
#include "content/online/items/item_templates.h"

#include <fmt/core.h>

#include <variant>

#include "content/art/gear/items.h"
#include "content/art/gear/weapons.h"
#include "content/art/people/person.h"
#include "content/art/sounds/sounds.h"
#include "content/art/theme/pictures.h"
#include "content/online/items/held_items.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_identity.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/damage/hit_mark.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/crafting.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/weapons/fps_item_placing.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_item_using.h"
#include "online/framework/weapons/fps_weapon_equipment.h"
#include "online/framework/world/tweens.h"

namespace content::online {

using namespace engine;
using ::online::EquipType;

namespace {

using Look = std::variant<art::Weapon, art::Item>;

// One row of the catalogue. Rows are filled by position, so a field put in the middle would shift
// the values of the rows below. Short rows keep the defaults at the end: "Pistol rounds" stops at
// quantity 30 and price 20, so its armor stays 0 and its usingType -1.
struct Entry {
  const char* name;
  const char* description;
  Look look;
  // None means the thing is only carried: no worn template is registered for it, and its ItemEquip
  // stays unset.
  EquipType type = EquipType::None;
  bool stack = true;
  bool unique = false;
  int quantity = 1;  ///< As it lies in the world.
  int price = 10;
  // A fraction of the damage, not points: the light helmet's 0.1 is the tenth in its description.
  float armor = 0;
  // Handed on unchanged to the worn model's UsingType. The rows with a weapon look set it, the
  // others leave it at -1.
  int usingType = -1;
};

// The order is lasting: saved inventories name items by their place in it. Add at the end only.
const Entry kCatalogue[] = {
    {"Pipit", "A light service pistol.", art::Weapon::kPipit, EquipType::SecondaryGun, false, false,
     1, 120, 0, 1},
    {"Tinker", "An old sub-machine gun with a cooling jacket.", art::Weapon::kTinker,
     EquipType::PrimaryGun, false, false, 1, 240, 0, 2},
    {"Drover", "A rifle with wooden furniture.", art::Weapon::kDrover, EquipType::PrimaryGun, false,
     false, 1, 320, 0, 2},
    {"Reeve", "A battle rifle with a small scope.", art::Weapon::kReeve, EquipType::PrimaryGun,
     false, false, 1, 360, 0, 2},
    {"Thresher", "A pump shotgun.", art::Weapon::kThresher, EquipType::PrimaryGun, false, false, 1,
     300, 0, 2},
    {"Longmarch", "A heavy sniper rifle with a long scope.", art::Weapon::kLongmarch,
     EquipType::PrimaryGun, false, false, 1, 480, 0, 2},
    {"Millstone", "A machine gun with a pan on top.", art::Weapon::kMillstone,
     EquipType::PrimaryGun, false, false, 1, 420, 0, 2},
    {"Knife", "A short blade for close work.", art::Weapon::kKnife, EquipType::MeleeWeapon, false,
     false, 1, 60, 0, 3},
    {"Grenade", "Pull the pin, throw, take cover.", art::Weapon::kGrenade, EquipType::Grenade, true,
     false, 2, 80, 0, 4},
    {"Pistol rounds", "Fits the pistol and the sub-machine gun.", art::Item::kPistolAmmo,
     EquipType::None, true, false, 30, 20},
    {"Rifle rounds", "Fits the rifles and the machine gun.", art::Item::kRifleAmmo, EquipType::None,
     true, false, 60, 30},
    {"Shotgun shells", "Fits the shotgun.", art::Item::kShotgunAmmo, EquipType::None, true, false,
     16, 30},
    {"Sniper rounds", "Fits the sniper rifle.", art::Item::kSniperAmmo, EquipType::None, true,
     false, 10, 40},
    {"Light helmet", "Stops a tenth of what hits it.", art::Item::kLightHelmet, EquipType::Head,
     false, true, 1, 100, 0.1f},
    {"Combat helmet", "Stops a fifth of what hits it.", art::Item::kCombatHelmet, EquipType::Head,
     false, true, 1, 200, 0.2f},
    {"Light armour", "Stops a fifth of what hits it.", art::Item::kLightArmour, EquipType::Armor,
     false, true, 1, 150, 0.2f},
    {"Combat armour", "Stops a third of what hits it.", art::Item::kCombatArmour, EquipType::Armor,
     false, true, 1, 300, 0.33f},
    {"Backpack", "Room for more.", art::Item::kBackpack, EquipType::BackPack, false, true, 1, 120},
    {"Tinned food", "Fills you up.", art::Item::kTinnedFood, EquipType::Use, true, false, 1, 15},
    {"Water", "Quenches thirst.", art::Item::kWater, EquipType::Use, true, false, 1, 10},
    {"Bandage", "Stops the bleeding.", art::Item::kBandage, EquipType::Use, true, false, 2, 20},
    {"Medical kit", "Heals most wounds.", art::Item::kMedicalKit, EquipType::Use, true, false, 1,
     60},
    {"Storage box", "Place it to keep things in.", art::Item::kStorageBox, EquipType::Use, true,
     false, 1, 90},
    {"Wood", "For building and for fires.", art::Item::kWood, EquipType::None, true, false, 3, 5},
    {"Scrap", "Metal for making things.", art::Item::kScrap, EquipType::None, true, false, 3, 5},
    {"Cloth", "Makes bandages.", art::Item::kCloth, EquipType::None, true, false, 2, 5},
    {"Raw meat", "Better cooked.", art::Item::kRawMeat, EquipType::Use, true, false, 1, 8},
    {"Cooked meat", "Hot and filling.", art::Item::kCookedMeat, EquipType::Use, true, false, 1, 14},
};

// Follows the table, so a new row at the end is registered and listed without another change here.
constexpr int kCount = static_cast<int>(std::size(kCatalogue));
constexpr float kWorldScale = 1;
/// Metres within which a thing lying on the ground is drawn: further off it would be a speck.
constexpr float kSeenLyingWithin = 90;
constexpr float kDropHeight =
    0.6f;                           ///< Metres above its spot from which a thing lying about drops.
constexpr float kDropTime = 0.35f;  ///< Seconds.
constexpr float kPulseScale = 1.1f;  ///< How large it breathes, lying there.
constexpr float kPulseTime = 0.9f;   ///< Seconds each way.
constexpr int kPulses = 1 << 20;     ///< As good as for ever.

// Draws a look on `node`, and is used for the worn model, the lying model and the inventory
// picture, so the three agree. A Look has just two alternatives, so what is not a weapon must be
// an item and std::get cannot throw.
void AddLookRenderer(Ref<Node> node, const Look& look) {
  if (const auto* weapon = std::get_if<art::Weapon>(&look)) {
    art::AddWeaponRenderer(node, *weapon);
  } else {
    node->Add<MeshRenderer>(art::ItemMesh(std::get<art::Item>(look)));
  }
}

// The word before the number keeps the three families of names apart: item 3 is "OnlineItemEquip3"
// when worn, "OnlineItemView3" in first person and "OnlineItem3" in the world.
std::string EquipTemplateName(int index) { return fmt::format("OnlineItemEquip{}", index); }
std::string ViewTemplateName(int index) { return fmt::format("OnlineItemView{}", index); }

// Goes by the look, not by the equip type, so the knife and the grenade count as weapons here
// along with the guns.
bool IsWeapon(const Entry& entry) { return std::holds_alternative<art::Weapon>(entry.look); }

/// The model worn on the body: a weapon fires from it.
void BuildEquip(Ref<Node> root, const Entry& entry) {
  const Ref<Node> model = root->AddChild("Model");
  AddLookRenderer(model, entry.look);
  // Both branches leave their component here, so that the fields they share are set once below.
  Ref<::online::ItemEquipment> equip;
  if (IsWeapon(entry)) {
    const Ref<::online::ItemWeaponEquipment> weapon = root->Add<::online::ItemWeaponEquipment>();
    weapon->audioSource = root->Add<AudioSource>();
    weapon->audioSource->spatial = true;
    // A child of the root and not of the model, so that its place, which comes from the weapon's
    // spec, does not depend on the model's own scale.
    weapon->muzzle =
        root->AddChild("Muzzle", art::SpecOf(std::get<art::Weapon>(entry.look)).muzzle);
    AddWornGunEffects(root, entry.name);
    equip = weapon;
  } else {
    equip = root->Add<::online::ItemEquipment>();
    // A box to be placed hangs from the belt at a third of its size.
    if (std::get<art::Item>(entry.look) == art::Item::kStorageBox) model->SetLocalScale(Vec3(0.3f));
  }
  equip->itemType = entry.type;
  equip->UsingType = entry.usingType;
  equip->Armor = entry.armor;
  // What is worn goes on at once, a gun or a blade onto its place on the body, from where its
  // key takes it in hand; the first weapon of a kit is taken in hand at once.
  const bool isWeaponType = entry.type == EquipType::PrimaryGun ||
                            entry.type == EquipType::SecondaryGun ||
                            entry.type == EquipType::MeleeWeapon;
  // Grenades and things of type Use are left out: they are worn without being put on at once.
  equip->AutoEquip = isWeaponType || entry.type == EquipType::Head ||
                     entry.type == EquipType::Armor || entry.type == EquipType::BackPack;
  // Narrower than AutoEquip: helmets, armour and backpacks go on at once too, but are not taken in
  // hand.
  equip->AutoToggle = isWeaponType;
}

/// Gives the item its first-person template. What is used up in hand takes itself from the
/// inventory, and the gun held before comes back after it.
void TakeInHand(::online::ItemData& item, Ref<Node> held) {
  // The link runs both ways: the item names its first-person template, and the components of that
  // template which use something up name the item. The template's components must therefore be in
  // place before this runs.
  item.ItemFPS = held;
  const Ref<::online::ItemData> self(&item);
  if (const auto thrown = held->Get<::online::FPSItemThrow>()) thrown->ItemUsed = self;
  if (const auto used = held->Get<::online::FPSItemUsing>()) used->ItemUsed = self;
  if (const auto placed = held->Get<::online::FPSItemPlacing>()) placed->ItemUsed = self;
  // True just for views that carry an FPSWeaponEquipment; for the others the inventory is not told
  // to remember them.
  item.SavePreviousUse = held->Get<::online::FPSWeaponEquipment>() != nullptr;
}

// Builds the thing as it lies in the world, which is also the record that inventories, recipes and
// boxes refer to. `index` must be a valid row. The worn and first-person templates are loaded by
// name here, so they must be registered before this one is first built.
void BuildWorldItem(Ref<Node> root, int index) {
  const Entry& entry = kCatalogue[index];
  root->SetTag("Item");
  root->Add<NetIdentity>();
  const Ref<::online::ItemData> item = root->Add<::online::ItemData>();
  item->ItemName = entry.name;
  item->Description = entry.description;
  item->Price = entry.price;
  item->Stack = entry.stack;
  item->UniqueItem = entry.unique;
  item->Quantity = entry.quantity;
  item->SoundPickup = art::SoundOf(art::Sfx::kPickUp);
  // A copy, so that the picture's callback can hold the look by value and depends on nothing local
  // to this function.
  const Look look = entry.look;
  item->ImageSprite =
      ui::ModelSprite(fmt::format("OnlineItemIcon{}", index),
                      [look](Ref<Node> model) { AddLookRenderer(model, look); },
                      {.width = 128,
                       .height = 128,
                       .viewAngles = IsWeapon(entry) ? Vec3(10, 270, 0) : Vec3(25, 210, 0)});
  if (entry.type != EquipType::None) {
    // On a weapon the component is an ItemWeaponEquipment, asked for here by its base type.
    item->ItemEquip = LoadTemplate(EquipTemplateName(index))->Get<::online::ItemEquipment>();
  }
  // The same test as in RegisterItemTemplates, which registers the view template just for these
  // names. The two must stay alike, or this would load a name that was not registered.
  if (IsHeldItem(entry.name)) TakeInHand(*item, LoadTemplate(ViewTemplateName(index)));
  // Lying on the ground, found by a look and a reach, never stopping a shot.
  const Ref<Node> model =
      root->AddChild("Model", {0, 0.05f, 0}, Euler(0, 0, IsWeapon(entry) ? 90 : 0));
  model->SetLocalScale(Vec3(kWorldScale));
  AddLookRenderer(model, entry.look);
  // Has to come after the renderers are added, as it sets the distance on those it finds. The
  // loop's `look` is a renderer and hides the entry's Look of the same name.
  for (const Ref<Renderer>& look : model->GetAllInChildren<Renderer>()) {
    look->drawDistance = kSeenLyingWithin;
  }
  // It drops onto its spot as it appears, and breathes there, to be seen among the grass.
  const Ref<::online::MoveTo> fall = model->Add<::online::MoveTo>();
  // Local, so that the fall is measured from wherever the item is put down, not from the world's
  // origin.
  fall->isLocalPosition = true;
  fall->from = {0, kDropHeight, 0};
  // Read back from the model, so the fall ends where the model was placed above. With 0.6 at the
  // start and 0.05 at the end it covers 0.55 metres.
  fall->to = model->LocalPosition();
  fall->duration = kDropTime;
  const Ref<::online::ScaleTo> pulse = model->Add<::online::ScaleTo>();
  pulse->from = Vec3(kWorldScale);
  pulse->to = Vec3(kWorldScale * kPulseScale);
  pulse->duration = kPulseTime;
  pulse->repeatCount = kPulses;
  // The reach holds the whole model too, so that a look anywhere along a long gun finds it.
  Bounds shape = Bounds::Around({0, 0.2f, 0}, Vec3(0.6f, 0.4f, 0.6f));
  // Renderers give their bounds in world space while the collider is set in the root's, so each
  // box is brought back through the root's inverse before it is added.
  const Mat4 toRoot = glm::inverse(root->WorldMatrix());
  for (const Ref<Renderer>& part : model->GetAllInChildren<Renderer>()) {
    const Bounds bounds = part->WorldBounds();
    // A part with nothing to draw has empty bounds, which would say nothing true about the model's
    // extent.
    if (!bounds.IsEmpty()) shape.Add(bounds.Transformed(toRoot));
  }
  const Ref<BoxCollider> reach = root->Add<BoxCollider>(shape.Size(), shape.Centre());
  // A trigger is found by queries but blocks no movement, so players walk through what lies about.
  reach->SetTrigger(true);
}

}  // namespace

std::string ItemTemplateName(int index) { return fmt::format("OnlineItem{}", index); }

// Compares whole names, case included, and returns the first match, or -1 if there is none. The
// callers in this code put the result straight into a template name, so the names they pass must
// be spelled as in the catalogue. The search is linear, which suits set-up work rather than every
// frame.
int ItemIndexByName(std::string_view name) {
  for (int index = 0; index < kCount; ++index) {
    if (kCatalogue[index].name == name) return index;
  }
  return -1;
}

}  // namespace content::online

// Registers, for each row, the worn and first-person templates where they apply and then the world
// template that refers to them. It must run before the functions below that load items, and alike
// on server and clients, since spawned things are known by these names.
void content::RegisterItemTemplates() {
  using namespace content::online;
  RegisterHeldTemplates();
  for (int index = 0; index < kCount; ++index) {
    const Entry& entry = kCatalogue[index];
    if (entry.type != EquipType::None) {
      // The callback may keep a reference, because `entry` lies in the static catalogue and
      // outlives it. The loop's index ends with its turn, so the world template's callback takes
      // that by value.
      RegisterTemplate(EquipTemplateName(index),
                       [&entry](Ref<Node> root) { BuildEquip(root, entry); });
    }
    if (IsHeldItem(entry.name)) RegisterHeldItem(ViewTemplateName(index), entry.name);
    RegisterTemplate(ItemTemplateName(index),
                     [index](Ref<Node> root) { BuildWorldItem(root, index); });
    // Only the world form is spawned over the network; the worn and first-person templates are not
    // registered for it here.
    Network::RegisterSpawnable(ItemTemplateName(index));
  }
  // A box that a player put down: empty, and kept from one run to the next under its identifier.
  RegisterTemplate(std::string(kPlacedBoxTemplate), [](Ref<Node> root) {
    root->Add<::online::ObjectPlacing>();
    // Without the kit, so that a box which a player puts down does not come with free supplies.
    BuildStorageBox(root, false);
  });
  Network::RegisterSpawnable(std::string(kPlacedBoxTemplate));
}

namespace content::online {

// Fills the list in catalogue order, so that a place in ItemsList is the same number as the row's
// index. Leaving a row out would shift the ones after it, and with them what a saved number stands
// for.
void AddItemManager(Ref<Node> root) {
  const Ref<::online::ItemManager> manager = root->Add<::online::ItemManager>();
  for (int index = 0; index < kCount; ++index) {
    manager->ItemsList.push_back(LoadTemplate(ItemTemplateName(index))->Get<::online::ItemData>());
  }
}

void AddCrafting(Ref<Node> root) {
  const Ref<::online::ItemCrafterManager> crafter = root->Add<::online::ItemCrafterManager>();
  const auto item = [](const char* name) {
    return LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>();
  };
  // Takes the result, how many are made, the seconds it takes and the ingredients with their
  // counts. Each name is resolved to the item of its world template as the recipe is added.
  const auto recipe = [&](const char* result, int count, float seconds,
                          std::initializer_list<std::pair<const char*, int>> needs) {
    ::online::ItemCrafter made{
        .ItemResult = item(result), .NumResult = count, .CraftTime = seconds};
    for (const auto& [name, num] : needs) made.ItemNeeds.push_back({item(name), num});
    crafter->ItemCraftList.push_back(made);
  };
  recipe("Bandage", 2, 2, {{"Cloth", 2}});
  // Builds on the recipe above: two bandages take 2 cloth and 2 seconds, so a kit from raw cloth
  // costs 3 cloth and 6 seconds in all.
  recipe("Medical kit", 1, 4, {{"Bandage", 2}, {"Cloth", 1}});
  recipe("Cooked meat", 1, 3, {{"Raw meat", 1}, {"Wood", 1}});
  recipe("Storage box", 1, 5, {{"Wood", 3}, {"Scrap", 1}});
  recipe("Rifle rounds", 30, 3, {{"Scrap", 2}});
}

// Makes `box` a container that players can open; shared by the boxes set in the level and the one
// a player places. `withKit` decides whether it starts with supplies. The node must not have these
// components yet, as they are all added here.
void BuildStorageBox(Ref<Node> box, bool withKit) {
  // The renderer sits on the box's own node, so the scale applies to the whole node and not to the
  // mesh alone.
  box->Add<MeshRenderer>(art::ItemMesh(art::Item::kStorageBox))->node().SetLocalScale(Vec3(1.6f));
  // The centre is at half the height, 0.25 of 0.5, so the box stands on its node's origin.
  box->Add<BoxCollider>(Vec3(0.7f, 0.5f, 0.5f), Vec3(0, 0.25f, 0));
  box->Add<NetIdentity>();
  const Ref<::online::CharacterInventory> stock = box->Add<::online::CharacterInventory>();
  stock->Limited = true;
  stock->LimitedSlot = 12;
  const Ref<::online::ItemStocker> stocker = box->Add<::online::ItemStocker>();
  stocker->DistanceLimit = 3;
  stocker->ActiveText = "Open the box";
  if (!withKit) return;
  const auto item = [](const char* name) {
    return LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>();
  };
  // An assignment, which replaces whatever the list held. Further supplies have to be added after
  // this function, as AddSupplyBox does.
  stock->StarterItems = {{item("Pistol rounds"), 30},
                         {item("Tinned food"), 2},
                         {item("Pipit"), 1},
                         {item("Scrap"), 3}};
  // Set with the list, and left at its default for a box without a kit.
  stocker->AddStarterItem = true;
}

// `heading` turns the box about the vertical axis, as it does for the two functions below.
void AddStorageBox(Vec3 at, float heading) {
  BuildStorageBox(CreateNode("StorageBox", at, Euler(0, heading, 0)), true);
}

namespace {

constexpr std::uint8_t kChestStrength = 40;     ///< Hit points: a few rounds, or one blade's work.
constexpr float kChestScale = 1.5f;             ///< Of the mesh, to stand out from the loot.
constexpr Vec3 kChestSize{0.7f, 0.54f, 0.44f};  ///< Metres, as the mesh is made.
// In the mesh's own units, before the body's kChestScale.
constexpr float kHitMargin = 0.03f;  ///< Metres that the hit box stands out from the body.
constexpr int kHitboxLayer = 8;

/// What a chest may hold: one of them comes out when it breaks.
constexpr const char* kChestLoot[] = {"Combat helmet", "Combat armour", "Medical kit",
                                      "Reeve",         "Longmarch",     "Sniper rounds"};

}  // namespace

// Keeps the state on the root and the shapes on children: the root has the network identity, the
// sound, the hit points and the loot, while the body below it has the mesh and the colliders. A
// hit goes from the hit box through its HitMark to the TreasureBox on the root.
void AddTreasureBox(Vec3 at, float heading) {
  const Ref<Node> chest = CreateNode("TreasureBox", at, Euler(0, heading, 0));
  chest->Add<NetIdentity>();
  const Ref<AudioSource> knock = chest->Add<AudioSource>();
  knock->spatial = true;
  const Ref<::online::TreasureBox> box = chest->Add<::online::TreasureBox>();
  box->HPmax = kChestStrength;
  // Set along with the maximum, so that the chest starts whole.
  box->HP = kChestStrength;
  box->Audiosource = knock;
  for (const SoundPtr& thud : art::VariantsOf(art::Sfx::kImpactWood))
    box->SoundPain.push_back(thud);
  for (const char* name : kChestLoot) {
    box->Item.push_back(
        LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>());
  }
  // Children, so that the broken chest leaves nothing to bump into while it waits to go.
  const Ref<Node> body = chest->AddChild("Body");
  // The hit box is a child of the body, so it takes this scale too and the two keep their
  // proportion.
  body->SetLocalScale(Vec3(kChestScale));
  body->Add<MeshRenderer>(art::ItemMesh(art::Item::kTreasureBox));
  // The mesh stands on its origin, so the middle is half the height up: 0.27 of 0.54.
  const Vec3 middle(0, kChestSize.y / 2, 0);
  body->Add<BoxCollider>(kChestSize, middle);
  // A little larger than the body, so that a shot meets it first.
  const Ref<Node> hits = body->AddChild("HitBox");
  // The margin counts twice because it is added on both sides: the width goes from 0.70 to 0.76,
  // which is 0.03 on the left and 0.03 on the right.
  hits->Add<BoxCollider>(kChestSize + Vec3(2 * kHitMargin), middle);
  const Ref<::online::HitMark> mark = hits->Add<::online::HitMark>();
  mark->HitboxPhysicLayer = kHitboxLayer;
  // Passes the damage on to the chest on the root, which holds the hit points; the hit box has
  // none of its own.
  mark->DamageManage = box;
}

// A storage box with two more kinds of supplies, which makes six entries for its 12 slots.
void AddSupplyBox(Vec3 at, float heading) {
  const Ref<Node> box = CreateNode("StorageBox", at, Euler(0, heading, 0));
  BuildStorageBox(box, true);
  const auto item = [](const char* name) {
    return LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>();
  };
  // Must follow BuildStorageBox, which adds the inventory fetched here and overwrites its starter
  // list.
  box->Get<::online::CharacterInventory>()->StarterItems.push_back({item("Bandage"), 2});
  box->Get<::online::CharacterInventory>()->StarterItems.push_back({item("Light helmet"), 1});
}

// Gives a player the attach points for worn things, then the inventory itself. The points of the
// body carry the tags that the inventory screen's rows and shortcuts ask for, such as "Primary1",
// so a tag changed here must change there too. `itemView` is where first-person items hang, apart
// from the body.
void AddInventory(Ref<Node> root, const art::Person& person, Ref<Node> itemView) {
  const auto sticker = [](Ref<Node> socket, std::string name, EquipType type, std::string tag,
                          Vec3 at = kZero, Vec3 turn = kZero) {
    // Position goes to the point's own node, while the turn is kept as an offset on the sticker.
    const Ref<::online::ItemSticker> point =
        socket->AddChild(std::move(name), at)->Add<::online::ItemSticker>();
    point->equipType = type;
    point->Tag = std::move(tag);
    point->RotationOffset = turn;
  };
  sticker(person.headSocket, "HeadPoint", EquipType::Head, "Head", {0, -0.08f, 0});
  sticker(person.chestSocket, "ArmorPoint", EquipType::Armor, "Armor", {0, -0.2f, 0});
  sticker(person.chestSocket, "BackPackPoint", EquipType::BackPack, "BackPack", {0, -0.1f, -0.18f},
          {0, 180, 0});
  sticker(person.backSocket, "BackGunPoint", EquipType::PrimaryGun, "Primary1");
  // Same socket and type as the first long gun, told apart by the tag alone, and set 0.08 to the
  // side so that the two do not overlap fully.
  sticker(person.backSocket, "BackGunPoint2", EquipType::PrimaryGun, "Primary2", {0.08f, 0, 0});
  sticker(person[art::Bone::kPelvis], "HolsterPoint", EquipType::SecondaryGun, "Secondary",
          {0.18f, 0, 0}, {90, 0, 0});
  sticker(person[art::Bone::kPelvis], "KnifePoint", EquipType::MeleeWeapon, "Melee",
          {-0.18f, 0, 0});
  sticker(person[art::Bone::kPelvis], "GrenadePoint", EquipType::Grenade, "Grenade",
          {-0.12f, 0, 0.1f});
  sticker(person[art::Bone::kPelvis], "UsePoint", EquipType::Use, "Use", {0.1f, 0.02f, 0.14f});
  // The hand and view points have types that no catalogue entry uses; they are for what is being
  // held, not for a kind of item.
  sticker(person.gunSocket, "HandPoint", EquipType::PrimaryUse, "Hand");
  sticker(itemView, "ViewPoint", EquipType::FPSItemView, "View");
  // The bare hands are a template of RegisterHeldTemplates, which RegisterItemTemplates calls, so
  // that must have run before a player is built.
  root->Add<::online::CharacterInventory>()->DefaultHand = LoadTemplate(kBareHandsTemplate);
}

}  // namespace content::online
