/*
 * Runs a character's frame: the peer that controls it reports its pose, and the others glide
 * between the last two reports. `SendPose` raises `CmdUpdateTransform`, which writes
 * `positionSync` and `rotationYSync`; `ReceivePose` notices the change against its own copies, and
 * `FollowPose` moves the node. Velocity is then taken from the motor or measured from the
 * movement, and drives the animation. Body states take a similar way round, from `Sit` through a
 * command to an Rpc that sets `MovementIndex`. Whatever moves a character at one stroke should go
 * through `PlaceAt`, which resets all the pose copies together.
 */
#include "online/framework/character/character_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_data.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

using namespace engine;

namespace {

/// Of the node's heading about the vertical, in degrees.
float HeadingOf(const Node& node) { return node.EulerAngles().y; }

}  // namespace

void CharacterSystem::Declare(NetSchema& schema) const {
  DamageManager::Declare(schema);
  schema.Variable(&CharacterSystem::CharacterKey);
  schema.Variable(&CharacterSystem::MovementIndex);
  schema.Variable(&CharacterSystem::positionSync);
  schema.Variable(&CharacterSystem::rotationYSync);
  schema.Command("CmdChangeState", &CharacterSystem::CmdChangeState);
  schema.Rpc("RpcChangeState", &CharacterSystem::RpcChangeState);
  schema.Command("CmdUpdateTransform", &CharacterSystem::CmdUpdateTransform);
  schema.Command("CmdAttackAnimation", &CharacterSystem::CmdAttackAnimation);
  schema.Rpc("RpcAttackAnimation", &CharacterSystem::RpcAttackAnimation);
  schema.Command("CmdattackTo", &CharacterSystem::CmdattackTo);
  schema.Command("CmddoDamage", &CharacterSystem::CmddoDamage);
  schema.Rpc("RpcdoDamage", &CharacterSystem::RpcdoDamage);
  schema.Command("CmddoDamagebyItemIndex", &CharacterSystem::CmddoDamagebyItemIndex);
  schema.Rpc("RpcdoDamagebyItemIndex", &CharacterSystem::RpcdoDamagebyItemIndex);
  schema.Command("CmdRequestSpawnObject", &CharacterSystem::CmdRequestSpawnObject);
  schema.Command("CmdRequestThrowObject", &CharacterSystem::CmdRequestThrowObject);
  schema.Command("CmddoOverlapDamage", &CharacterSystem::CmddoOverlapDamage);
  schema.Rpc("RpcdoOverlapDamage", &CharacterSystem::RpcdoOverlapDamage);
  schema.Command("CmdDirectObjectInteractive", &CharacterSystem::CmdDirectObjectInteractive);
  schema.Command("CmdSaveCharacterData", &CharacterSystem::CmdSaveCharacterData);
  schema.Command("CmdGetSaveData", &CharacterSystem::CmdGetSaveData);
  schema.TargetRpc("TargetGetData", &CharacterSystem::TargetGetData);
  schema.Command("CmdRestoreLevels", &CharacterSystem::CmdRestoreLevels);
  schema.TargetRpc("TargetReciveItem", &CharacterSystem::TargetReciveItem);
  schema.TargetRpc("TargetReciveItemBackpack", &CharacterSystem::TargetReciveItemBackpack);
  schema.TargetRpc("TargetReciveStock", &CharacterSystem::TargetReciveStock);
  schema.Command("CmdSendMessage", &CharacterSystem::CmdSendMessage);
  schema.Rpc("RpcGotMessage", &CharacterSystem::RpcGotMessage);
  // Only the server places a character where it spawns.
  schema.ServerCommand("CmdOnSpawned", &CharacterSystem::CmdOnSpawned);
  schema.Rpc("RpcOnSpawned", &CharacterSystem::RpcOnSpawned);
}

void CharacterSystem::ListMessages(MessageTable& table) const {
  DamageManager::ListMessages(table);
  table.Add("PickupItemCallback", &CharacterSystem::PickupItemCallback);
  table.Add("PickupItemBackpackCallback", &CharacterSystem::PickupItemBackpackCallback);
  table.Add("PickupStockCallback", &CharacterSystem::PickupStockCallback);
}

