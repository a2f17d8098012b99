/*
 * Builds the firing range scene in code: daylight, ground, targets, loose crates, scenery, HUD and
 * player. `FiringRangeScene` only hands over a name and the function to run; `BuildFiringRange`
 * then does the work in order, making the broken target before the targets that refer to it and
 * the HUD before the player that is given it. The range lies along z, with the firing line around
 * the origin and the targets at growing z. Lengths are metres and angles degrees.
 */
#include "content/offline/arms/firing_range.h"

#include "content/art/gear/fixtures.h"
#include "content/art/gear/target_shards.h"
#include "content/art/land/daylight.h"
#include "content/art/land/prop.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/arms/arms_hud.h"
#include "content/offline/arms/range_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/arms/destructible_object.h"

namespace content {

namespace {

constexpr float kFieldSize = 160;       // Metres each way.
// Centred on the origin, so it reaches from -8 to 8 in x and from -3.5 to 3.5 in z. The player
// starts on it at z -2, and at y 0.15, just above its top at 0.12.
constexpr Vec3 kPadSize{16, 0.12f, 7};  // The concrete firing line, in front of the start.
constexpr Vec3 kPlayerStart{0, 0.15f, -2};
constexpr int kGrenades = 5;
// Three times the Pipit's damage of 20 and equal to the Thresher's 60 in `kArmsWeapons`, so weigh
// a change against those.
constexpr float kTargetHealth = 60;

/// Easels down the lanes, as offsets from the firing line.
constexpr Vec3 kTargets[] = {{-5, 0, 8},  {-1.5f, 0, 10}, {2.5f, 0, 9}, {6, 0, 12},
                             {-4, 0, 18}, {1, 0, 22},     {5, 0, 26},   {-1, 0, 34}};
/// Crates that a shot pushes.
constexpr Vec3 kLooseCrates[] = {{-7, 0, 14}, {-7, 0.8f, 14}, {7.5f, 0, 16}, {3.5f, 0, 15}};
constexpr float kLooseCrateSize = 0.8f;

engine::MeshPtr FieldMesh() {
  return art::CachedMesh("Range/Field", [] {
    // Sunk by half its height, so that its top is at y 0, where everything else stands. The
    // collider in `AddGround` has the same size and offset and must follow any change.
    art::Shape field = art::BevelBox({kFieldSize, 1, kFieldSize}, 0.5f).At(0, -0.5f, 0);
    field.PaintFaces([](Vec3 centre, Vec3) {
      // The sine runs from -1 to 1, which this maps to a blend from 0 to 1: broad, slanting bands
      // of grass and khaki.
      return engine::Lerp(art::palette::kGrass, art::palette::kKhaki,
                          0.5f + 0.5f * std::sin(centre.x * 0.11f + centre.z * 0.07f));
    });
    // Trodden earth down the lanes.
    for (float x : {-3.0f, 3.0f}) {
      // The strips start at z 3.5, where the pad ends, and rise 2 cm above the grass so that the
      // two surfaces don't flicker through each other. They have no collider of their own.
      field += art::BoxBetween({x - 1.4f, 0, 3.5f}, {x + 1.4f, 0.02f, 36})
                   .Paint(art::palette::kEarth)
                   .Mottle(0.15f, static_cast<int>(x));
    }
    return field.Mottle(0.08f);
  });
}

engine::MeshPtr PadMesh() {
  return art::CachedMesh("Range/FiringLine", [] {
    art::Shape pad = art::BevelBox(kPadSize, 0.04f).At(0, kPadSize.y / 2, 0);
    pad.Paint(art::palette::kConcrete).Mottle(0.06f);
    // A painted line to stand behind.
    pad += art::BoxBetween({-kPadSize.x / 2 + 0.3f, kPadSize.y, 2.6f},
                           {kPadSize.x / 2 - 0.3f, kPadSize.y + 0.005f, 2.8f})
               .Paint(art::palette::kAmber);
    return pad;
  });
}

engine::MeshPtr LooseCrateMesh() {
  return art::CachedMesh("Range/LooseCrate", [] {
    art::Shape crate = art::BevelBox(Vec3(kLooseCrateSize), 0.04f).Paint(art::palette::kWood);
    // Two battens, at 0.25 above and below the middle, each standing 1 cm proud of the crate's
    // sides.
    crate += art::Box({kLooseCrateSize + 0.02f, 0.08f, kLooseCrateSize + 0.02f})
                 .At(0, 0.25f, 0)
                 .Repeat(2, {0, -0.5f, 0})
                 .Paint(art::palette::kWalnut);
    // The crate is modelled around its middle, so -0.4 and 0.4 are its bottom and top. They are
    // half of `kLooseCrateSize` and don't follow it by themselves.
    return crate.Mottle(0.1f).ShadeUpwards(-0.4f, 0.4f);
  });
}

void AddGround() {
  const Ref<Node> field = engine::CreateNode("Field");
  field->SetTag("Grass");
  field->Add<engine::MeshRenderer>(FieldMesh());
  field->Add<engine::BoxCollider>(Vec3(kFieldSize, 1, kFieldSize), Vec3(0, -0.5f, 0));

  const Ref<Node> pad = engine::CreateNode("FiringLine", {0, 0, 0});
  pad->SetTag("Concrete");
  pad->Add<engine::MeshRenderer>(PadMesh());
  pad->Add<engine::BoxCollider>(kPadSize, Vec3(0, kPadSize.y / 2, 0));
}

/// The easel stays; the face flies apart in pieces.
Ref<Node> BrokenTargetTemplate() {
  return engine::Template("RangeBrokenTarget", [](Ref<Node> root) {
    root->Add<engine::MeshRenderer>(art::EaselMesh());
    const auto crack = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kImpactWood));
    // Sounds as soon as the broken target appears, without a call from elsewhere.
    crack->playOnEnable = true;
    crack->spatial = true;
    crack->pitch = 0.8f;
    for (int i = 0; i < art::kTargetShardCount; ++i) {
      const art::TargetShard& shard = art::TargetShardOf(i);
      // Each shard is a child with its own body and collider, so they part from one another, while
      // the root with the easel has no body and stays put.
      const Ref<Node> piece = root->AddChild("Shard", shard.centre);
      piece->Add<engine::MeshRenderer>(shard.mesh);
      piece->Add<engine::RigidBody>(0.6f);
      piece->Add<engine::BoxCollider>(Vec3(0.3f, 0.3f, 0.1f));
    }
  });
}

