/*
 * Builds the templates for what soldiers shoot, throw and leave behind, and puts each in the pool
 * slot where the soldiers' scripts look for it. Effects start by being enabled and the short ones
 * switch themselves off, so the same object can serve again and again.
 */
#include "content/offline/soldiers/soldier_pool.h"

#include "content/art/effects/effects.h"
#include "content/art/gear/weapons.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/bullet_script.h"
#include "offline/ostrel/explosion_script.h"
#include "offline/ostrel/grenade_script.h"

namespace content {
namespace {

// Must stay above the highest slot number assigned below. Slots that get no assignment keep their
// default entry.
constexpr int kPoolSize = 21;
constexpr int kBulletKinds = 9;

// Ends an effect by switching its node off instead of destroying it, so the pool keeps the object
// for its next use.
void SwitchOffAfter(Ref<Node> root, float seconds) {
  root->Add<ostrel::TimedSwitchOff>()->lifetime = seconds;
}

Ref<Node> BulletTemplate() {
  return engine::Template("SoldierBullet", [](Ref<Node> root) {
    // Ray casts that leave this layer out pass through the bullet instead of stopping at it.
    root->SetLayer(engine::kIgnoreRaycastLayer);
    const auto bullet = root->Add<ostrel::BulletScript>();
    bullet->speed = 400;
    bullet->hitEffect = root;  // Switches: the effects come from the pool.
    bullet->missEffect = root;
    bullet->bulletForce = 40;
    art::AddTracer(root);
  });
}

Ref<Node> GrenadeTemplate() {
  return engine::Template("SoldierGrenade", [](Ref<Node> root) {
    root->SetLayer(engine::kIgnoreRaycastLayer);
    root->Add<engine::RigidBody>(0.4f)->SetDrag(0.1f);
    root->Add<engine::SphereCollider>(0.06f)->SetSurface(0.8f, 0.3f);
    root->Add<engine::MeshRenderer>(art::WeaponMesh(art::Weapon::kGrenade));
    const auto grenade = root->Add<ostrel::GrenadeScript>();
    // Serves as a mark that is not null, like the bullet's effects; the blast has a pool slot of
    // its own.
    grenade->explosion = root;
  });
}

Ref<Node> FlashTemplate() {
  return engine::Template("SoldierMuzzleFlash", [](Ref<Node> root) {
    art::AddMuzzleFlash(root);
    SwitchOffAfter(root, 0.12f);
  });
}

// The two versions need different names because a template is known by its name: one shared name
// could not stand for both sparks and blood.
Ref<Node> HitTemplate(bool robot) {
  return engine::Template(robot ? "SoldierSparks" : "SoldierBloodSpray", [robot](Ref<Node> root) {
    // The effects rise along their node's up axis: back toward the shooter.
    const Ref<Node> spray = root->AddChild("Spray", engine::kZero, engine::Euler(-90, 0, 0));
    if (robot) {
      art::AddImpact(spray, art::ImpactSurface::kMetal);
    } else {
      art::AddBloodSpray(spray);
    }
    const auto thud = root->Add<engine::AudioSource>(
        art::SoundOf(robot ? art::Sfx::kImpactMetal : art::Sfx::kImpactFlesh));
    thud->spatial = true;
    // Ties the sound to enabling, so it is heard each time the object is used and not just the
    // first time.
    thud->playOnEnable = true;
    SwitchOffAfter(root, 0.8f);
  });
}

Ref<Node> BlastTemplate() {
  return engine::Template("SoldierBlast", [](Ref<Node> root) {
    art::AddBlast(root, false);
    const auto blast = root->Add<ostrel::ExplosionScript>();
    // Like its sound, the explosion goes off on enabling, so nothing may enable this object before
    // it stands where the blast belongs.
    blast->goOnEnable = true;
    blast->explosionRadius = 7;
    blast->damage = 150;
    blast->explosionPower = 12;
    blast->upwardsPower = 4;
    blast->explosionTime = 3.5f;
    blast->shouldDoSingleHitboxDamage = true;
    const auto sound = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kBlast));
    sound->spatial = true;
    sound->playOnEnable = true;
    sound->maxDistance = 400;
  });
}

}  // namespace

void FillSoldierPool(ostrel::ObjectPool& pool) {
  // The list gets its full length first, since the assignments below write to slots by number and
  // do not lengthen it.
  pool.Allbulletobjects.resize(kPoolSize);
  for (int kind = 0; kind < kBulletKinds; ++kind) {
    // The nine bullet kinds differ only by slot here: each has the same speed, force and tracer.
    pool.Allbulletobjects[kind] = {BulletTemplate(), 60, {}};
  }
  pool.Allbulletobjects[ostrel::pool::kFirstGrenade] = {GrenadeTemplate(), 6, {}};
  pool.Allbulletobjects[ostrel::pool::kSecondGrenade] = {GrenadeTemplate(), 6, {}};
  pool.Allbulletobjects[ostrel::pool::kMuzzleFlash] = {FlashTemplate(), 40, {}};
  pool.Allbulletobjects[ostrel::pool::kHitEffect] = {HitTemplate(false), 20, {}};
  pool.Allbulletobjects[ostrel::pool::kRobotHitEffect] = {HitTemplate(true), 20, {}};
  pool.Allbulletobjects[ostrel::pool::kExplosion] = {BlastTemplate(), 6, {}};
  // A missile that misses bursts with the same blast as an explosion, but draws on its own slot,
  // so neither uses up the other's objects.
  pool.Allbulletobjects[ostrel::pool::kMissileMiss] = {BlastTemplate(), 6, {}};
}

}  // namespace content