void CharacterSystem::OnCreate() {
  inventory = node().Get<CharacterInventory>();
  Motor = node().Get<CharacterMotor>();
  controller = node().Get<CharacterController>();
  Audiosource = node().Get<AudioSource>();
  animator = node().Get<Animator>();
  // The motor or the pose stream moves the node; a clip's root motion would add to that.
  if (animator) animator->applyRootMotion = false;
  rayActive = node().Get<FPSRayActive>();
  spdMovAtkMult = 1;
  const Vec3 position = node().Position();
  positionSync = position;
  rotationYSync = HeadingOf(node());
  // With every copy equal to the present position, `ReceivePose` sees no report yet and the first
  // measured velocity has no jump in it.
  positionLate = positionLastTrip = positionSyncTmp = position;
  rotationYSyncTmp = rotationYSync;
  previousPosition = position;
}

void CharacterSystem::OnRespawn(int spawner) {
  // Opens the way for one record to be taken in the new life.
  levelsRestored_ = false;
  jumpsToNextReport_ = !IsMine;
  // Kept out of sight where it fell until the owner's report shows where it stands now.
  if (jumpsToNextReport_) ShowRenderers(false);
  DamageManager::OnRespawn(spawner);
}

void CharacterSystem::ShowRenderers(bool shown) {
  for (const Ref<Renderer>& renderer : node().GetAllInChildren<Renderer>()) {
    renderer->SetEnabled(shown);
  }
}

void CharacterSystem::OnStart() {
  DamageManager::OnStart();
  timeLastTrip = Time::Now();
}

void CharacterSystem::OnFrame() {
  UpdateFunction();
  DamageManager::OnFrame();
}

// The order of the steps matters. `IsMine` and the sending rate are settled before a pose is sent,
// a new report is taken in before `FollowPose` uses its timing, and velocity is measured after the
// node has moved, so that the animation matches this frame.
void CharacterSystem::UpdateFunction() {
  currentSendingRate = SendRate;
  const Ref<GameManager> game = Corvo::gameManager;
  IsMine = game && game->UserID == *UserID && NetID != -1;

  // `updateTimeTmp` starts far in the past, so the first frame looks at once. Between looks the
  // last answer stands.
  if (Time::Now() > updateTimeTmp + kSeeAroundInterval) {
    updateTimeTmp = Time::Now();
    isSeeAround = FindsPlayerAround();
  }
  if (!isSeeAround) currentSendingRate = FarSendRate;

  if (Motor) {
    Motor->MovementIndex = MovementIndex;
    // On the other peers the motor stays off, or it would pull against the pose that `FollowPose`
    // sets.
    Motor->isEnabled = IsMine || isServerControl;
  }
  ReceivePose();
  SendPose();
  // The owner is left out, and so is the server for a character without an owner (`NetID` -1):
  // they make the pose, and following it would drag them back to their own older reports.
  if (IsOthersCharacter() || (NetID == -1 && !IsServer())) FollowPose();
  MeasureVelocity();
  AnimateMovement();
}

bool CharacterSystem::FindsPlayerAround() {
  // The manager answers none to the first request for a tag, so the first look may find nobody,
  // and the slow rate then holds until the next look.
  return Corvo::aiManager && Corvo::aiManager->IsPlayerAround(node(), SyncDistance);
}

// Takes in a new report. Reports that arrive at 10.0 s and 10.2 s give a `latencyTime` of 0.2, and
// at 10.3 s `FollowPose` stands halfway from the older position to the newer one. The drawn pose
// thus runs about one report behind.
void CharacterSystem::ReceivePose() {
  if (rotationYSync == rotationYSyncTmp && *positionSync == positionSyncTmp) return;
  const float now = Time::Now();
  // The older report and its time must be read before the lines below overwrite them.
  positionLate = positionLastTrip;
  latencyTime = now - timeLastTrip;
  timeLastTrip = now;
  positionLastTrip = positionSync;
  positionInterpolate = node().Position();
  rotationInterpolate = node().Rotation();
  positionSyncTmp = positionSync;
  rotationYSyncTmp = rotationYSync;
  // The flag is cleared as it is read, so one report after a respawn jumps and the later ones
  // glide.
  if (!std::exchange(jumpsToNextReport_, false)) return;
  PlaceAt(positionSync);
  ShowRenderers(IsAlive);
}

