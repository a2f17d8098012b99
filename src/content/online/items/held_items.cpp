/*
 * Builds what a character holds in the hands, from tables of guns and consumables and from
 * separate builders for the knife, the bare hands, the grenade and the storage box. The builders
 * of held items share one path: make the view clips, join them in an animator graph, put arms,
 * animator and sound source on the root, then add and fill the framework component that acts.
 * Messages placed in the clips, such as OnAction or ReloadComplete, tie an effect to a moment of
 * the motion. RegisterHeldItem picks the builder for a catalogue name, while RegisterHeldTemplates
 * registers the flashes, tracer, blast and thrown grenade that builders load by name. Held trees
 * end on kHeldItemLayer, the layer that the camera of AddHeldItemCamera draws.
 */
#include "content/online/items/held_items.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "content/art/effects/effects.h"
#include "content/art/effects/firing_effects.h"
#include "content/art/gear/gun_sounds.h"
#include "content/art/gear/items.h"
#include "content/art/gear/view_clips.h"
#include "content/art/gear/view_model.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/sounds/sounds.h"
#include "content/online/items/item_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_identity.h"
#include "engine/net/net_transform.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/damage/hit_mark.h"
#include "online/framework/items/world_items.h"
#include "online/framework/survival/character_living.h"
#include "online/framework/weapons/explosion.h"
#include "online/framework/weapons/fps_item_placing.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_item_using.h"
#include "online/framework/weapons/fps_weapon_equipment.h"
#include "online/framework/weapons/projectile.h"

