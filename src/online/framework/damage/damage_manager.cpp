#include "online/framework/damage/damage_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/network/game_network.h"
#include "online/framework/rules/team_choice.h"

namespace online {

using namespace engine;

bool IsAudioOn() { return !Corvo::dataManager || Corvo::dataManager->AudioOn(); }

void DamageManager::Declare(NetSchema& schema) const {
  schema.Variable(&DamageManager::HP, &DamageManager::OnHPChanged);
  schema.Variable(&DamageManager::Team);
  schema.Variable(&DamageManager::NetID);
  schema.Variable(&DamageManager::UserID);
  schema.Variable(&DamageManager::UserName);
  schema.Variable(&DamageManager::LastHitByID);
  // Deaths are the server's to announce: a client cannot declare anybody dead.
  schema.ServerCommand("CmdOnDead", &DamageManager::CmdOnDead);
  schema.Rpc("RpcODead", &DamageManager::RpcODead);
  schema.Command("CmdRespawn", &DamageManager::CmdRespawn);
  schema.Rpc("RpcRespawn", &DamageManager::RpcRespawn);
}

void DamageManager::ListMessages(MessageTable& table) const {
  table.Add("DirectDamage", &DamageManager::DirectDamage);
}

void DamageManager::OnStart() {
  if (!Audiosource) Audiosource = node().Get<AudioSource>();
}

void DamageManager::OnStartClient() {
  if (HP == 0) SetEnable(false);
}

void DamageManager::OnFrame() {
  if (HP > HPmax) HP = HPmax;
}

void DamageManager::OnNetworkDestroy() {
  if (!isQuitting) OnDestroyed();
}

void DamageManager::DirectDamage(const DamagePackage& pack) {
  ApplyDamage(pack.Damage, pack.Direction, pack.ID, pack.Team);
}

void DamageManager::ApplyDamage(std::uint8_t damage, Vec3 direction, int attackerID,
                                std::uint8_t team) {
  directionHit = direction;
  DoApplyDamage(damage, direction, attackerID, team);
  PlayRandomClip(SoundPain);
}

void DamageManager::DoApplyDamage(std::uint8_t damage, Vec3 direction, int attackerID,
                                  std::uint8_t team) {
  if (!IsServer()) return;
  lastHP = HP;
  directionHit = direction;
  if ((Team == team && team != 0) || HP == 0) return;
  if (HP <= damage) {
    HP = std::uint8_t{0};
  } else {
    HP = static_cast<std::uint8_t>(HP - damage);
    return;
  }
  LastHitByID = attackerID;
  Raise(&DamageManager::CmdOnDead, *LastHitByID, *NetID, std::string("Kill"));
}

void DamageManager::OnHPChanged(std::uint8_t hp) {
  if (hp == 0) {
    SetEnable(false);
  } else if (hp >= HPmax && !IsAlive) {
    SetEnable(true);
  }
  // The old value rather than `lastHP`, which only the server keeps: a client's first news of a
  // character may be the hit that kills it.
  const std::uint8_t previous = HP;
  if (!IsAlive && previous != 0 && !alreadyDead) {
    SpawnDeadBody();
    alreadyDead = true;
  }
  lastHP = previous;
  HP = hp;
}

void DamageManager::SetEnable(bool enable) {
  IsAlive = enable;
  for (const Ref<Node>& child : node().Children()) child->SetActive(enable);
  for (const Ref<Renderer>& renderer : node().GetAllInChildren<Renderer>()) {
    renderer->SetEnabled(enable);
  }
}

void DamageManager::OnKilled(int, int, const std::string&) {}

void DamageManager::OnRespawn(int) { alreadyDead = false; }

void DamageManager::OnDeadBodySpawned(Ref<Node>) {}

void DamageManager::ReSpawn(std::uint8_t team, int spawner) {
  Raise(&DamageManager::CmdRespawn, team, spawner);
}

void DamageManager::ReSpawn(int spawner) { ReSpawn(Team, spawner); }

void DamageManager::CmdOnDead(int killer, int me, const std::string& killtype) {
  Raise(&DamageManager::RpcODead, killer, me, killtype);
}

void DamageManager::RpcODead(int killer, int me, const std::string& killtype) {
  OnThisThingDead();
  OnKilled(killer, me, killtype);
  if (DestroyOnDead) CallAfter(kDestroyDelay, &DamageManager::DestroyAfterDeath);
}

void DamageManager::DestroyAfterDeath() {
  // The server's destruction reaches every peer; a client's own would leave it out of step.
  if (IsServer()) node().Destroy();
}

void DamageManager::CmdRespawn(std::uint8_t team, int spawner) {
  if (HP != 0) return;  // Only the dead come back: a living one would heal itself.
  // A client names its team: it may change only to one that the map offers.
  const std::uint8_t granted = team == Team || TeamChoice::Offered(team) ? team : *Team;
  HP = HPmax;
  Team = granted;
  Raise(&DamageManager::RpcRespawn, granted, spawner);
}

void DamageManager::RpcRespawn(std::uint8_t team, int spawner) {
  HP = HPmax;
  Team = team;
  OnRespawn(spawner);
}

void DamageManager::SpawnDeadBody() {
  if (isQuitting || !DeadReplacement) return;
  // A dedicated server draws nothing, and each client lets its own body fall from the pose in
  // which it saw the character die. The server's would cost its physics a ragdoll's fall for each
  // death, in the seconds of a fight, for a body that no player sees.
  if (OnDedicatedServer()) return;
  const Ref<Node> body = Instantiate(DeadReplacement, node().Position(), Quat());
  OnDeadBodySpawned(body);
  CopyTransformsRecurse(node(), *body);
  if (dieByLifeTime) DeadReplaceLifeTime = kShortBodyLife;
  body->Destroy(DeadReplaceLifeTime);
}

void DamageManager::CopyTransformsRecurse(const Node& source, Node& destination) const {
  destination.SetPose(source.Position(), source.Rotation());
  if (const Ref<RigidBody> body = destination.Get<RigidBody>()) {
    body->AddForce(directionHit * kBodyPushFactor, ForceMode::kVelocityChange);
  }
  for (const Ref<Node>& child : destination.Children()) {
    if (const Ref<Node> namesake = source.Find(child->Name())) {
      CopyTransformsRecurse(*namesake, *child);
    }
  }
}

void DamageManager::PlayRandomClip(const List<SoundPtr>& clips) {
  if (clips.empty() || !Audiosource || !IsAudioOn()) return;
  Audiosource->PlayOneShot(clips.RandomItem());
}

}  // namespace online
