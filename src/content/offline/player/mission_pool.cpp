#include "content/offline/player/mission_pool.h"

#include "content/art/effects/combat_effects.h"
#include "content/art/gear/weapons.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/sounds/sounds.h"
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

void GoesAfter(Ref<Node> root, float seconds) { root->Add<TimedDisable>()->seconds = seconds; }

// The sound is tied to the node being switched on, so a pooled object that is used again sounds
// again without its taker starting anything.
void Sounds(Ref<Node> root, art::Sfx sfx, float minDistance) {
  const auto source = root->Add<engine::AudioSource>(art::SoundOf(sfx));
  source->playOnEnable = true;
  source->spatial = true;
  // The near distance grows with the effect: 3 for hits, 12 for the grenade's blast and 16 for the
  // rocket's. The far limit is the same for them all.
  source->minDistance = minDistance;
  source->maxDistance = 400;
}

/// A blast's flash of light, out well before its smoke.
void Flash(Ref<Node> root, float range) {
  // The light has a child node to itself, so its quarter-second timer ends the light alone. On the
  // root that timer would cut off the smoke and sound, which have 3.2 seconds.
  const Ref<Node> flash = root->AddChild("Flash", {0, 1, 0});
  const auto light = flash->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = Color::Hex(0xffa040);
  light->intensity = 3;
  light->range = range;
  flash->Add<TimedDisable>()->seconds = 0.25f;
}

Ref<Node> TracerTemplate() {
  return engine::Template("PoolTracer", [](Ref<Node> root) {
    // The rod is 0.8 long, centred on the node and laid along its z axis, so the node has to face
    // along the flight for the streak to look right.
    const engine::MeshPtr mesh = art::CachedMesh("Offline/Tracer", [] {
      return art::Rod({0, 0, -0.4f}, {0, 0, 0.4f}, 0.012f, 4).Paint(Color::Hex(0xffe29a)).Glow();
    });
    root->Add<engine::MeshRenderer>(mesh);
    GoesAfter(root, 1);
  });
}

Ref<Node> ThrownGrenadeTemplate(std::string name, bool players) {
  return engine::Template(name, [players](Ref<Node> root) {
    art::AddWeaponRenderer(root, art::Weapon::kGrenade);
    root->Add<engine::RigidBody>(1.0f)->SetAngularDrag(0.5f);
    root->Add<engine::SphereCollider>(0.05f)->SetSurface(0.8f, 0.35f);
    // The player's grenade gets no timer, so its end is left to the Grenade component. The other
    // kind has no such component and needs the timer to go away.
    if (players) {
      root->Add<offline::battle::Grenade>();
    } else {
      GoesAfter(root, 3);
    }
  });
}

Ref<Node> MuzzleFlashTemplate() {
  return engine::Template("PoolMuzzleFlash", [](Ref<Node> root) {
    art::AddMuzzleFlash(root);
    // About five frames at 60 frames a second.
    GoesAfter(root, 0.08f);
  });
}

Ref<Node> BloodTemplate() {
  return engine::Template("PoolBlood", [](Ref<Node> root) {
    art::AddBloodSpray(root);
    Sounds(root, art::Sfx::kImpactFlesh, 3);
    GoesAfter(root, 1);
  });
}

Ref<Node> SparksTemplate() {
  return engine::Template("PoolMetalHit", [](Ref<Node> root) {
    art::AddImpactPuff(root);
    Sounds(root, art::Sfx::kImpactMetal, 3);
    GoesAfter(root, 1);
  });
}

/// The player's and the soldiers' grenades: this one hurts.
Ref<Node> GrenadeBlastTemplate() {
  return engine::Template("PoolGrenadeBlast", [](Ref<Node> root) {
    art::AddBlast(root, false);
    Flash(root, 14);
    Sounds(root, art::Sfx::kBlast, 12);
    // RocketBlastTemplate leaves this component out on purpose, since with it a rocket would do
    // its damage twice.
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

// The order of the fallbacks matters: the missile falls back to the bullet already chosen, so
// soldiers who bring only a bullet fire it as their missile too, and with nothing given both are
// tracers.
Ref<Poolmanager> BuildMissionPool(const SoldierPoolTemplates& soldiers) {
  const Ref<Node> bullet = soldiers.bullet ? soldiers.bullet : TracerTemplate();
  const Ref<Node> missile = soldiers.missile ? soldiers.missile : bullet;
  const Ref<Node> grenade =
      soldiers.grenade ? soldiers.grenade : ThrownGrenadeTemplate("PoolSoldierGrenade", false);
  std::vector<Poolmanager::TypeofBullets> entries(Poolmanager::kEntryCount);
  // Counts through the constants from kRifle to kMachinebullet, both included, so these must stay
  // next to each other in the pool's numbering. The slots share one template.
  for (int i = Poolmanager::kRifle; i <= Poolmanager::kMachinebullet; ++i) {
    entries[i].Objecttoinstantiate = bullet;
  }
  entries[Poolmanager::kEightbullet].Objecttoinstantiate = bullet;
  entries[Poolmanager::kMissile2].Objecttoinstantiate = missile;
  entries[Poolmanager::kGranade1].Objecttoinstantiate = grenade;
  entries[Poolmanager::kGranade2].Objecttoinstantiate = grenade;
  entries[Poolmanager::kMuzzleFlash].Objecttoinstantiate = MuzzleFlashTemplate();
  entries[Poolmanager::kHitBoxHit].Objecttoinstantiate = BloodTemplate();
  entries[Poolmanager::kRobotHit].Objecttoinstantiate = SparksTemplate();
  entries[Poolmanager::kGrenadeBlast].Objecttoinstantiate = GrenadeBlastTemplate();
  entries[Poolmanager::kPlayerGrenade].Objecttoinstantiate =
      ThrownGrenadeTemplate("PoolPlayerGrenade", true);
  entries[Poolmanager::kRocketBlast].Objecttoinstantiate = RocketBlastTemplate();

  const auto pool = engine::CreateNode("Poolmanager")->Add<Poolmanager>();
  pool->Allbulletobjects = std::move(entries);
  return pool;
}

}  // namespace content