namespace content::online {

using namespace engine;
using art::ViewMotion;

namespace {

constexpr char kHeldFlashTemplate[] = "OnlineHeldFlash";
constexpr char kWornFlashTemplate[] = "OnlineWornFlash";
constexpr char kTracerTemplate[] = "OnlineTracer";
constexpr char kBlastTemplate[] = "OnlineGrenadeBlast";
// Written into the fire clip's event and into ShellPort's message table; the two have to carry the
// same text.
constexpr char kEjectShell[] = "EjectShell";
constexpr float kTracerReach = 300;     ///< Metres.
constexpr float kHeldItemSize = 0.13f;  ///< Metres across a meal or a medicine in the hand.
constexpr float kHeldBoxSize = 0.32f;

/// How a gun of the catalogue shoots.
struct GunTuning {
  // The key for GunNamed, and also the key under which the gun's animator graph is cached, so it
  // must be unique.
  const char* name;
  art::Weapon weapon;
  const char* ammo;  ///< The catalogue's name of what it loads.
  std::uint8_t damage;
  // For an automatic this is also the length of the fire clip, so a faster gun gets a shorter
  // kick.
  float fireRate;  ///< Seconds between shots.
  int magazine;
  bool automatic = false;
  // Exactly 1 also selects the looping reload clip, which the Thresher uses to load shell by
  // shell.
  int clipSize = 0;  ///< Rounds a reload puts in; 0 a whole magazine.
  std::uint8_t pellets = 1;
  std::uint8_t spread = 15;  ///< Thousandths.
  float range = 120;         ///< Metres.
  float zoom = 45;           ///< Field of view down the sights, degrees.
  bool scoped = false;       ///< Aims through a scope, with the gun out of sight.
  float scopedSpread = 1;
  Vec2 kick{0.3f, -1.2f};  ///< Degrees of yaw and pitch.
  std::uint8_t penetrate = 1;
};

// Rows are found by name, so their order is free, but the fields within a row must follow the
// order of the struct. A field left out takes its default: the Drover names no zoom and gets 45.
constexpr GunTuning kGuns[] = {
    {.name = "Pipit",
     .weapon = art::Weapon::kPipit,
     .ammo = "Pistol rounds",
     .damage = 18,
     .fireRate = 0.2f,
     .magazine = 12,
     .range = 60,
     .zoom = 50},
    {.name = "Tinker",
     .weapon = art::Weapon::kTinker,
     .ammo = "Pistol rounds",
     .damage = 13,
     .fireRate = 0.09f,
     .magazine = 30,
     .automatic = true,
     .spread = 25,
     .range = 80,
     .kick = {0.4f, -0.7f}},
    {.name = "Drover",
     .weapon = art::Weapon::kDrover,
     .ammo = "Rifle rounds",
     .damage = 24,
     .fireRate = 0.13f,
     .magazine = 30,
     .automatic = true,
     .spread = 18,
     .range = 180,
     .kick = {0.4f, -1.0f}},
    {.name = "Reeve",
     .weapon = art::Weapon::kReeve,
     .ammo = "Rifle rounds",
     .damage = 34,
     .fireRate = 0.28f,
     .magazine = 20,
     .spread = 10,
     .range = 250,
     .zoom = 30,
     .scoped = true,
     .scopedSpread = 0.3f,
     .kick = {0.3f, -1.6f}},
    {.name = "Thresher",
     .weapon = art::Weapon::kThresher,
     .ammo = "Shotgun shells",
     .damage = 12,
     .fireRate = 0.9f,
     .magazine = 6,
     .clipSize = 1,
     .pellets = 8,
     .spread = 55,
     .range = 35,
     .zoom = 50,
     .kick = {0.6f, -3.0f}},
    {.name = "Longmarch",
     .weapon = art::Weapon::kLongmarch,
     .ammo = "Sniper rounds",
     .damage = 90,
     .fireRate = 1.4f,
     .magazine = 5,
     .spread = 6,
     .range = 600,
     .zoom = 14,
     .scoped = true,
     .scopedSpread = 0,
     .kick = {0.5f, -4.0f},
     .penetrate = 2},
    {.name = "Millstone",
     .weapon = art::Weapon::kMillstone,
     .ammo = "Rifle rounds",
     .damage = 20,
     .fireRate = 0.1f,
     .magazine = 47,
     .automatic = true,
     .spread = 35,
     .range = 200,
     .kick = {0.5f, -0.9f}},
};

/// What a meal or a medicine does for whoever takes it.
struct UseTuning {
  const char* name;
  art::Item look;
  std::uint8_t health;
  // Goes to ApplyFood, while food and water below go to ApplyMeal. Both components have a
  // DrinkPlus, filled from different columns: the Water row gives 30 to the first and 40 to the
  // second.
  std::uint8_t drink;
  art::Sfx sound;
  std::uint8_t food = 0;   ///< Of the stomach's 100.
  std::uint8_t water = 0;  ///< Of the thirst's 100.
};

// The columns are positional: name, look, health, drink, sound, food, water. The bandage and the
// medical kit stop at the sound, so their food and water are 0.
constexpr UseTuning kUses[] = {
    {"Tinned food", art::Item::kTinnedFood, 5, 20, art::Sfx::kEat, 30, 5},
    {"Water", art::Item::kWater, 0, 30, art::Sfx::kDrink, 0, 40},
    {"Bandage", art::Item::kBandage, 15, 0, art::Sfx::kHeal},
    {"Medical kit", art::Item::kMedicalKit, 50, 0, art::Sfx::kHeal},
    {"Raw meat", art::Item::kRawMeat, 2, 5, art::Sfx::kEat, 10, 0},
    {"Cooked meat", art::Item::kCookedMeat, 10, 25, art::Sfx::kEat, 40, 5},
};

// These three have no table row; IsHeldItem and RegisterHeldItem compare against the names
// directly.
constexpr char kKnife[] = "Knife";
constexpr char kGrenade[] = "Grenade";
constexpr char kBox[] = "Storage box";
constexpr char kBoxPreviewTemplate[] = "OnlineBoxPreview";

// Compares the text, not the pointers. The result points into a constant table, so it can be kept
// for as long as the program runs; an unknown name gives null.
const GunTuning* GunNamed(std::string_view name) {
  const auto found = std::ranges::find(kGuns, name, &GunTuning::name);
  return found == std::end(kGuns) ? nullptr : found;
}

const UseTuning* UseNamed(std::string_view name) {
  const auto found = std::ranges::find(kUses, name, &UseTuning::name);
  return found == std::end(kUses) ? nullptr : found;
}

// Goes from name to index, from index to template name, and from the loaded template to its
// ItemData. The name has to be one the catalogue knows.
Ref<::online::ItemData> CatalogueItem(std::string_view name) {
  return LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>();
}

/// Throws out a spent case from the port on each shot, as the fire clip says.
class ShellPort : public Component {
 public:
  // Set by BuildHeldGun from the view model; Eject does nothing while it is empty.
  Ref<Node> port;
  float size = 1;
  int layer = kHeldItemLayer;