void CharacterSystem::SendPose() {
  const float now = Time::Now();
  // A rate of 0 or less stops the reports and keeps the division from meeting zero. A rate of 5
  // sends every 0.2 s, a rate of 0.5 every 2 s.
  if (currentSendingRate <= 0 || now <= timeTmpsending + 1 / currentSendingRate) return;
  const Ref<CharacterDriver> driver = node().Get<CharacterDriver>();
  const bool isLeaving = driver && driver->IsLeaving();
  if (IsAlive && (IsMine || (IsServer() && NetID == -1)) && !isLeaving) {
    Raise(&CharacterSystem::CmdUpdateTransform, node().Position(), HeadingOf(node()));
  }
  // The time moves on even when nothing was sent, so a character that is dead or leaving a vehicle
  // waits a full interval before the next try.
  timeTmpsending = now;
}

void CharacterSystem::FollowPose() {
  // Two reports at one moment would divide by zero: go straight to the newest.
  const float t = latencyTime > 0 ? (Time::Now() - timeLastTrip) / latencyTime : 1.0f;
  // A character with a parent, such as one in a vehicle, is carried by it; only its heading is
  // followed.
  if (!node().Parent()) {
    positionInterpolate = Lerp(positionLate, *positionSync, t);
    // Covers 60% of the remaining way on each call, which softens the corners between reports: 1 m
    // off becomes 0.4 m.
    node().SetPosition(Lerp(node().Position(), positionInterpolate, 0.6f));
  }
  const Vec3 angles = node().EulerAngles();
  node().SetRotation(Lerp(node().Rotation(), Euler(angles.x, rotationYSync, angles.z), t));
}

void CharacterSystem::MeasureVelocity() {
  if (Motor && Motor->IsEnabled() && Motor->isEnabled) {
    MoveVelocity = Motor->velocity;
    return;
  }
  const float delta = Time::Delta();
  if (delta <= 0) return;  // Paused: no time has passed to measure a speed over.
  const Vec3 position = node().Position();
  // The weight grows with the frame time: at 60 frames a second it is 0.5, so a step of 0.05 m, or
  // 3 m/s, lifts a resting character to 1.5 m/s in the first frame.
  MoveVelocity = Lerp(MoveVelocity, (position - previousPosition) / delta, delta * 30);
  previousPosition = position;
}

void CharacterSystem::AnimateMovement() {
  if (node().Parent()) {
    MoveVelocity = kZero;
    PlayMoveAnimation(0, 0);
    return;
  }
  // In the air the animator keeps the values of the last grounded frame.
  if (Motor && !Motor->grounded) return;
  // Only the sign of the forward part counts; the speed comes from the velocity's length.
  const float ahead = Dot(MoveVelocity, node().Forward());
  // Backward drift slower than 1 m/s still counts as forward, so small jitters don't flip the
  // walk. At -2 m/s ahead and 2.5 m/s in all, the animation gets -2.5.
  const float direction = ahead <= -1 ? -1.0f : 1.0f;
  sidevel = Lerp(sidevel, Dot(MoveVelocity, node().Right()), Time::Delta() * 20);
  PlayMoveAnimation(direction * Length(MoveVelocity), sidevel);
}

void CharacterSystem::MoveTo(Vec3 direction) {
  if (!Motor) return;
  // The factor is 0 while an attack holds the character still, and the wish to move then comes to
  // nothing.
  Motor->inputMoveDirection = direction * GetCurrentMoveSpeed() * spdMovAtkMult;
}

void CharacterSystem::Move(Vec3 velocity) {
  // The velocity is taken as it is, without the body state's speed or the attack factor.
  if (Motor && Motor->IsRunning()) Motor->inputMoveDirection = velocity;
}

void CharacterSystem::MoveToPosition(Vec3 position) {
  Vec3 offset = position - node().Position();
  offset.y = 0;
  // Beyond 1 m the walk is at full speed; nearer, it slows with the distance. At 0.25 m a speed of
  // 3 becomes 0.75 m/s, so the bot settles on the point instead of overshooting.
  const float reach = std::min(Length(offset), 1.0f);
  if (Motor) {
    Motor->inputMoveDirection = Normalize(offset) * GetCurrentMoveSpeed() * reach * spdMovAtkMult;
  }
  // On the point itself there is no direction to face.
  if (reach > 0) {
    node().SetRotation(
        Slerp(node().Rotation(), LookRotation(Normalize(offset)), Time::Delta() * reach));
  }
}

