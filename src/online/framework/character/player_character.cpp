/*
 * Turns the events of a played character into health, score, records and animator parameters.
 * CmdUsepill fills Pill, which the repeating pillUpdate drains on the server while it heals;
 * CmdUseheal heals at once. Death clears the saved record, drops items and updates the score in
 * separate handlers. OnRespawn places the body, announces the respawn and restores the starter
 * items before the base class takes over.
 */
#include "online/framework/character/player_character.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/control/player_view.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/world_items.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/vehicles/character_driver.h"

namespace online {

using namespace engine;

void PlayerCharacter::Declare(NetSchema& schema) const {
  CharacterSystem::Declare(schema);
  schema.Variable(&PlayerCharacter::Pill);
  schema.Command("CmdUsepill", &PlayerCharacter::CmdUsepill);
  schema.Command("CmdUseheal", &PlayerCharacter::CmdUseheal);
}

void PlayerCharacter::OnStart() {
  CharacterSystem::OnStart();
  if (animator) animator->SetInteger("Shoot_Type", AttackType);
  // The timer is started on every peer that runs this, but pillUpdate does nothing off the server.
  CallRepeating(kPillInterval, kPillInterval, &PlayerCharacter::pillUpdate);
}

void PlayerCharacter::OnFrame() {
  if (animator) {
    animator->SetInteger("BodyState", MovementIndex);
    // Also on the copies that other peers move, whose motors only feel for the ground.
    animator->SetBool("Grounded", !Motor || Motor->grounded);
    UpdateFunction();
  }
  DamageManager::OnFrame();
}

void PlayerCharacter::DoApplyDamage(std::uint8_t damage, Vec3 direction, int attackerID,
                                    std::uint8_t team) {
  // Damage before the battle starts is discarded whole, not held back. Without a game manager
  // there is no such gate.
  if (Corvo::gameManager && !Corvo::gameManager->IsBattleStart) return;
  CharacterSystem::DoApplyDamage(damage, direction, attackerID, team);
}

void PlayerCharacter::SetEnable(bool enable) {
  SwitchBody(enable);
  CharacterSystem::SetEnable(enable);
}

void PlayerCharacter::OnThisThingDead() {
  if (NetID != -1) RemoveCharacterData();
  // This dropper runs wherever the handler runs, while ItemDropAfterDead below is kept to the
  // server.
  if (const Ref<CharacterItemDroper> droper = node().Get<CharacterItemDroper>()) droper->DropItem();
  if (IsServer()) {
    if (const Ref<ItemDropAfterDead> drop = node().Get<ItemDropAfterDead>()) drop->DropItem();
  }
}

// The killer passed in is ignored: the score goes by LastHitByID. Without rules or a score manager
// neither the kill nor the score is reported.
void PlayerCharacter::OnKilled(int, int, const std::string&) {
  const Ref<NetworkGameplayManager> rules = Corvo::NetworkGameplay;
  if (!rules || !rules->scoreManager) return;
  if (NetID != -1) rules->PlayerKilled(ConnectionToClient());
  rules->scoreManager->UpdateScore(LastHitByID, NetID, 1);
}

void PlayerCharacter::OnDestroyed() {
  if (!IsServer() || NetID == -1) return;
  if (const Ref<PlayersManager> registry = FindFirst<PlayersManager>())
    registry->RemovePlayer(NetID);
}

void PlayerCharacter::OnRespawn(int spawner) {
  // Only the owner moves the body. It goes to a clear point at the chosen spawner and takes its
  // heading, or to the origin when no spawner is found.
  if (IsMine && Corvo::playerManager) {
    if (const Ref<PlayerSpawner> place = PlayerManager::ChooseSpawner(spawner, &node())) {
      PlaceAt(place->ClearPoint(&node()));
      if (const Ref<FPSController> controller = node().Get<FPSController>()) {
        controller->FaceHeading(place->node().EulerAngles().y);
      }
    } else {
      PlaceAt(kZero);
    }
  }
  node().Send("Respawn");
  // The owning peer creates the starter items; a server that is not that peer only notes them, so
  // the kit is not set up twice.
  if (inventory && inventory->IsOwningPeer()) {
    inventory->SetupStarterItem();
  } else if (inventory && IsServer()) {
    inventory->RecordStarterKit();  // What the owner's device now holds.
  }
  CharacterSystem::OnRespawn(spawner);
}

void PlayerCharacter::OnDeadBodySpawned(Ref<Node> body) {
  if (!SpectatesBody()) return;
  // The player manager keeps the spectator's node switched off while its player lives, where a
  // scene-wide search does not see it.
  const Ref<Node> known = Corvo::playerManager ? Corvo::playerManager->Spectre : Ref<Node>();
  // The search is the fallback for when the player manager holds no spectator node.
  const Ref<SpectreCamera> spectator =
      known ? known->Get<SpectreCamera>() : FindFirst<SpectreCamera>();
  if (!spectator) return;
  // The limbs fly while the body's root stays where the character stood: follow the limbs.
  const Ref<RigidBody> limb = body->GetInChildren<RigidBody>();
  spectator->LookingAtObject(limb ? Ref<Node>(limb->node()) : body);
}

void PlayerCharacter::PlayAttackAnimation(bool attacking, int attacktype) {
  if (!animator) return;
  if (attacking) animator->SetTrigger("Shoot");
  // Written even when no attack is under way. OnEquipChanged sets the same parameter, so the later
  // call decides.
  animator->SetInteger("Shoot_Type", attacktype);
}

void PlayerCharacter::PlayMoveAnimation(float forward, float side) {
  if (!animator) return;
  animator->SetFloat("Velocity", forward);
  animator->SetFloat("SideVelocity", side);
}

void PlayerCharacter::ListMessages(MessageTable& table) const {
  CharacterSystem::ListMessages(table);
  table.Add("OnEquipChanged", &PlayerCharacter::OnEquipChanged);
}

void PlayerCharacter::OnEquipChanged(int type) {
  if (animator) animator->SetInteger("Shoot_Type", type);
}

void PlayerCharacter::CmdUsepill(std::uint8_t num) {
  // The sum is formed as an int and capped before it is narrowed, so it cannot wrap. With PillMax
  // at 100, a Pill of 95 plus 10 gives 105 and is stored as 100.
  Pill = static_cast<std::uint8_t>(std::min<int>(PillMax, Pill + num));
}

void PlayerCharacter::CmdUseheal(std::uint8_t num) {
  if (HP == 0) return;  // A heal does not raise the dead.
  HP = static_cast<std::uint8_t>(std::min<int>(HPmax, HP + num));
}

// Each tick uses up one unit of Pill, also at full health or after death. With RegetRate at 1, a
// Pill of 3 takes HP from 50 to 53 in three ticks. The test for 0 keeps the subtraction from
// wrapping to 255.
void PlayerCharacter::pillUpdate() {
  if (!IsServer() || Pill == 0) return;
  // At 0 the character is dead: healing it would revive it without a respawn.
  if (HP > 0 && HP < HPmax) HP = static_cast<std::uint8_t>(std::min<int>(HPmax, HP + RegetRate));
  Pill = static_cast<std::uint8_t>(Pill - 1);
}

}  // namespace online
