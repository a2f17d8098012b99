#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/character_motor.h"
#include "online/framework/character/body_state_preset.h"
#include "online/framework/damage/damage_manager.h"

namespace online {

class CharacterInventory;
class FPSRayActive;
class FPSWeaponEquipment;
class ItemBackpack;
class ItemData;
class ItemStocker;

/// The networked character of the online game: body states, the owner's pose streamed to the
/// server and smoothed on the other peers, attacks, interaction and the spawn message.
class CharacterSystem : public DamageManager {
 public:
  static constexpr float kSeeAroundInterval = 1;  ///< Seconds between looks for nearby players.
  static constexpr float kInteractReach = 3;      ///< Metres within which things are picked up.
  static constexpr float kHandReach = 3;  ///< Metres from the feet within which a throw leaves.
  /// Metres more that the server grants a client's reach, besides the way the client may have
  /// walked since its last report.
  static constexpr float kReachSlack = 1.5f;
  static constexpr float kBodyMiddle = 1;  ///< Metres above the feet, whence reach is measured.

  engine::Synced<std::string> CharacterKey;
  engine::Ref<CharacterInventory> inventory;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::CharacterMotor> Motor;
  engine::Ref<FPSRayActive> rayActive;
  bool Sprint = false;
  bool IsMine = false;  ///< This peer's own player character.
  engine::List<BodyStatePreset> MovementPreset{BodyStatePreset{}};
  float CurrentMoveSpeed = 0.9f;
  float CurrentMoveSpeedMax = 1.5f;
  float TurnSpeed = 5;
  engine::Synced<std::uint8_t> MovementIndex = 0;
  engine::Vec3 MoveVelocity;  ///< Smoothed; drives the move animation.
  float PrimaryWeaponDistance = 1;
  int PrimaryItemType = 0;
  int AttackType = 0;
  std::uint8_t Damage = 2;  ///< Of a bare hand.
  float DamageLength = 1;   ///< Reach of a bare hand, metres.
  std::uint8_t Penetrate = 1;
  engine::Vec3 DamageOffset{0, 1, 0};
  engine::List<engine::SoundPtr> DamageSound;
  engine::List<engine::SoundPtr> SoundIdle;
  float SendRate = 5;        ///< Pose messages a second with a player near.
  float FarSendRate = 0.5f;  ///< The same with nobody near.
  float SyncDistance = 10;   ///< Metres that count as near.
  bool isSeeAround = false;
  float currentSendingRate = 5;
  bool isServerControl = false;  ///< The server drives the motor, as for a bot.
  float spdMovAtkMult = 1;
  engine::Synced<engine::Vec3> positionSync;
  engine::Synced<float> rotationYSync = 0;

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;
  void OnRespawn(int spawner) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void MoveTo(engine::Vec3 direction);
  void Move(engine::Vec3 velocity);
  /// For bots: walks toward a point, turning to face the way.
  void MoveToPosition(engine::Vec3 position);
  float GetCurrentMoveSpeed();
  const BodyStatePreset& CurrentBodyState() const;
  /// Goes to the next body state, from the ground only.
  void Sit();
  void Sit(std::uint8_t state);
  virtual void Jump();
  /// Reloads what is in hand, when it can be reloaded.
  virtual void Reload();
  void AttackAnimation(std::uint8_t attacktype);
  void AttackAnimation();
  void AttackTo(engine::Vec3 direction, std::uint8_t attacktype);
  void DoDamage(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
                std::uint8_t seed, std::uint8_t damage, float distance, std::uint8_t penetrate,
                int id, std::uint8_t team);
  /// A bare-hand blow straight ahead.
  void DoDamage();
  /// A shot of the catalogue's weapon `itemid`, which every peer casts with that weapon's values.
  void DoDamageByItemIndex(engine::Vec3 origin, engine::Vec3 direction, int itemid,
                           std::uint8_t seed);
  void DoOverlapDamage(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t damage,
                       float distance, float dot, int id, std::uint8_t team);
  void PlayIdleSound() { PlayRandomClip(SoundIdle); }
  void PlayDamageSound() { PlayRandomClip(DamageSound); }

  virtual void PlayAttackAnimation(bool attacking, int attacktype);
  virtual void PlayMoveAnimation(float forward, float side);

  /// Keeps the player's record of this character: on this device, or through the server when
  /// `saveToHost` holds on a client.
  void SaveCharacterData(bool saveToHost);
  /// For the owning client: puts this character back as the player's record of it has it.
  void LoadCharacterData(bool saveToHost);
  /// Forgets the player's saved record of this character, on the server and where the owner
  /// keeps it.
  void RemoveCharacterData();
  /// Puts back the hit points, food and water that the player's record keeps. The server owns
  /// them, so a client asks it.
  void RestoreLevels(std::uint8_t health, std::uint8_t food, std::uint8_t water);
  /// Tells what lies along the ray, within reach, that it is looked at.
  void Checking(engine::Vec3 origin, engine::Vec3 direction);
  /// Asks the object, directly or through the server, to be picked up by this character.
  void Interactive(engine::Ref<engine::Node> target);
  /// The owner's: picks up what lies along the ray, within reach.
  void Interactive(engine::Vec3 origin, engine::Vec3 direction);

  /// The server's, when a world item is picked up by this character: sends it to the owner.
  void PickupItemCallback(engine::Ref<ItemData> item);
  void PickupItemBackpackCallback(engine::Ref<ItemBackpack> backpack);
  void TargetReciveItem(const std::string& itemid, int numtag, int num);
  void TargetReciveItemBackpack(const std::string& itemdata);
  /// The server's, when this character opens a storage box.
  void PickupStockCallback(engine::Ref<ItemStocker> stocker);
  void TargetReciveStock(int objectid);

