/*
 * Turns the hit messages of rays and explosions into scaled damage and into feedback on this peer.
 * `OnHit` passes the result of `DamageOf` to the `DamageManager` and then shows the hit, while
 * `OnHitTest` goes straight to the showing. The manager is settled in `OnStart`; without one a hit
 * still shows but hurts nothing.
 */
#include "online/framework/damage/hit_mark.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/crosshair.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

void HitMark::PoseBodiesNear(Vec3 from, Vec3 to, float reach) {
  Animator::CatchUpNear(from, to, reach + kBodyReach);
}

void HitMark::PoseBodiesNear(Vec3 from, std::span<const Vec3> ends) {
  Animator::CatchUpNear(from, ends, kBodyReach);
}

void HitMark::OnCreate() { node().SetLayer(HitboxPhysicLayer); }

void HitMark::OnStart() {
  // A manager that is already set wins; this node's own is used only where the root has none.
  if (DamageManage) return;
  DamageManage = node().Root()->Get<DamageManager>();
  if (!DamageManage) DamageManage = node().Get<DamageManager>();
}

void HitMark::ListMessages(MessageTable& table) const {
  table.Add("OnHit", &HitMark::OnHit);
  table.Add("OnHitTest", &HitMark::OnHitTest);
}

std::uint8_t HitMark::DamageOf(const DamagePackage& pack) const {
  const float armor = Armor ? std::clamp(Armor->WornArmor(), 0.0f, 1.0f) : 0.0f;
  // With armour 0.25 and `DamageMult` 2, a pack of 100 gives 0.75 * 100 * 2 = 150. The cast below
  // drops any fraction, so 0.9 does no damage.
  const float damage = (1 - armor) * pack.Damage * DamageMult;
  // Past 255 the 8-bit damage path would wrap: a heavy hit would turn into a light one.
  return static_cast<std::uint8_t>(std::clamp(damage, 0.0f, 255.0f));
}

void HitMark::OnHit(DamagePackage pack) {
  if (DamageManage) DamageManage->ApplyDamage(DamageOf(pack), pack.Direction, pack.ID, pack.Team);
  ShowHit(pack);
}

void HitMark::OnHitTest(DamagePackage pack) { ShowHit(pack); }

void HitMark::ShowHit(const DamagePackage& pack) {
  // Comes before the check of `HitFX`, so that a hit box without an effect still marks the sight.
  MarkOnShootersSight(pack.ID);
  if (!HitFX || OnDedicatedServer()) return;
  const Ref<Node> effect = Instantiate(HitFX, pack.Position, LookRotation(pack.Normal));
  effect->Destroy(kHitEffectLife);
}

void HitMark::MarkOnShootersSight(int attackerID) {
  // -1 stands for the world and server-controlled things, whose hits are never the player's own.
  if (!Corvo::gameManager || !Corvo::playerManager || attackerID == -1) return;
  const Ref<CharacterSystem> mine = Corvo::playerManager->PlayingCharacter;
  if (!mine || attackerID != Corvo::gameManager->PlayerNetID) return;
  if (const Ref<Crosshair> sight = mine->node().GetInChildren<Crosshair>()) sight->Hit();
}

}  // namespace online
