/*
 * Fills the mission's Poolmanager with one entry for each kind of projectile or effect, indexed by
 * the kind's number. FillSoldierPool supplies the soldiers' share first, then BuildMissionPool
 * adds the kinds still left over. The blasts and the player's grenade are templates whose builders
 * put renderer, sound, light and behaviour on one root node.
 */
#include "content/offline/ingame/mission_pool.h"

#include "content/art/effects/effects.h"
#include "content/art/gear/weapons.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/soldiers/soldier_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/battle/projectiles/checkexplosion.h"
#include "offline/battle/projectiles/grenade.h"
#include "offline/battle/projectiles/timed_disable.h"

namespace content {

namespace {

using offline::battle::Poolmanager;
using offline::battle::TimedDisable;

// The time covers the whole root, since no part is named; Flash sets a part to put out its light
// alone.
void GoesAfter(Ref<Node> root, float seconds) { root->Add<TimedDisable>()->seconds = seconds; }

void Sounds(Ref<Node> root, art::Sfx sfx, float minDistance) {
  const auto source = root->Add<engine::AudioSource>(art::SoundOf(sfx));
  // The sound starts whenever the node is enabled, so whoever brings a blast out of the pool need
  // not start it.
  source->playOnEnable = true;
  source->spatial = true;
  source->minDistance = minDistance;
  source->maxDistance = 400;
}

/// A blast's flash of light, out well before its smoke.
void Flash(Ref<Node> root, float range) {
  const Ref<Node> flash = root->AddChild("Flash", {0, 1, 0});
  const auto light = flash->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = Color::Hex(0xffa040);
  light->intensity = 3;
  light->range = range;
  // This is a second timer on the same root: it ends the light after 0.25 s, while the one from
  // GoesAfter lets the smoke and sound run for 3.2 s.
  const auto out = root->Add<TimedDisable>();
  out->seconds = 0.25f;
  out->part = flash;
}

// Unlike the blasts, the grenade gets no timer here; its body, its small bouncing collider and the
// Grenade component govern it.
Ref<Node> PlayerGrenadeTemplate() {
  return engine::Template("PoolPlayerGrenade", [](Ref<Node> root) {
    art::AddWeaponRenderer(root, art::Weapon::kGrenade);
    root->Add<engine::RigidBody>(1.0f)->SetAngularDrag(0.5f);
    root->Add<engine::SphereCollider>(0.05f)->SetSurface(0.8f, 0.35f);
    root->Add<offline::battle::Grenade>();
  });
}

/// The player's and the soldiers' grenades: this one hurts.
Ref<Node> GrenadeBlastTemplate() {
  return engine::Template("PoolGrenadeBlast", [](Ref<Node> root) {
    art::AddBlast(root, false);
    Flash(root, 14);
    Sounds(root, art::Sfx::kBlast, 12);
    root->Add<offline::battle::Checkexplosion>();
    GoesAfter(root, 3.2f);
  });
}

/// The rocket hurts by itself; its blast only shows and sounds.
Ref<Node> RocketBlastTemplate() {
  return engine::Template("PoolRocketBlast", [](Ref<Node> root) {
    art::AddBlast(root, true);
    Flash(root, 20);
    Sounds(root, art::Sfx::kBigBlast, 16);
    GoesAfter(root, 3.2f);
  });
}

}  // namespace

Ref<Poolmanager> BuildMissionPool() {
  const auto pool = engine::CreateNode("Poolmanager")->Add<Poolmanager>();
  FillSoldierPool(*pool);
  auto& entries = pool->Allbulletobjects;
  // The list must have its full length before it is indexed by kind below. FillSoldierPool has to
  // run earlier, because the rifle entry that it leaves is copied next.
  entries.resize(Poolmanager::kEntryCount);
  // The bullet kinds that the soldiers' own pool leaves out fly like the rest.
  for (const int kind : {Poolmanager::kMissile2, Poolmanager::kEightbullet}) {
    // The whole entry is copied, so both kinds use the same template node as the rifle's bullet.
    entries[kind] = entries[Poolmanager::kRifle];
  }
  entries[Poolmanager::kGrenadeBlast] = {.Objecttoinstantiate = GrenadeBlastTemplate()};
  entries[Poolmanager::kPlayerGrenade] = {.Objecttoinstantiate = PlayerGrenadeTemplate()};
  entries[Poolmanager::kRocketBlast] = {.Objecttoinstantiate = RocketBlastTemplate()};
  return pool;
}

}  // namespace content