float CharacterSystem::GetCurrentMoveSpeed() {
  // An index past the list falls back to state 0, and the synced value is corrected with it.
  if (MovementIndex >= MovementPreset.Count()) MovementIndex = std::uint8_t{0};
  const BodyStatePreset& state = CurrentBodyState();
  CurrentMoveSpeed = Sprint ? state.MoveSpeedMax : state.MoveSpeed;
  CurrentMoveSpeedMax = state.MoveSpeedMax;
  return CurrentMoveSpeed;
}

const BodyStatePreset& CharacterSystem::CurrentBodyState() const {
  // Static because a reference is returned, which must outlive the call.
  static const BodyStatePreset fallback;
  if (MovementPreset.empty()) return fallback;
  return MovementPreset[MovementIndex < MovementPreset.Count() ? *MovementIndex : 0];
}

void CharacterSystem::Sit() {
  // The index may run past the last state; `RpcChangeState` wraps it. With two states, 1 becomes 2
  // and then 0.
  if (Motor && Motor->grounded) Sit(static_cast<std::uint8_t>(MovementIndex + 1));
}

void CharacterSystem::Sit(std::uint8_t state) { Raise(&CharacterSystem::CmdChangeState, state); }

void CharacterSystem::Jump() {
  // A call that sets the trigger also sets `jumped`, and the call after it only clears that, so
  // the clip starts on every other call at most.
  if (Motor && Motor->groundNormal.y > 0.01f && !jumped) {
    if (animator) animator->SetTrigger("Jump");
    jumped = true;
  } else {
    jumped = false;
  }
}

void CharacterSystem::Reload() {
  // The clip plays only when the equipment in hand accepted the reload.
  if (!inventory || !inventory->FPSEquipment || !inventory->FPSEquipment->Reload()) return;
  if (animator) animator->SetTrigger("Reload");
}

void CharacterSystem::SwitchBody(bool enable) {
  if (const Ref<PlayerView> view = node().Get<PlayerView>()) view->SetEnabled(enable);
  if (const Ref<FPSController> control = node().Get<FPSController>()) control->SetEnabled(enable);
  if (Motor) {
    Motor->SetEnabled(enable);
    Motor->Reset();
  }
  if (controller) controller->SetEnabled(enable);
  if (const Ref<CharacterDriver> driver = node().Get<CharacterDriver>()) driver->NoVehicle();
}

// Sets every copy of the pose at once. Were `previousPosition` left behind, a move of 100 m in a
// frame of 1/60 s would be measured as 6000 m/s, and old report positions would make `FollowPose`
// glide back across the map.
void CharacterSystem::PlaceAt(Vec3 position) {
  node().SetPosition(position);
  node().SkipInterpolation();
  positionSync = position;
  rotationYSync = HeadingOf(node());
  positionSyncTmp = positionLate = positionLastTrip = position;
  rotationYSyncTmp = rotationYSync;
  previousPosition = position;
  if (Motor) Motor->Reset();
}

void CharacterSystem::CmdChangeState(std::uint8_t state) {
  Raise(&CharacterSystem::RpcChangeState, state);
}

void CharacterSystem::RpcChangeState(std::uint8_t state) {
  MovementIndex = state < MovementPreset.Count() ? state : std::uint8_t{0};
}

void CharacterSystem::CmdUpdateTransform(Vec3 position, float rotationY) {
  // Only the synced values change here; the node itself follows through `ReceivePose` and
  // `FollowPose`.
  positionSync = position;
  rotationYSync = rotationY;
}

void CharacterSystem::CmdOnSpawned(Vec3 position) {
  PlaceAt(position);
  // The owner doesn't follow the synced pose, so it must be placed by this call; otherwise its
  // next report would bring back the old position.
  Raise(&CharacterSystem::RpcOnSpawned, position);
}

void CharacterSystem::RpcOnSpawned(Vec3 position) { PlaceAt(position); }

void CharacterSystem::CmdSendMessage(const std::string& text) {
  // The name is the one this character was spawned under, not one that the line claims.
  Raise(&CharacterSystem::RpcGotMessage, ChatLog::Compose(*UserName, text));
}

void CharacterSystem::RpcGotMessage(const std::string& line) {
  if (const Ref<ChatLog> chat = ChatLog::Current()) chat->AddLog(line);
}

}  // namespace online