  /// Places the character and starts its pose stream afresh there.
  void PlaceAt(engine::Vec3 position);

  void CmdChangeState(std::uint8_t state);
  void RpcChangeState(std::uint8_t state);
  void CmdUpdateTransform(engine::Vec3 position, float rotationY);
  void CmdAttackAnimation(std::uint8_t attacktype);
  void RpcAttackAnimation(std::uint8_t attacktype);
  void CmdattackTo(engine::Vec3 direction, std::uint8_t attacktype);
  /// From a remote sender, pellets, spread, damage, range and penetration are those of the weapon
  /// in its hand, whatever it sends.
  void CmddoDamage(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num,
                   std::uint8_t spread, std::uint8_t seed, std::uint8_t damage, float distance,
                   std::uint8_t penetrate, int id, std::uint8_t team);
  void RpcdoDamage(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t num,
                   std::uint8_t spread, std::uint8_t seed, std::uint8_t damage, float distance,
                   std::uint8_t penetrate, int id, std::uint8_t team);
  /// From a remote sender, the weapon is the one in its hand, whatever it names.
  void CmddoDamagebyItemIndex(engine::Vec3 origin, engine::Vec3 direction, int itemid,
                              std::uint8_t seed);
  void RpcdoDamagebyItemIndex(engine::Vec3 origin, engine::Vec3 direction, int itemid,
                              std::uint8_t seed);
  /// From a remote sender, only within the placing item's reach of its character, and only with
  /// an item that it holds.
  void CmdRequestSpawnObject(engine::Vec3 position, engine::Quat rotation,
                             const std::string& itemID, const std::string& itemData);
  /// From a remote sender, only from its own hand, no harder than the item throws, and only with
  /// an item that it holds.
  void CmdRequestThrowObject(engine::Vec3 position, engine::Quat rotation,
                             const std::string& itemID, engine::Vec3 force);
  void CmddoOverlapDamage(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t damage,
                          float distance, float dot, int id, std::uint8_t team);
  void RpcdoOverlapDamage(engine::Vec3 origin, engine::Vec3 direction, std::uint8_t damage,
                          float distance, float dot, int id, std::uint8_t team);
  /// Sends the object a pick-up from this character, when the object answers one and lies within
  /// reach of the character as the server knows it.
  void CmdDirectObjectInteractive(int objectid);
  /// Stores the owner's record of this character; a record of another player or character is
  /// refused.
  void CmdSaveCharacterData(const std::string& savedata);
  /// Answers with the record of this character's own player; the key that a client names is not
  /// trusted.
  void CmdGetSaveData(const std::string& hasKey);
  void TargetGetData(const std::string& data);
  /// Taken once a life: a record may bring a fresh character down to where it was, never above
  /// what the server holds, nor to death.
  void CmdRestoreLevels(std::uint8_t health, std::uint8_t food, std::uint8_t water);
  /// A chat line of the owner's: the server names the sender and hands it to everybody.
  void CmdSendMessage(const std::string& text);
  void RpcGotMessage(const std::string& line);
  void CmdOnSpawned(engine::Vec3 position);
  void RpcOnSpawned(engine::Vec3 position);

  /// Whether the nearest of the object's colliders lies within interaction reach.
  bool IsWithinReach(const engine::Node& target) const;

 protected:
  /// The per-frame work, after which the hit points are held to their maximum.
  void UpdateFunction();
  bool IsOthersCharacter() const { return !IsMine && NetID != -1; }
  /// Switches what a living body moves and looks with, and lets go of any vehicle.
  void SwitchBody(bool enable);

 private:
  bool FindsPlayerAround();
  void ReceivePose();
  void SendPose();
  void FollowPose();
  void MeasureVelocity();
  void AnimateMovement();
  void ShowRenderers(bool shown);
  /// A remote sender speaks for itself: it may not name another attacker or team.
  void ClaimAsSender(int& id, std::uint8_t& team) const;
  /// The catalogue index of what the server sees in this character's hand, -1 for nothing.
  int HeldItemIndex() const;
  /// The first-person weapon of the catalogue's entry `itemid`, or none.
  static engine::Ref<FPSWeaponEquipment> WeaponOf(int itemid);
  /// Whether the sender may place or throw the item, spending `spent` (see
  /// `CharacterInventory::AdmitUse`).
  bool AdmitUse(const engine::Ref<ItemData>& item, const engine::Ref<ItemData>& spent,
                std::string_view what);
  /// Under which the player's record of this character in this scene is kept.
  std::string SaveKey() const;

  engine::Vec3 positionSyncTmp;
  float rotationYSyncTmp = 0;
  engine::Vec3 positionLastTrip;
  engine::Vec3 positionLate;
  float timeTmpsending = 0;
  float timeLastTrip = 0;
  float latencyTime = 0;
  engine::Vec3 positionInterpolate;
  engine::Quat rotationInterpolate;
  engine::Vec3 previousPosition;
  float updateTimeTmp = -1e9f;
  bool jumped = false;
  float sidevel = 0;
  /// The owner places a respawned character itself: its next report is a jump, not a walk.
  bool jumpsToNextReport_ = false;
  bool levelsRestored_ = false;  ///< The server's: this life's levels came from a record.
};

}  // namespace online
