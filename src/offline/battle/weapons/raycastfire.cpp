/*
 * Turns the "fire" message into rays and sorts what each ray strikes. raycastfire tests the head
 * tag, the answering layer, the two kinds of hit box and untagged scenery in that order, and the
 * first match ends the search; bodies bleed and are told of the hit, scenery gets pooled marks. It
 * also publishes in statics whether the player is shooting, until OnFrame() lets that run out, and
 * where the last soldier stood. RayCastFire_Assault shares no state with it and does no damage; it
 * scatters its rays and creates a new mark for each hit on scenery.
 */
#include "offline/battle/weapons/raycastfire.h"

#include "engine/core/random.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/weapons/body_part.h"
#include "offline/battle/weapons/generic_shooter.h"

namespace offline::battle {

namespace {

constexpr int kPooledMarks = 10;
constexpr int kAnsweringLayer = 10;
constexpr float kShootingSeconds = 1.5f;
constexpr float kBloodSeconds = 2;
constexpr float kSpreadRange = 500;
constexpr float kMarkSeconds = 10;

List<Ref<Node>> MakePool(Ref<Node> source) {
  List<Ref<Node>> pool;
  if (!source) return pool;
  for (int i = 0; i < kPooledMarks; ++i) {
    const Ref<Node> copy = engine::Instantiate(source, engine::kZero, Quat());
    copy->SetActive(false);
    pool.push_back(copy);
  }
  return pool;
}

Ref<Node> FirstIdle(const List<Ref<Node>>& pool) {
  for (const Ref<Node>& object : pool) {
    if (object && !object->IsActiveSelf()) return object;
  }
  // Null while every copy is showing: the pool never grows, so PlaceAt() has to accept null, and
  // such a hit leaves no mark.
  return nullptr;
}

Quat FacingOut(Vec3 normal) { return engine::FromToRotation(engine::kUp, normal); }

void PlaceAt(Ref<Node> object, const engine::RayHit& hit) {
  if (!object) return;
  object->SetActive(true);
  object->SetPose(hit.point, FacingOut(hit.normal));
}

}  // namespace

void raycastfire::OnCreate() {
  _instance = this;
  IsShooting = false;
}

void raycastfire::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void raycastfire::OnStart() {
  Allbulletshots = MakePool(impactnormal);
  Allbulletimpactparticle = MakePool(impactnormalparticle);
  // Without a player controller at this moment Damagevalue keeps the value set on the component.
  if (playercontroller::Obj) Damagevalue = playercontroller::Obj->Assignweapondamagevalue;
}

void raycastfire::ListMessages(engine::MessageTable& table) const {
  // The name must match the text that Shooter::SendFire() sends.
  table.Add("fire", &raycastfire::fire);
}

void raycastfire::fire() {
  for (int i = 0; i < projectilecount; ++i) firebullet();
  IsShooting = true;
  timeval = engine::Time::Now();
  // A shot at 20 s sets the end to 21.5 s; another shot before then moves it on.
  Maxtimeval = timeval + kShootingSeconds;
}

void raycastfire::OnFrame() {
  // A timeval of 0 marks a timer that is not running.
  if (!IsShooting || timeval == 0) return;
  timeval += engine::Time::Delta();
  if (timeval <= Maxtimeval) return;
  IsShooting = false;
  timeval = 0;
  playercontroller::Isshootingstopped = false;
}

void raycastfire::firebullet() {
  hit = engine::Raycast(node().Position(), node().Forward(), range, engine::kAllLayers);
  if (!hit) return;
  const Ref<Node> struck = hit->colliderNode;
  if (!struck) return;
  // Goes before the layer test, so a head on the answering layer gets CheckHeadShot and not
  // CheckHealth.
  if (struck->HasTag("Head")) {
    struck->SendUpwards("CheckHeadShot");
    MakeBlood(*hit);
    return;
  }
  if (struck->Layer() == kAnsweringLayer) {
    struck->SendUpwards("CheckHealth", Damagevalue);
    MakeBlood(*hit);
    return;
  }
  // With CheckIsLauncher set, a hit box matches no test from here on, so the ray does nothing to
  // it.
  if (struck->HasTag("HitBox") && !CheckIsLauncher) {
    MakeBlood(*hit);
    // Recorded before the damage, which may start the kill-cam that flies to it.
    RecordSoldierHit(struck);
    // A Damagevalue of 10 arrives as 20, with a push of 50 along the ray.
    HurtBodyPart(*struck, 2.0f * Damagevalue, 50, node().Forward(), true, false);
    CountHeadShot(struck);
    return;
  }
  if (struck->HasTag("AIhitbox")) {
    MakeBlood(*hit);
    RecordSoldierHit(struck);
    // Sent straight to the root node, with the plain Damagevalue, not doubled.
    struck->Root()->Send("CheckHealth", Damagevalue);
    CountHeadShot(struck);
    return;
  }
  if (struck->HasTag("Untagged")) {
    PlaceAt(Poolimpactobjs(), *hit);
    PlaceAt(Poolimpactparticles(), *hit);
  }
}

Ref<Node> raycastfire::Poolimpactobjs() { return FirstIdle(Allbulletshots); }

Ref<Node> raycastfire::Poolimpactparticles() { return FirstIdle(Allbulletimpactparticle); }

void raycastfire::MakeBlood(const engine::RayHit& at) {
  if (!BloodPart2) return;
  const Ref<Node> blood = engine::Instantiate(BloodPart2, at.point, FacingOut(at.normal));
  blood->SetActive(true);
  blood->Destroy(kBloodSeconds);
}

void raycastfire::RecordSoldierHit(Ref<Node> struck) {
  Finalcharacterpos = struck->Root()->Position();
}

void raycastfire::CountHeadShot(Ref<Node> struck) {
  if (struck->Name() != "NeckHead") return;
  if (const Ref<UIcontrol> hud = UIcontrol::Obj; hud && hud->Headshotobj) {
    hud->Headshotobj->SetActive(true);
  }
  ++UIcontrol::Noofheadshots;
  struck->SetName("NeckHeadshot");  // Later hits on it are no new head shot.
}

void raycastfire::BulletFired(Vec3 point) {
  if (genericShooter::myScript) genericShooter::myScript->CreateBullet(point);
}

bool raycastfire::ShowBulletFire(const engine::RayHit& at) {
  const Ref<Node> struck = at.colliderNode;
  if (!struck) return false;
  // The first match wins, so a hit adds to one counter at most: a "_Head" tag on a node named
  // "Heart" is a head shot.
  if (struck->Tag().find("_Head") != std::string::npos) {
    ++mi_HeadShots;
  } else if (struck->Name().find("_Brain") != std::string::npos) {
    ++mi_BrainShots;
  } else if (struck->Name().find("Heart") != std::string::npos) {
    ++mi_HeartShots;
  } else if (struck->Name().find("Lungs") != std::string::npos) {
    ++mi_LungShots;
  } else {
    return false;
  }
  return true;
}

void RayCastFire_Assault::OnCreate() { myScript = this; }

void RayCastFire_Assault::OnDestroy() {
  if (myScript == this) myScript = nullptr;
}

void RayCastFire_Assault::ListMessages(engine::MessageTable& table) const {
  table.Add("fire", &RayCastFire_Assault::fire);
}

void RayCastFire_Assault::fire() {
  for (int i = 0; i < projectilecount; ++i) firebullet();
}

void RayCastFire_Assault::firebullet() {
  // With inaccuracy 0.1 the widest case, a = b = 0.1, tilts the ray by atan(0.141), about 8
  // degrees.
  const float a = engine::RandomRange(-inaccuracy, inaccuracy);
  const float b = engine::RandomRange(-inaccuracy, inaccuracy);
  const Vec3 direction = engine::Normalize(node().Forward() + a * node().Up() + b * node().Right());
  hit = engine::Raycast(node().Position(), direction, kSpreadRange, engine::kAllLayers);
  if (!hit || !hit->colliderNode || !hit->colliderNode->HasTag("Untagged") || !impactnormal) return;
  const Ref<Node> mark = engine::Instantiate(impactnormal, hit->point, FacingOut(hit->normal));
  // As a child of what was struck, the mark moves along with it.
  mark->SetParent(hit->colliderNode);
  mark->SetName("BulletShot");
  mark->SetActive(true);
  mark->Destroy(kMarkSeconds);
}

}  // namespace offline::battle
