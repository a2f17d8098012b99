/*
 * Applies blast damage around a point, with no falloff by distance. The two free functions do the
 * work for any caller, and the component runs both shortly after it is switched on, the player
 * first.
 */
#include "offline/battle/projectiles/checkexplosion.h"

#include <set>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/weapons/body_part.h"
#include "offline/ostrel/bullet_script.h"

namespace offline::battle {

namespace {

/// A soldier's neck-and-head part keeps answering blasts after a shot has counted it as a head
/// shot and renamed it.
bool IsNeckAndHead(const Node& node) {
  return node.Name() == "NeckHead" || node.Name() == "NeckHeadshot";
}

}  // namespace

float HurtPlayerByBlast(Vec3 centre, float damage) {
  const Ref<playercontroller> player = playercontroller::Obj;
  // Infinity keeps a missing player out of every reach a caller may compare with.
  if (!player) return engine::kInfinity;
  const float distance = engine::Distance(centre, player->node().Position());
  if (distance < Checkexplosion::kPlayerReach && !player->Finalbulletnow) {
    player->DamagePlayer(damage);
    if (player->Playercamanim) player->Playercamanim->SetTrigger("Shake");
  }
  return distance;
}

void HurtSoldiersByBlast(Vec3 centre, float reach, float damage, float force, Vec3 direction,
                         bool byPlayer, std::string_view note) {
  std::set<const Node*> hurt;
  for (const Ref<engine::Collider>& collider : engine::OverlapSphere(centre, reach)) {
    Node& part = collider->node();
    // Only the neck-and-head part counts, so a soldier's other colliders add no damage; the set
    // drops a second collider on the same node.
    if (!IsNeckAndHead(part) || !hurt.insert(&part).second) continue;
    if (!IsLivingBodyPart(part)) continue;
    HurtBodyPart(part, damage, force, direction, false, byPlayer);
    if (!note.empty()) engine::Log("{}", note);
  }
}

// The pool switches a blast on before its caller places it and marks whose it is. The delay lets
// both happen before the position and the flag are read.
void Checkexplosion::OnEnable() { CallAfter(0.01f, &Checkexplosion::CheckPlayer); }

void Checkexplosion::CheckPlayer() {
  dist = HurtPlayerByBlast(node().Position(), kDamage);
  // Soldiers who came down before the player spar without harm, their grenades too.
  if (!CheckDamamagebyplayer && !ostrel::BulletScript::fightHasBegun()) return;
  HurtSoldiersByBlast(node().Position(), kSoldierReach, kDamage, 10, node().Forward(),
                      CheckDamamagebyplayer);
  // Pooled copies are used again, so the mark must not carry over to a blast that is not the
  // player's.
  CheckDamamagebyplayer = false;
}

}  // namespace offline::battle
