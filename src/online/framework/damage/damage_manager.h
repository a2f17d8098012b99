#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/net/net_behaviour.h"
#include "online/framework/damage/damage_package.h"

namespace online {

/// Anything that can be hurt in an online match: networked hit points, a team and an owner, death
/// with a dead body left behind, and respawn. Only the server changes hit points.
class DamageManager : public engine::NetBehaviour {
 public:
  static constexpr float kDestroyDelay = 5;    ///< Seconds from death to destruction.
  static constexpr float kShortBodyLife = 3;   ///< Seconds a body lasts with `dieByLifeTime`.
  static constexpr float kBodyPushFactor = 5;  ///< Velocity given to a body per unit of the hit.

  bool IsAlive = true;
  engine::Synced<std::uint8_t> HP = 100;
  std::uint8_t HPmax = 100;                   ///< Also what a respawn restores.
  engine::Ref<engine::Node> DeadReplacement;  ///< Template of the body left at death.
  float DeadReplaceLifeTime = 180;            ///< Seconds.
  bool DestroyOnDead = true;
  engine::List<engine::SoundPtr> SoundPain;  ///< One plays at random on each hit.
  engine::Ref<engine::AudioSource> Audiosource;
  bool dieByLifeTime = false;
  engine::Synced<std::uint8_t> Team = 0;  ///< 0 is no team, and hurts and is hurt by everybody.
  engine::Synced<int> NetID = -1;         ///< The owner's; -1 for what the server controls.
  engine::Synced<std::string> UserID;
  engine::Synced<std::string> UserName;
  engine::Synced<int> LastHitByID = -1;
  engine::Vec3 directionHit;
  std::uint8_t lastHP = 0;
  bool alreadyDead = false;  ///< A body was left for this death.
  bool isQuitting = false;

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;
  void OnStart() override;
  void OnStartClient() override;
  void OnFrame() override;
  void OnQuit() override { isQuitting = true; }
  void OnNetworkDestroy() override;

  void DirectDamage(const DamagePackage& pack);
  /// On any peer; only the server's changes hit points.
  virtual void ApplyDamage(std::uint8_t damage, engine::Vec3 direction, int attackerID,
                           std::uint8_t team);
  virtual void DoApplyDamage(std::uint8_t damage, engine::Vec3 direction, int attackerID,
                             std::uint8_t team);
  /// Shows or hides the whole object, and with it `IsAlive`.
  virtual void SetEnable(bool enable);
  virtual void OnKilled(int killer, int me, const std::string& killtype);
  virtual void OnThisThingDead() {}
  virtual void OnRespawn(int spawner);
  virtual void OnDestroyed() {}
  virtual void OnDeadBodySpawned(engine::Ref<engine::Node> body);

  /// For the owning client, once dead.
  void ReSpawn(std::uint8_t team, int spawner);
  void ReSpawn(int spawner);

  /// Puts `destination` and each namesake below it into the pose of `source`.
  void CopyTransformsRecurse(const engine::Node& source, engine::Node& destination) const;
  void SpawnDeadBody();

  void CmdOnDead(int killer, int me, const std::string& killtype);
  void RpcODead(int killer, int me, const std::string& killtype);
  void CmdRespawn(std::uint8_t team, int spawner);
  void RpcRespawn(std::uint8_t team, int spawner);

 protected:
  void PlayRandomClip(const engine::List<engine::SoundPtr>& clips);

 private:
  void OnHPChanged(std::uint8_t hp);
  void DestroyAfterDeath();
};

/// Whether the profile's sound is on.
bool IsAudioOn();

}  // namespace online