void AddTarget(Ref<Node> parent, Vec3 at, Ref<Node> broken) {
  // Facing the firing line.
  const Ref<Node> target = parent->AddChild("Target", at, engine::Euler(0, 180, 0));
  target->Add<engine::MeshRenderer>(art::FixtureMesh(art::Fixture::kRoundTarget));
  target->Add<engine::BoxCollider>(Vec3(1.1f, 1.1f, 0.15f), art::kTargetCentre);
  const auto destructible = target->Add<offline::arms::DestructibleObject>();
  destructible->health = kTargetHealth;
  destructible->destroyedObject = broken;
}

void AddLooseCrate(Ref<Node> parent, Vec3 at) {
  // Lifts the crate by half its size, because its origin is its middle: the one at y 0 gets 0.4
  // and the one at 0.8 gets 1.2, resting exactly on it. The turn depends on x alone, so these two,
  // both at x -7, line up at -49 degrees.
  const Ref<Node> crate = parent->AddChild("LooseCrate", at + Vec3(0, kLooseCrateSize / 2, 0),
                                           engine::Euler(0, at.x * 7, 0));
  crate->Add<engine::MeshRenderer>(LooseCrateMesh());
  crate->Add<engine::RigidBody>(8.0f);
  crate->Add<engine::BoxCollider>(Vec3(kLooseCrateSize));
}

void AddProp(Ref<Node> parent, art::PropKind kind, Vec3 at, float yaw = 0, int variant = 0) {
  art::AddProp(parent, art::GetProp(kind, variant), at, engine::Euler(0, yaw, 0));
}

/// Sandbags along the firing line's sides, bales behind the targets, a hedge and a fence round.
void AddSurroundings(Ref<Node> parent) {
  for (float x : {-9.0f, 9.0f}) {
    for (float z : {-3.0f, 1.0f}) AddProp(parent, art::PropKind::kSandbags, {x, 0, z}, 90);
  }
  for (float x = -12; x <= 12; x += 3) {
    // Bends the row slightly: the middle bale is at z 40, the outer ones at 41.2, all behind the
    // farthest target at 34.
    AddProp(parent, art::PropKind::kHayBale, {x, 0, 40 + std::abs(x) * 0.1f}, 0,
            static_cast<int>(x) & 1);
  }
  AddProp(parent, art::PropKind::kHayStack, {-10, 0, 42}, 20);
  AddProp(parent, art::PropKind::kHayStack, {11, 0, 41}, -15);
  for (float z = -12; z <= 48; z += 6) {
    AddProp(parent, art::PropKind::kFence, {-16, 0, z}, 90);
    AddProp(parent, art::PropKind::kFence, {16, 0, z}, 90);
  }
  for (float x = -18; x <= 18; x += 6) AddProp(parent, art::PropKind::kHedge, {x, 0, 52});
  AddProp(parent, art::PropKind::kShed, {-12, 0, -8}, 90);
  AddProp(parent, art::PropKind::kWatchtower, {13, 0, -6}, -90);
  AddProp(parent, art::PropKind::kCrateStack, {10, 0, 4}, 30);
  AddProp(parent, art::PropKind::kBarrel, {-11, 0, 5});
  AddProp(parent, art::PropKind::kBarrel, {-11.8f, 0, 5.6f}, 0, 1);
}

void BuildFiringRange() {
  art::AddDaylight(art::Daylight::kAfternoon, 300);
  AddGround();
  const Ref<Node> range = engine::CreateNode("Range");
  // One template serves all the targets, so it is made once, outside the loop.
  const Ref<Node> broken = BrokenTargetTemplate();
  for (const Vec3& at : kTargets) AddTarget(range, at, broken);
  for (const Vec3& at : kLooseCrates) AddLooseCrate(range, at);
  AddSurroundings(range);
  const ArmsHud hud = BuildArmsHud(kGrenades);
  BuildRangePlayer(hud, kPlayerStart);
}

}  // namespace

engine::SceneDefinition FiringRangeScene() {
  return {.name = "FiringRange", .build = BuildFiringRange};
}

}  // namespace content