  void ListMessages(MessageTable& table) const override {
    table.Add(kEjectShell, &ShellPort::Eject);
  }
  void Eject() {
    // Drawn with the arms, so that it leaves the port where the arms' camera shows it.
    if (port) art::EjectShell(port->Position(), node().Rotation(), size)->SetTreeLayer(layer);
  }
};

/// A shot's streak through the air, and its puff where it strikes the world; a person's hit box
/// shows its own blood.
class TracerFlight : public Component {
 public:
  // The whole flight happens in this one call, after which the node removes itself. Position and
  // direction are read from the node, so whoever makes the copy must place and turn it first.
  void OnStart() override {
    const Vec3 from = node().Position();
    const Vec3 ahead = node().Forward();
    // The end of the streak when nothing is struck: the full reach straight ahead.
    Vec3 to = from + ahead * kTracerReach;
    // The loop settles on the first hit it does not skip, so it relies on the hits coming nearest
    // first.
    for (const RayHit& hit :
         RaycastAll(from, ahead, kTracerReach, kRaycastLayers, Triggers::kIgnore)) {
      if (hit.colliderNode->Root()->HasTag("Player") && !hit.colliderNode->Get<::online::HitMark>())
        continue;  // A capsule, which shots pass through to the limbs.
      to = hit.point;
      if (!hit.colliderNode->Get<::online::HitMark>()) {
        art::Impact(hit.point, hit.normal, art::ImpactSurface::kDirt);
      }
      // Whatever lies behind the surface that was struck gets neither streak nor puff.
      break;
    }
    art::Tracer(from, to);
    node().Destroy();
  }
};

// An empty result means that the clip has no such event, which a plain 0 could not tell apart from
// an event at the very start.
std::optional<float> EventTime(const Clip& clip, std::string_view message) {
  const auto event = std::ranges::find(clip.events, message, &ClipEvent::message);
  if (event == clip.events.end()) return std::nullopt;
  return event->time;
}

/// A clip of the kit's, with `message` at the time of the kit's event `cue`, or at `share` of its
/// length when the kit has no such event.
Clip Cue(art::Holding holding, ViewMotion motion, std::optional<float> seconds,
         std::string_view cue, std::string message, float share) {
  Clip clip = art::MakeViewClip(holding, motion, {.seconds = seconds});
  clip.loops = false;
  // Without the cue, a share of 0.6 in a clip of 1.5 seconds puts the message at 0.9 seconds.
  const float time = EventTime(clip, cue).value_or(share * clip.length);
  // The limit keeps the message just inside the clip, so in a clip of 2 seconds it comes at 1.998
  // at the latest. The kit's own event stays in place beside the new one.
  clip.events.push_back({.time = std::min(time, clip.length * 0.999f), .message = message});
  return clip;
}

// Only the motions that differ between items; HeldGraph makes the draw and idle clips itself from
// the holding. Without a reload clip the graph has no Reload state at all.
struct HeldMotions {
  Clip fire;
  std::optional<Clip> reload;
  bool refires = false;  ///< Another shot may cut the last one short.
};

/// Draws, rests, and plays its fire and reload clips on the triggers "shoot" and "reloading".
AnimatorGraphPtr HeldGraph(const std::string& key, art::Holding holding, HeldMotions motions) {
  // The key has to tell apart all items whose motions differ, because the graph is cached under
  // it. Water, for example, ends up as "Held/Use/Water".
  return art::Cached<AnimatorGraphPtr>("Held/" + key, [&] {
    AnimatorLayer layer{.name = "Arms"};
    const auto state = [&](const char* name, Clip clip) {
      clip.name = name;
      layer.states.push_back({.name = name, .clip = Share(std::move(clip))});
    };
    // No trigger is needed here: an exit time of 1 means that the clip has played to its end.
    const auto after = [&](const char* from, const char* to) {
      layer.transitions.push_back({.from = from, .to = to, .fade = 0.08f, .exitTime = 1});
    };
    // Left without an exit time, the transition may cut into the running clip as soon as the
    // trigger comes.
    const auto on = [&](const char* from, const char* to, const char* trigger, float fade,
                        std::optional<float> exitTime = std::nullopt) {
      layer.transitions.push_back({.from = from,
                                   .to = to,
                                   .when = {Condition::Trigger(trigger)},
                                   .fade = fade,
                                   .exitTime = exitTime});
    };
    // No transition leads back to Draw, so it can play only as the opening state.
    state("Draw", art::MakeViewClip(holding, ViewMotion::kDraw));
    state("Idle", art::MakeViewClip(holding, ViewMotion::kIdle));
    state("Fire", std::move(motions.fire));
    after("Draw", "Idle");
    on("Idle", "Fire", "shoot", 0);
    // Guns ask for this. For the other items Fire has no transition of its own on "shoot", so a
    // blow or a throw plays out before the next one starts.
    if (motions.refires) on("Fire", "Fire", "shoot", 0);
    after("Fire", "Idle");
    if (motions.reload) {
      state("Reload", std::move(*motions.reload));
      on("Idle", "Reload", "reloading", 0.1f);
      on("Fire", "Reload", "reloading", 0.1f);
      // One shell after another, each once the last is in.
      on("Reload", "Reload", "reloading", 0, 1);
      after("Reload", "Idle");
    }
    return Share(AnimatorGraph{{layer}});
  });
}

/// The arms and what they hold, on the first-person layer, with the animator and the source of
/// its sounds on `root`.
art::ViewModel AddArms(Ref<Node> root, art::Holding holding, AnimatorGraphPtr graph) {
  const Ref<Node> arms = root->AddChild("Arms");
  const art::ViewModel model = art::BuildViewModel(arms, holding);
  // On the root and not on the arms, next to the components such as ShellPort that answer its
  // clips' messages.
  root->Add<Animator>(std::move(graph));
  const Ref<AudioSource> voice = root->Add<AudioSource>();
  // These are the sounds of the player's own hands, so they are not placed in the world.
  voice->spatial = false;
  return model;
}

void BuildHeldGun(Ref<Node> root, const GunTuning& gun) {
  const art::Holding holding(gun.weapon);
  const art::WeaponSpec& spec = art::SpecOf(gun.weapon);
  // True for guns whose action is worked by hand after the shot. It decides both when the case
  // flies out and which sound ends a reload.
  const bool pumps = spec.action == art::GunAction::kPump || spec.action == art::GunAction::kBolt;
  // A pump or a bolt gun works its action in the clip; an automatic's kick fits between shots.
  Clip fire =
      art::MakeViewClip(holding, ViewMotion::kFire,
                        {.seconds = gun.automatic ? std::optional(gun.fireRate) : std::nullopt});
  // Rapid fire comes from the Fire to Fire transition restarting the clip, not from a loop.
  fire.loops = false;
  // A pump or bolt gun throws its case when the action cycles; the others do so at time 0, with
  // the shot.
  const float eject = pumps ? EventTime(fire, art::view_event::kCycle).value_or(0) : 0;
  fire.events.push_back({.time = eject, .message = kEjectShell});
  // Both clips send ReloadComplete when the kit's clip seats the round or magazine. The shares 0.6
  // and 0.8 count only if that event is absent.
  Clip reload = gun.clipSize == 1 ? Cue(holding, ViewMotion::kReloadLoop, std::nullopt,
                                        art::view_event::kMagazineIn, "ReloadComplete", 0.6f)
                                  : Cue(holding, ViewMotion::kReload, std::nullopt,
                                        art::view_event::kMagazineIn, "ReloadComplete", 0.8f);
  const art::ViewModel model =
      AddArms(root, holding,
              HeldGraph(gun.name, holding, {.fire = fire, .reload = reload, .refires = true}));

  const Ref<::online::FPSWeaponEquipment> weapon = root->Add<::online::FPSWeaponEquipment>();
  weapon->ItemUsed = CatalogueItem(gun.ammo);
  // The Thresher's 1 is kept, so a reload adds one shell; the Pipit's 0 becomes its magazine of
  // 12.
  weapon->ClipSize = gun.clipSize > 0 ? gun.clipSize : gun.magazine;
  // The gun starts with a full magazine.
  weapon->Ammo = weapon->AmmoMax = gun.magazine;
  weapon->BulletNum = gun.pellets;
  // The numbers used across the builders are 0 for bare hands, 1 for the Pipit, 2 for other guns,
  // 3 for the knife, 4 for the grenade and 5 for consumables and the box.
  weapon->UsingType = gun.weapon == art::Weapon::kPipit ? 1 : 2;
  weapon->HoldFire = gun.automatic;
  weapon->FireRate = gun.fireRate;
  weapon->Spread = gun.spread;
  weapon->Damage = gun.damage;
  // The push of a hit follows its damage, so the Longmarch's 90 shoves far harder than a Thresher
  // pellet's 12.
  weapon->Force = gun.damage;
  weapon->KickPower = gun.kick;
  // An offset from the hip position, not a place of its own, hence the subtraction.
  weapon->AimPosition = model.aimPosition - model.hipPosition;
  weapon->MaxPenetrate = gun.penetrate;
  weapon->Distance = gun.range;
  weapon->FOVZoom = gun.zoom;
  weapon->HideWhenZoom = gun.scoped;
  weapon->SpreadZoomMult = gun.scopedSpread;
  weapon->SoundFire = art::ShotSoundOf(gun.weapon);
  weapon->SoundReload = art::ReloadSoundOf(gun.weapon);
  // kPump serves bolt-action guns as well; kBolt goes to the guns that are not worked by hand.
  weapon->SoundReloadComplete = art::SoundOf(pumps ? art::Sfx::kPump : art::Sfx::kBolt);
  weapon->DamageSound = art::VariantsOf(art::Sfx::kImpactDirt);
  weapon->MuzzleFX = LoadTemplate(kHeldFlashTemplate);
  weapon->MuzzlePoint = model.muzzle;
  weapon->ProjectileFX = LoadTemplate(kTracerTemplate);
  // A model without a port gets no ShellPort, and the eject message in its fire clip then has no
  // taker here.
  if (model.ejectionPort) root->Add<ShellPort>()->port = model.ejectionPort;
  // Kept last because it moves the tree as it stands. A child added afterwards would stay on
  // another layer, out of the held item camera's sight.
  root->SetTreeLayer(kHeldItemLayer);
}

/// A blade or the bare hands: the blow lands as the clip strikes.
Ref<::online::FPSWeaponEquipment> BuildHeldBlade(Ref<Node> root, art::Holding holding,
                                                 const std::string& key, float rate) {
  // The rate sets both the length of the swing and the time between blows, so one swing fills the
  // interval exactly.
  const Clip strike =
      Cue(holding, ViewMotion::kFire, rate, art::view_event::kStrike, "OnAction", 0.35f);
  AddArms(root, holding, HeldGraph(key, holding, {.fire = strike}));
  const Ref<::online::FPSWeaponEquipment> blade = root->Add<::online::FPSWeaponEquipment>();
  blade->InfinityAmmo = true;
  // Pairs with the "OnAction" message in the strike clip.
  blade->OnAnimationEvent = true;
  blade->HoldFire = true;
  blade->FireRate = rate;
  blade->Spread = 0;
  blade->BulletNum = 1;
  // The knife's number; BuildBareHands sets its own over it. Damage and reach are left to the
  // caller.
  blade->UsingType = 3;
  blade->FOVZoom = 55;
  blade->AimPosition = kZero;
  blade->SoundFire = art::SoundOf(art::Sfx::kMeleeSwing);
  blade->DamageSound = art::VariantsOf(art::Sfx::kMeleeHit);
  root->SetTreeLayer(kHeldItemLayer);
  return blade;
}

void BuildHeldKnife(Ref<Node> root) {
  const auto knife = BuildHeldBlade(root, art::Weapon::kKnife, kKnife, 0.6f);
  knife->Damage = 45;
  knife->Distance = 1.8f;
}

void BuildBareHands(Ref<Node> root) {
  // The blow's damage and reach are the character's own.
  BuildHeldBlade(root, art::Holding::BareHands(), "BareHands", 0.55f)->UsingType = 0;
}

void BuildHeldGrenade(Ref<Node> root) {
  const art::Holding holding(art::Weapon::kGrenade);
  const Clip toss =
      Cue(holding, ViewMotion::kThrow, std::nullopt, art::view_event::kRelease, "OnAction", 0.66f);
  AddArms(root, holding, HeldGraph(kGrenade, holding, {.fire = toss}));
  const Ref<::online::FPSItemThrow> grenade = root->Add<::online::FPSItemThrow>();
  grenade->Item = LoadTemplate(kThrownGrenadeTemplate);
  grenade->OnAnimationEvent = true;
  grenade->FireRate = 1.0f;
  grenade->UsingType = 4;
  // Impulses on the one-kilogram body made in BuildThrownGrenade, so another mass there would
  // change how far this throws.
  grenade->Force1 = 14;
  grenade->Force2 = 6;
  grenade->SoundThrow = art::SoundOf(art::Sfx::kGrenadeThrow);
  root->SetTreeLayer(kHeldItemLayer);
}

/// Puts the mesh in the closed hand at `size` metres across its longest side, centred in the fist.
void PutInHand(Ref<Node> held, const MeshPtr& mesh, float size) {
  const Bounds bounds = mesh->ComputeBounds();
  const Vec3 extent = bounds.Size();
  const float longest = std::max({extent.x, extent.y, extent.z});
  // A mesh 0.26 metres long asked for at 0.13 is scaled by 0.5. A mesh with no extent keeps scale
  // 1, which avoids dividing by zero.
  const float scale = longest > 0 ? size / longest : 1;
  // The centre is multiplied by the scale because the mesh shrinks about its own origin: a centre
  // at 0.2 lies at 0.1 once halved, and the offset of -0.1 cancels it.
  const Ref<Node> look = held->AddChild("Look", -bounds.Centre() * scale);
  look->Add<MeshRenderer>(mesh);
  look->SetLocalScale(Vec3(scale));
}

void BuildHeldUse(Ref<Node> root, const UseTuning& use) {
  const art::Holding holding = art::Holding::Item();
  const Clip eat =
      Cue(holding, ViewMotion::kUse, std::nullopt, art::view_event::kUsed, "OnAction", 0.6f);
  const art::ViewModel model =
      AddArms(root, holding, HeldGraph(std::string("Use/") + use.name, holding, {.fire = eat}));
  PutInHand(model.held, art::ItemMesh(use.look), kHeldItemSize);
  const Ref<::online::FPSItemUsing> item = root->Add<::online::FPSItemUsing>();
  // The effect is a small template of its own, named after the item. The row is captured by value,
  // so the builder holds its own copy.
  item->Item = Template(std::string("OnlineDose/") + use.name, [use](Ref<Node> dose) {
    const Ref<::online::ApplyFood> food = dose->Add<::online::ApplyFood>();
    food->HealthPlus = use.health;
    food->DrinkPlus = use.drink;
    const Ref<::online::ApplyMeal> meal = dose->Add<::online::ApplyMeal>();
    meal->FoodPlus = use.food;
    meal->DrinkPlus = use.water;
  });
  item->OnAnimationEvent = true;
  item->FireRate = 0.8f;
  item->UsingType = 5;
  item->SoundUse = art::SoundOf(use.sound);
  root->SetTreeLayer(kHeldItemLayer);
}

/// The box under the arm; where the player looks, a preview shows where it would go down.
void BuildHeldBox(Ref<Node> root) {
  const art::Holding holding = art::Holding::Item();
  // Made without Cue, so no "OnAction" is sent, and OnAnimationEvent is not set below. The clip
  // lasts 0.6 seconds, the same as FireRate.
  Clip setDown = art::MakeViewClip(holding, ViewMotion::kUse, {.seconds = 0.6f});
  setDown.loops = false;
  const art::ViewModel model = AddArms(root, holding, HeldGraph(kBox, holding, {.fire = setDown}));
  PutInHand(model.held, art::ItemMesh(art::Item::kStorageBox), kHeldBoxSize);
  const Ref<::online::FPSItemPlacing> box = root->Add<::online::FPSItemPlacing>();
  box->Item = LoadTemplate(kPlacedBoxTemplate);
  box->ItemIndicator = LoadTemplate(kBoxPreviewTemplate);
  box->FireRate = 0.6f;
  box->UsingType = 5;
  box->PlacingNormal = false;  // A box stands upright, also on a slope.
  box->SoundPlaced = art::SoundOf(art::Sfx::kLand);
  root->SetTreeLayer(kHeldItemLayer);
}

// Just a mesh, with no collider or body, so the preview cannot push or block anything.
void BuildBoxPreview(Ref<Node> root) {
  const Ref<Node> look = root->AddChild("Look");
  look->Add<MeshRenderer>(art::ItemMesh(art::Item::kStorageBox));
  look->SetLocalScale(Vec3(1.6f));
}

// On the held item layer, to be drawn together with the gun. The worn flash below leaves the layer
// alone, as it belongs to the model seen in the world.
void BuildHeldFlash(Ref<Node> root) {
  art::AddMuzzleFlash(root, 0.8f);
  root->SetTreeLayer(kHeldItemLayer);
}

void BuildWornFlash(Ref<Node> root) { art::AddMuzzleFlash(root); }

void BuildTracer(Ref<Node> root) { root->Add<TracerFlight>(); }

void BuildBlood(Ref<Node> root) {
  // The copy looks along the surface's normal, which is the spray's up axis.
  art::AddBloodSpray(root->AddChild("Spray", {}, Euler(90, 0, 0)));
}

void BuildBlast(Ref<Node> root) {
  const Ref<::online::Explosion> blast = root->Add<::online::Explosion>();
  blast->Radius = 6;
  blast->Damage = 9;
  blast->Force = 60;
  blast->Duration = 4;
  art::AddBlast(root->AddChild("Fire"), false);
  const Ref<AudioSource> sound = root->Add<AudioSource>(art::SoundOf(art::Sfx::kBlast));
  // Nothing calls play on this source here; the sound starts as the copy is enabled.
  sound->playOnEnable = true;
  sound->spatial = true;
  sound->minDistance = 12;
}

void BuildThrownGrenade(Ref<Node> root) {
  // The network components belong with the RegisterSpawnable call in RegisterHeldTemplates, since
  // the grenade is spawned across the network.
  root->Add<NetIdentity>();
  root->Add<NetTransform>();
  root->AddChild("Look")->Add<MeshRenderer>(art::WeaponMesh(art::Weapon::kGrenade));
  // At a kilogram the throw's impulse is its speed in metres a second.
  root->Add<RigidBody>(1.0f)->SetDrag(0.1f);
  root->Add<SphereCollider>(0.06f)->SetSurface(0.6f, 0.3f);
  const Ref<::online::Projectile> fuse = root->Add<::online::Projectile>();
  fuse->Duration = 3;
  fuse->Spawn = LoadTemplate(kBlastTemplate);
}

}  // namespace

// Must accept the same names as the branches of RegisterHeldItem, so a new kind of item needs an
// entry in both.
bool IsHeldItem(std::string_view name) {
  return GunNamed(name) || UseNamed(name) || name == kKnife || name == kGrenade || name == kBox;
}

// The callbacks keep pointers into the constant tables and not the name, whose text may be gone
// when they run. A name that matches no branch registers nothing.
void RegisterHeldItem(std::string templateName, std::string_view name) {
  if (const GunTuning* gun = GunNamed(name)) {
    RegisterTemplate(std::move(templateName), [gun](Ref<Node> root) { BuildHeldGun(root, *gun); });
  } else if (const UseTuning* use = UseNamed(name)) {
    RegisterTemplate(std::move(templateName), [use](Ref<Node> root) { BuildHeldUse(root, *use); });
  } else if (name == kKnife) {
    RegisterTemplate(std::move(templateName), BuildHeldKnife);
  } else if (name == kGrenade) {
    RegisterTemplate(std::move(templateName), BuildHeldGrenade);
  } else if (name == kBox) {
    RegisterTemplate(std::move(templateName), BuildHeldBox);
  }
}

void RegisterHeldTemplates() {
  RegisterTemplate(std::string(kBareHandsTemplate), BuildBareHands);
  RegisterTemplate(kHeldFlashTemplate, BuildHeldFlash);
  RegisterTemplate(kWornFlashTemplate, BuildWornFlash);
  RegisterTemplate(kTracerTemplate, BuildTracer);
  RegisterTemplate(std::string(kBloodTemplate), BuildBlood);
  RegisterTemplate(kBlastTemplate, BuildBlast);
  RegisterTemplate(kBoxPreviewTemplate, BuildBoxPreview);
  RegisterTemplate(std::string(kThrownGrenadeTemplate), BuildThrownGrenade);
  // Of the templates registered here, this is the one with a NetIdentity, and so the one made
  // spawnable.
  Network::RegisterSpawnable(std::string(kThrownGrenadeTemplate));
}

// Dresses the gun on a character's model with the same shot sound and tracer as the held one.
// Anything that is not in kGuns gets the swing and hit sounds of a blade, with no flash or tracer;
// a model without the equipment component is left as it is.
void AddWornGunEffects(Ref<Node> model, std::string_view name) {
  const Ref<::online::ItemWeaponEquipment> worn = model->Get<::online::ItemWeaponEquipment>();
  if (!worn) return;
  if (const GunTuning* gun = GunNamed(name)) {
    worn->SoundFire = art::ShotSoundOf(gun->weapon);
    worn->MuzzleFX = LoadTemplate(kWornFlashTemplate);
    worn->ProjectileFX = LoadTemplate(kTracerTemplate);
    worn->DamageSound = art::VariantsOf(art::Sfx::kImpactDirt);
  } else {
    worn->SoundFire = art::SoundOf(art::Sfx::kMeleeSwing);
    worn->DamageSound = art::VariantsOf(art::Sfx::kMeleeHit);
  }
}

Ref<Camera> AddHeldItemCamera(Ref<Node> eye) {
  const Ref<Camera> camera = eye->AddChild("HeldItemCamera")->Add<Camera>();
  camera->fieldOfView = art::kViewModelFieldOfView;
  camera->nearClip = art::kViewModelNearClip;
  camera->farClip = 10;
  camera->depth = 1;
  // Keeps the colours already drawn but forgets their depth, so a wall close to the eye cannot
  // cover the arms.
  camera->clear = Camera::Clear::kDepthOnly;
  // Nothing but the held item layer, so the world is not drawn a second time.
  camera->cullingMask = Layers(kHeldItemLayer);
  camera->drawsFog = false;
  return camera;
}

}  // namespace content::online
