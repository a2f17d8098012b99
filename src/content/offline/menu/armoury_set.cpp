/*
 * Builds the outdoor scene behind the menus: dusk sky, fields, a wall of guns and the range before
 * it. Everything is measured from the rack, whose gun bays start at x = 0 and run toward +x, with
 * the wall's guns facing a range that stretches toward -z. AddArmourySet calls the helpers and
 * returns lists in which guns[i] and viewpoints[i] belong to the same bay. AddGunCamera comes
 * later, once the gun shop has a rig standing at one of those viewpoints.
 */
#include "content/offline/menu/armoury_set.h"

#include "content/art/gear/armoury.h"
#include "content/art/gear/fixtures.h"
#include "content/art/gear/items.h"
#include "content/art/gear/weapons.h"
#include "content/art/modelling/modelling.h"
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/menu/gun_table.h"

namespace content {
namespace {

using namespace art::palette;

constexpr float kRangeDepth = 34;
constexpr float kGunViewDistance = 1.8f;  ///< Metres before a gun of a metre's length.
constexpr float kGunCameraFieldOfView = 38;
// Counted per end: the rack mesh gets twice this many extra bays and is shifted left by this many,
// so the bay of gun 0 still starts at x = 0.
constexpr int kSpareBays = 1;

void SetDusk() {
  engine::Environment& sky = engine::SceneEnvironment();
  sky.skyZenith = Color::Hex(0x2c3e5c);
  sky.skyHorizon = Color::Hex(0xf0a35e);
  sky.cloudCover = 0.55f;
  sky.ambientSky = Color::Hex(0x7c86a6);
  sky.ambientGround = Color::Hex(0x6a4a36);
  sky.fogMode = engine::FogMode::kLinear;
  sky.fogColor = Color::Hex(0xd99a66);
  // The haze starts about where the targets stand, at z = -28 to -36, and is complete at 260 m,
  // before the far edge of the fields at z = -327.5, so that edge does not show.
  sky.fogStart = 30;
  sky.fogEnd = 260;
  sky.shadowDistance = 45;
}

void AddMesh(const std::string& name, engine::MeshPtr mesh, Vec3 position, float yaw = 0) {
  engine::CreateNode(name, position, engine::Euler(0, yaw, 0))
      ->Add<engine::MeshRenderer>(std::move(mesh));
}

/// A patchwork of fields round the range, fading into the haze.
engine::MeshPtr FieldsMesh() {
  // The builder captures nothing, so the one cache name stands for one shape; a size passed in
  // from outside would have to become part of the name.
  return art::CachedMesh("ArmouryFields", [] {
    constexpr int kPlots = 16;
    constexpr float kPlotSize = 25;
    constexpr Color kCrops[] = {kOlive, kStraw, kGrass, kMoss, kKhaki};
    art::Shape fields;
    for (int row = 0; row < kPlots; ++row) {
      for (int column = 0; column < kPlots; ++column) {
        // Centres run from x = -200 to 175 and from z = 60 back to -315. The small drop below zero
        // keeps the fields from flickering through the range pad laid at y = 0.
        const Vec3 centre{(column - kPlots / 2) * kPlotSize, -0.03f, -row * kPlotSize + 60};
        // The product term breaks up the diagonal stripes that a plain sum would give. Row 1,
        // column 1 makes 7 + 3 + 1 = 11, and 11 % 5 = 1 picks kStraw.
        const Color crop = kCrops[(row * 7 + column * 3 + row * column) % std::size(kCrops)];
        fields += art::Panel(centre, Vec2(kPlotSize), engine::kUp).Paint(crop);
      }
    }
    return fields.Mottle(0.06f, 2);
  });
}

/// Targets down the range, crates and ammunition by the rack.
void AddRangeDressing(float length) {
  for (int lane = 0; lane < 5; ++lane) {
    const float x = 2.4f + lane * length / 5;
    const auto target = lane % 2 == 0 ? art::Fixture::kFigureTarget : art::Fixture::kRoundTarget;
    // The depth repeats after three lanes: z is -28, -32, -36, -28 and -32 for lanes 0 to 4, so
    // neighbours never stand level.
    AddMesh("Target", art::FixtureMesh(target), {x, 0, -kRangeDepth + 6 - lane % 3 * 4}, 180);
  }
  AddMesh("Crate", art::FixtureMesh(art::Fixture::kSupplyCrate), {-1.6f, 0, -1.2f}, 14);
  AddMesh("Crate", art::FixtureMesh(art::Fixture::kSupplyCrate), {-1.9f, 1.4f, -1.0f}, -8);
  AddMesh("Crate", art::FixtureMesh(art::Fixture::kSupplyCrate), {length + 1.7f, 0, -1.6f}, 32);
  AddMesh("Ammunition", art::ItemMesh(art::Item::kRifleAmmo), {length + 1.3f, 1.4f, -1.9f}, 20);
  AddMesh("Ammunition", art::ItemMesh(art::Item::kShotgunAmmo), {length + 1.9f, 1.4f, -1.4f}, -40);
}

/// Two crates with guns laid out on them, for the foreground of the menus' view.
void AddDisplay(Vec3 at) {
  AddMesh("DisplayCrate", art::FixtureMesh(art::Fixture::kSupplyCrate), at, 8);
  AddMesh("DisplayCrate", art::FixtureMesh(art::Fixture::kSupplyCrate), at + Vec3(0.2f, 0, 1.5f),
          -5);
  const std::pair<art::Weapon, Vec3> laid[] = {{art::Weapon::kReeve, {0.1f, 1.44f, -0.2f}},
                                               {art::Weapon::kThresher, {0.25f, 1.44f, 1.2f}},
                                               {art::Weapon::kBailiff, {-0.3f, 1.44f, 0.45f}}};
  for (const auto& [weapon, offset] : laid) {
    // The roll of 90 degrees lays the gun on its side; the offsets' height of 1.44 puts it on top
    // of the crates.
    const Ref<Node> gun = engine::CreateNode("DisplayGun", at + offset, engine::Euler(0, 75, 90));
    art::AddWeaponRenderer(gun, weapon);
  }
  AddMesh("Ammunition", art::ItemMesh(art::Item::kRifleAmmo), at + Vec3(-0.35f, 1.42f, 1.0f), 30);
}

/// Hangs gun `index` in its bay, its right side to the range, centred between the pegs.
Ref<Node> HangGun(Ref<Node> parent, int index) {
  const art::Weapon weapon = static_cast<art::Weapon>(index);
  const art::WeaponSpec& spec = art::SpecOf(weapon);
  const float middle = (index + 0.5f) * art::kRackBayWidth;
  // A gun's origin need not be its middle. With the muzzle at 0.6 and the butt at -0.2 this is
  // 0.2, so the origin goes 0.2 left of the bay's middle and both ends lie 0.4 from it.
  const float centre = (spec.muzzle.z + spec.butt.z) / 2;
  const Ref<Node> gun = parent->AddChild(std::string(spec.name));
  gun->SetPosition({middle - centre, art::kRackGunHeight, art::kRackWallDepth - 0.12f});
  gun->SetRotation(engine::Euler(0, 90, 0));
  art::AddWeaponRenderer(gun, weapon);
  return gun;
}

Vec3 ViewpointOf(int index) {
  const art::WeaponSpec& spec = art::SpecOf(static_cast<art::Weapon>(index));
  // The floors keep short guns from being filmed too closely. A 1 m gun is seen from 1.8 m away
  // and 0.16 m below; one of 0.2 m counts as 0.3 for the drop, 0.048 m, and as 0.6 for the
  // distance, 1.08 m.
  const float length = std::max(spec.muzzle.z - spec.butt.z, 0.3f);
  const float middle = (index + 0.5f) * art::kRackBayWidth;
  // Low, so the gun sits above the shop's panel and shows its depth; square on the bay, which keeps
  // the posts at the bay's ends out of a short gun's view.
  return {middle, art::kRackGunHeight - 0.16f * length,
          art::kRackWallDepth - 0.12f - kGunViewDistance * std::max(length, 0.6f)};
}

}  // namespace

ArmourySet AddArmourySet(Vec3 view, Vec3 lookAt) {
  SetDusk();
  ArmourySet set;
  const int bays = offline::menu::kShopGunCount;
  const float length = bays * art::kRackBayWidth;
  AddMesh("Fields", FieldsMesh(), {length / 2, 0, 0});
  AddMesh("RangePad", art::RangePadMesh(length + 6, kRangeDepth), {-3, 0, 0});
  // A bare bay beyond either end, so that a wide window's view of the first or the last gun still
  // ends on the wall.
  AddMesh("GunRack", art::GunRackMesh(bays + 2 * kSpareBays),
          {-kSpareBays * art::kRackBayWidth, 0, 0});
  AddRangeDressing(length);
  AddDisplay({length * 0.65f, 0, -7.3f});

  engine::CreateNode("Sun", {}, engine::Euler(13, 48, 0))
      ->Add<engine::Light>(engine::Light::Kind::kSun)
      ->color = Color::Hex(0xffc58a);
  // One lamp over the middle of each third of the rack: for a length of 12 they hang at x = 2, 6
  // and 10.
  for (int lamp = 0; lamp < 3; ++lamp) {
    const auto light = engine::CreateNode("RackLamp", {(lamp * 2 + 1) * length / 6, 2.5f, -0.9f})
                           ->Add<engine::Light>(engine::Light::Kind::kPoint);
    light->color = Color::Hex(0xffd9a0);
    light->intensity = 0.7f;
    light->range = 7;
  }

  // The parent stays at the origin because HangGun sets positions relative to it while ViewpointOf
  // gives world positions; moving it would put the guns out of their cameras' view.
  set.shopGuns = engine::CreateNode("Allweapons");
  for (int gun = 0; gun < bays; ++gun) {
    set.guns.push_back(HangGun(set.shopGuns, gun));
    set.viewpoints.push_back(ViewpointOf(gun));
  }

  const Ref<Node> eye = engine::CreateNode("MenuCamera", view);
  eye->LookAt(lookAt);
  eye->SetTag("MainCamera");
  set.camera = eye->Add<engine::Camera>();
  set.camera->fieldOfView = 48;
  set.camera->farClip = 600;
  eye->Add<engine::AudioListener>();
  return set;
}

// The camera has no offset or turn of its own, so moving the rig moves the view. It gets no
// AudioListener, since the menus' camera already carries one.
Ref<engine::Camera> AddGunCamera(Ref<Node> rig) {
  const Ref<Node> eye = rig->AddChild("Upgradecam");
  const auto camera = eye->Add<engine::Camera>();
  camera->fieldOfView = kGunCameraFieldOfView;
  camera->nearClip = 0.05f;
  camera->farClip = 600;
  camera->depth = 1;
  return camera;
}

}  // namespace content
