#include "online/framework/character/character_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/phone/phone.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/damage/damage_base.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/inventory_text.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/save/player_save.h"
#include "online/framework/survival/character_living.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/weapons/fps_item_placing.h"
#include "online/framework/weapons/fps_item_throw.h"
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
  if (animator) animator->applyRootMotion = false;
  rayActive = node().Get<FPSRayActive>();
  spdMovAtkMult = 1;
  const Vec3 position = node().Position();
  positionSync = position;
  rotationYSync = HeadingOf(node());
  positionLate = positionLastTrip = positionSyncTmp = position;
  rotationYSyncTmp = rotationYSync;
  previousPosition = position;
}

void CharacterSystem::OnRespawn(int spawner) {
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

void CharacterSystem::UpdateFunction() {
  currentSendingRate = SendRate;
  const Ref<GameManager> game = Corvo::gameManager;
  IsMine = game && game->UserID == *UserID && NetID != -1;

  if (Time::Now() > updateTimeTmp + kSeeAroundInterval) {
    updateTimeTmp = Time::Now();
    isSeeAround = FindsPlayerAround();
  }
  if (!isSeeAround) currentSendingRate = FarSendRate;

  if (Motor) {
    Motor->MovementIndex = MovementIndex;
    Motor->isEnabled = IsMine || isServerControl;
  }
  ReceivePose();
  SendPose();
  if (IsOthersCharacter() || (NetID == -1 && !IsServer())) FollowPose();
  MeasureVelocity();
  AnimateMovement();
}

bool CharacterSystem::FindsPlayerAround() {
  return Corvo::aiManager && Corvo::aiManager->IsPlayerAround(node(), SyncDistance);
}

void CharacterSystem::ReceivePose() {
  if (rotationYSync == rotationYSyncTmp && *positionSync == positionSyncTmp) return;
  const float now = Time::Now();
  positionLate = positionLastTrip;
  latencyTime = now - timeLastTrip;
  timeLastTrip = now;
  positionLastTrip = positionSync;
  positionInterpolate = node().Position();
  rotationInterpolate = node().Rotation();
  positionSyncTmp = positionSync;
  rotationYSyncTmp = rotationYSync;
  if (!std::exchange(jumpsToNextReport_, false)) return;
  PlaceAt(positionSync);
  ShowRenderers(IsAlive);
}

void CharacterSystem::SendPose() {
  const float now = Time::Now();
  if (currentSendingRate <= 0 || now <= timeTmpsending + 1 / currentSendingRate) return;
  if (IsAlive && (IsMine || (IsServer() && NetID == -1))) {
    Raise(&CharacterSystem::CmdUpdateTransform, node().Position(), HeadingOf(node()));
  }
  timeTmpsending = now;
}

void CharacterSystem::FollowPose() {
  // Two reports at one moment would divide by zero: go straight to the newest.
  const float t = latencyTime > 0 ? (Time::Now() - timeLastTrip) / latencyTime : 1.0f;
  if (!node().Parent()) {
    positionInterpolate = Lerp(positionLate, *positionSync, t);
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
  MoveVelocity = Lerp(MoveVelocity, (position - previousPosition) / delta, delta * 30);
  previousPosition = position;
}

void CharacterSystem::AnimateMovement() {
  if (node().Parent()) {
    MoveVelocity = kZero;
    PlayMoveAnimation(0, 0);
    return;
  }
  if (Motor && !Motor->grounded) return;
  // Only the sign of the forward part counts; the speed comes from the velocity's length.
  const float ahead = Dot(MoveVelocity, node().Forward());
  const float direction = ahead <= -1 ? -1.0f : 1.0f;
  sidevel = Lerp(sidevel, Dot(MoveVelocity, node().Right()), Time::Delta() * 20);
  PlayMoveAnimation(direction * Length(MoveVelocity), sidevel);
}

void CharacterSystem::MoveTo(Vec3 direction) {
  if (!Motor) return;
  Motor->inputMoveDirection = direction * GetCurrentMoveSpeed() * spdMovAtkMult;
}

void CharacterSystem::Move(Vec3 velocity) {
  if (Motor && Motor->IsRunning()) Motor->inputMoveDirection = velocity;
}

void CharacterSystem::MoveToPosition(Vec3 position) {
  Vec3 offset = position - node().Position();
  offset.y = 0;
  const float reach = std::min(Length(offset), 1.0f);
  if (Motor) {
    Motor->inputMoveDirection = Normalize(offset) * GetCurrentMoveSpeed() * reach * spdMovAtkMult;
  }
  if (reach > 0) {
    node().SetRotation(
        Slerp(node().Rotation(), LookRotation(Normalize(offset)), Time::Delta() * reach));
  }
}

float CharacterSystem::GetCurrentMoveSpeed() {
  if (MovementIndex >= MovementPreset.Count()) MovementIndex = std::uint8_t{0};
  const BodyStatePreset& state = CurrentBodyState();
  CurrentMoveSpeed = Sprint ? state.MoveSpeedMax : state.MoveSpeed;
  CurrentMoveSpeedMax = state.MoveSpeedMax;
  return CurrentMoveSpeed;
}

const BodyStatePreset& CharacterSystem::CurrentBodyState() const {
  static const BodyStatePreset fallback;
  if (MovementPreset.empty()) return fallback;
  return MovementPreset[MovementIndex < MovementPreset.Count() ? *MovementIndex : 0];
}

void CharacterSystem::Sit() {
  if (Motor && Motor->grounded) Sit(static_cast<std::uint8_t>(MovementIndex + 1));
}

void CharacterSystem::Sit(std::uint8_t state) { Raise(&CharacterSystem::CmdChangeState, state); }

void CharacterSystem::Jump() {
  if (Motor && Motor->groundNormal.y > 0.01f && !jumped) {
    if (animator) animator->SetTrigger("Jump");
    jumped = true;
  } else {
    jumped = false;
  }
}

void CharacterSystem::Reload() {
  if (!inventory || !inventory->FPSEquipment || !inventory->FPSEquipment->Reload()) return;
  if (animator) animator->SetTrigger("Reload");
}

void CharacterSystem::AttackAnimation(std::uint8_t attacktype) {
  AttackType = attacktype;
  Raise(&CharacterSystem::CmdAttackAnimation, attacktype);
}

void CharacterSystem::AttackAnimation() {
  Raise(&CharacterSystem::CmdAttackAnimation, static_cast<std::uint8_t>(AttackType));
}

void CharacterSystem::AttackTo(Vec3 direction, std::uint8_t attacktype) {
  Raise(&CharacterSystem::CmdattackTo, direction, attacktype);
}

void CharacterSystem::DoDamage(Vec3 origin, Vec3 direction, std::uint8_t num, std::uint8_t spread,
                               std::uint8_t seed, std::uint8_t damage, float distance,
                               std::uint8_t penetrate, int id, std::uint8_t team) {
  Raise(&CharacterSystem::CmddoDamage, origin, direction, num, spread, seed, damage, distance,
        penetrate, id, team);
}

void CharacterSystem::DoDamage() {
  DoDamage(node().Position() + DamageOffset, node().Forward(), 1, 0, 1, Damage, DamageLength,
           Penetrate, NetID, Team);
}

void CharacterSystem::DoDamageByItemIndex(Vec3 origin, Vec3 direction, int itemid,
                                          std::uint8_t seed) {
  Raise(&CharacterSystem::CmddoDamagebyItemIndex, origin, direction, itemid, seed);
}

void CharacterSystem::DoOverlapDamage(Vec3 origin, Vec3 direction, std::uint8_t damage,
                                      float distance, float dot, int id, std::uint8_t team) {
  if (rayActive && rayActive->OverlapTest(origin, direction, damage, distance, dot, id, team)) {
    PlayDamageSound();
  }
  Raise(&CharacterSystem::CmddoOverlapDamage, origin, direction, damage, distance, dot, id, team);
}

void CharacterSystem::PlayAttackAnimation(bool, int) {}

void CharacterSystem::PlayMoveAnimation(float, float) {}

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

void CharacterSystem::ClaimAsSender(int& id, std::uint8_t& team) const {
  if (!RemoteSender()) return;
  id = NetID;
  team = Team;
}

void CharacterSystem::CmdChangeState(std::uint8_t state) {
  Raise(&CharacterSystem::RpcChangeState, state);
}

void CharacterSystem::RpcChangeState(std::uint8_t state) {
  MovementIndex = state < MovementPreset.Count() ? state : std::uint8_t{0};
}

void CharacterSystem::CmdUpdateTransform(Vec3 position, float rotationY) {
  positionSync = position;
  rotationYSync = rotationY;
}

void CharacterSystem::CmdAttackAnimation(std::uint8_t attacktype) {
  Raise(&CharacterSystem::RpcAttackAnimation, attacktype);
}

void CharacterSystem::RpcAttackAnimation(std::uint8_t attacktype) {
  PlayAttackAnimation(true, attacktype);
}

void CharacterSystem::CmdattackTo(Vec3, std::uint8_t attacktype) {
  PlayAttackAnimation(true, attacktype);
}

int CharacterSystem::HeldItemIndex() const {
  if (!inventory) return -1;
  for (const Ref<ItemSticker>& point : inventory->itemStickers) {
    if (point && point->equipType == EquipType::PrimaryUse) return point->ItemIndex;
  }
  return -1;
}

Ref<FPSWeaponEquipment> CharacterSystem::WeaponOf(int itemid) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<FPSItemEquipment> held = catalogue ? catalogue->GetFPSitem(itemid) : nullptr;
  return held ? held->node().Get<FPSWeaponEquipment>() : nullptr;
}

void CharacterSystem::CmddoDamage(Vec3 origin, Vec3 direction, std::uint8_t num,
                                  std::uint8_t spread, std::uint8_t seed, std::uint8_t damage,
                                  float distance, std::uint8_t penetrate, int id,
                                  std::uint8_t team) {
  ClaimAsSender(id, team);
  if (RemoteSender()) {
    // A client could name any damage and range: the server knows what is in its hand.
    if (const Ref<FPSWeaponEquipment> weapon = WeaponOf(HeldItemIndex())) {
      num = weapon->BulletNum;
      spread = weapon->Spread;
      damage = weapon->Damage;
      distance = weapon->Distance;
      penetrate = weapon->MaxPenetrate;
    } else {
      num = 1;
      spread = 0;
      damage = Damage;
      distance = DamageLength;
      penetrate = Penetrate;
    }
  }
  Raise(&CharacterSystem::RpcdoDamage, origin, direction, num, spread, seed, damage, distance,
        penetrate, id, team);
}

void CharacterSystem::RpcdoDamage(Vec3 origin, Vec3 direction, std::uint8_t num,
                                  std::uint8_t spread, std::uint8_t seed, std::uint8_t damage,
                                  float distance, std::uint8_t penetrate, int id,
                                  std::uint8_t team) {
  if (rayActive && rayActive->ShootRay(origin, direction, num, spread, seed, damage, distance,
                                       penetrate, id, team)) {
    PlayDamageSound();
  }
  // The shooter sees its own first-person gun fire; the others see the model in its hand.
  if (!IsMine && inventory) inventory->EquipmentOnAction(direction, num, spread, seed);
}

void CharacterSystem::CmddoDamagebyItemIndex(Vec3 origin, Vec3 direction, int itemid,
                                             std::uint8_t seed) {
  // A client may name only the weapon in its hand.
  if (RemoteSender()) itemid = HeldItemIndex();
  if (!WeaponOf(itemid)) return;
  Raise(&CharacterSystem::RpcdoDamagebyItemIndex, origin, direction, itemid, seed);
}

void CharacterSystem::RpcdoDamagebyItemIndex(Vec3 origin, Vec3 direction, int itemid,
                                             std::uint8_t seed) {
  const Ref<FPSWeaponEquipment> weapon = WeaponOf(itemid);
  if (!weapon) return;
  RpcdoDamage(origin, direction, std::max<std::uint8_t>(weapon->BulletNum, 1), weapon->Spread, seed,
              weapon->Damage, weapon->Distance, weapon->MaxPenetrate, NetID, Team);
}

void CharacterSystem::CmdRequestSpawnObject(Vec3 position, Quat rotation, const std::string& itemID,
                                            const std::string& itemData) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemID) : nullptr;
  const Ref<FPSItemPlacing> placing =
      item && item->ItemFPS ? item->ItemFPS->Get<FPSItemPlacing>() : nullptr;
  if (!placing || !placing->Item) return;
  // The eye stands above the feet: reach is measured from the feet with a hand's reach added.
  const float reach = placing->Ranged + kHandReach;
  if (RemoteSender() && Distance(position, node().Position()) > reach) return;
  const Ref<ItemData> spent = placing->InfinityAmmo ? nullptr : placing->ItemUsed;
  if (!AdmitUse(item, spent, "a placing")) return;
  const Ref<Node> made = ItemManager::RequestSpawnObject(placing->Item, position, rotation);
  if (!made) return;
  if (const Ref<ObjectPlacing> placed = made->Get<ObjectPlacing>()) {
    placed->SetItemUID(ObjectPlacing::GetUniqueID());
    placed->SetItemID(itemID);
    if (*placed->ItemData != itemData) placed->SetItemData(itemData);
  }
}

void CharacterSystem::CmdRequestThrowObject(Vec3 position, Quat rotation, const std::string& itemID,
                                            Vec3 force) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemID) : nullptr;
  const Ref<FPSItemThrow> thrown =
      item && item->ItemFPS ? item->ItemFPS->Get<FPSItemThrow>() : nullptr;
  if (!thrown || !thrown->Item) return;
  if (RemoteSender()) {
    // A client could drop a grenade anywhere, or hurl it across the map.
    if (Distance(position, node().Position()) > kHandReach) return;
    const float hardest = std::max(thrown->Force1, thrown->Force2);
    if (Length(force) > hardest) force = Normalize(force) * hardest;
  }
  if (!AdmitUse(item, thrown->InfinityAmmo ? nullptr : thrown->ItemUsed, "a throw")) return;
  const Ref<Node> made = ItemManager::RequestSpawnObject(thrown->Item, position, rotation);
  if (!made) return;
  if (const Ref<DamageBase> owner = made->Get<DamageBase>()) {
    owner->OwnerID = *NetID;
    owner->OwnerTeam = *Team;
  }
  if (const Ref<RigidBody> body = made->Get<RigidBody>())
    body->AddForce(force, ForceMode::kImpulse);
}

void CharacterSystem::CmddoOverlapDamage(Vec3 origin, Vec3 direction, std::uint8_t damage,
                                         float distance, float dot, int id, std::uint8_t team) {
  ClaimAsSender(id, team);
  Raise(&CharacterSystem::RpcdoOverlapDamage, origin, direction, damage, distance, dot, id, team);
}

void CharacterSystem::RpcdoOverlapDamage(Vec3 origin, Vec3 direction, std::uint8_t damage,
                                         float distance, float dot, int id, std::uint8_t team) {
  if (rayActive && rayActive->Overlap(origin, direction, damage, distance, dot, id, team)) {
    PlayDamageSound();
  }
  if (!IsMine && inventory) inventory->EquipmentOnAction(direction, 1, 0, 0);
}

void CharacterSystem::RemoveCharacterData() {
  // The owner keeps the record itself unless it saves to the host: clearing only the server's
  // would give a dead player its dropped loot back.
  if (!Corvo::playerSave || (!IsServer() && !IsMine)) return;
  Corvo::playerSave->DeleteSave(UserID, CharacterKey, UserName);
}

void CharacterSystem::Checking(Vec3 origin, Vec3 direction) {
  if (rayActive) rayActive->CheckingRay(origin, direction);
}

void CharacterSystem::Interactive(Ref<Node> target) {
  const Ref<NetIdentity> identity = target ? target->Get<NetIdentity>() : nullptr;
  if (!identity) return;
  if (IsServer()) {
    target->Send("Pickup", Ref<Node>(node()));
  } else {
    Raise(&CharacterSystem::CmdDirectObjectInteractive, identity->NetId());
  }
}

void CharacterSystem::Interactive(Vec3 origin, Vec3 direction) {
  for (const RayHit& hit : RaycastAll(origin, direction, kInteractReach)) {
    // One's own body, or the vehicle that one rides in.
    if (hit.colliderNode->IsWithin(node().Root())) continue;
    // What answers a pick-up is the networked object that the collider belongs to.
    const Ref<NetIdentity> target = hit.colliderNode->GetInParents<NetIdentity>();
    if (!target || !target->node().Answers("Pickup")) return;
    return Interactive(Ref<Node>(target->node()));
  }
}

bool CharacterSystem::IsWithinReach(const Node& target) const {
  // A remote owner may have walked on since its last report, at most at its top speed.
  const bool reported = RemoteSender() != nullptr;
  const Vec3 body = (reported ? *positionSync : node().Position()) + kUp * kBodyMiddle;
  const float since = reported ? std::max(0.0f, Time::Now() - timeLastTrip) : 0.0f;
  const float reach = kInteractReach + kReachSlack + CurrentBodyState().MoveSpeedMax * since;
  float nearest = Distance(body, target.Position());
  for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>()) {
    if (collider->IsEnabled())
      nearest = std::min(nearest, Distance(body, collider->ClosestPoint(body)));
  }
  return nearest <= reach;
}

void CharacterSystem::PickupItemCallback(Ref<ItemData> item) {
  if (!item || !IsServer()) return;
  if (inventory) inventory->RecordGiven(item, item->Quantity, *item->NumTag);
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetReciveItem, item->ItemID, *item->NumTag,
          *item->Quantity);
}

void CharacterSystem::PickupItemBackpackCallback(Ref<ItemBackpack> backpack) {
  if (!backpack || !IsServer()) return;
  if (inventory) inventory->RecordGivenText(backpack->SyncItemdata, 3);
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetReciveItemBackpack, backpack->SyncItemdata);
}

void CharacterSystem::TargetReciveItem(const std::string& itemid, int numtag, int num) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!inventory || !item || !inventory->AddItemTest(item, num)) {
    // What does not fit goes back to the ground instead of vanishing.
    if (inventory && item) {
      inventory->Raise(&CharacterInventory::CmdDropitem, itemid, numtag, num, node().Position(),
                       item->node().Rotation());
    }
    return;
  }
  const Ref<ItemSticker> target = inventory->stickerTarget;
  if (!target) {
    inventory->DropItemBySameEquipType(item);
    inventory->AddItemByItemData(item, num, numtag, -1);
  } else {
    if (!inventory->DropItemBySticker(target)) inventory->DropItemBySameEquipType(item);
    const ItemCollectorPtr collector =
        inventory->AddItemByItemData(item, num, numtag, target->Index);
    if (collector) {
      inventory->EquipItemToStickerByCollector(collector, target);
      inventory->OnViewChanged();
    }
    inventory->stickerTarget = nullptr;
  }
  if (const auto* link = dynamic_cast<const LinkActive*>(item.Get()))
    ThePhone().device->OpenUrl(link->Link);
  if (item->SoundPickup && Corvo::dataManager && Corvo::dataManager->AudioOn()) {
    PlaySoundAt(item->SoundPickup, node().Position());
  }
}

void CharacterSystem::TargetReciveItemBackpack(const std::string& itemdata) {
  if (!inventory || !Corvo::itemManager || itemdata.empty()) return;
  inventory->UpdateCount = inventory->UpdateCount + 1;
  ForEachItemInText(itemdata, 3, [this](const Ref<ItemData>& item, int num, int numtag, int) {
    inventory->AddItemByItemDataNoLimit(item, num, numtag, -1);
  });
}

void CharacterSystem::PickupStockCallback(Ref<ItemStocker> stocker) {
  if (!stocker || !IsServer() || !stocker->inventory || !inventory) return;
  stocker->inventory->PeerTrade = inventory;
  inventory->PeerTrade = stocker->inventory;
  stocker->characterTemp = this;
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetReciveStock, stocker->NetId());
}

void CharacterSystem::TargetReciveStock(int objectid) {
  const Ref<Node> box = Network::Find(objectid);
  const Ref<ItemStocker> stocker = box ? box->Get<ItemStocker>() : nullptr;
  if (stocker) stocker->PickUpStock(this);
}

void CharacterSystem::CmdDirectObjectInteractive(int objectid) {
  const Ref<Node> target = Network::Find(objectid);
  if (!target || !target->Answers("Pickup")) return;
  if (!IsWithinReach(*target)) {
    return LogWarning("Refused the reach of the character of {} for object {}", *UserID, objectid);
  }
  target->Send("Pickup", Ref<Node>(node()));
}

bool CharacterSystem::AdmitUse(const Ref<ItemData>& item, const Ref<ItemData>& spent,
                               std::string_view what) {
  // A character without an inventory, a bot's say, holds nothing that a remote sender could name.
  if (!inventory) return !RemoteSender();
  return inventory->AdmitUse(item, spent, what);
}

std::string CharacterSystem::SaveKey() const {
  return PlayerSave::Suffix(UserID, CurrentSceneName(), CharacterKey, UserName);
}

void CharacterSystem::SaveCharacterData(bool saveToHost) {
  if (!Corvo::playerSave) return;
  const std::string text = Corvo::playerSave->GetPlayerSaveToText(Ref<CharacterSystem>(this));
  if (text.empty()) return;
  if (!saveToHost || IsServer()) {
    Corvo::playerSave->WriteData(PlayerSave::GetSaveDataFromText(text));
  } else {
    Raise(&CharacterSystem::CmdSaveCharacterData, text);
  }
}

void CharacterSystem::LoadCharacterData(bool saveToHost) {
  if (!Corvo::playerSave) return;
  if (saveToHost) return Raise(&CharacterSystem::CmdGetSaveData, SaveKey());
  Corvo::playerSave->ReceiveDataAndApply(Corvo::playerSave->GetDataFromLocal(SaveKey()),
                                         Ref<CharacterSystem>(this));
}

namespace {

/// Three finite numbers, as a record keeps a position, or nothing at all.
bool IsSoundPosition(const std::string& text) {
  if (text.empty()) return true;
  const List<std::string> parts = Split(text, ',');
  return parts.Count() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
           const std::optional<float> value = ParseFloat(Trim(part));
           return value && std::isfinite(*value);
         });
}

}  // namespace

void CharacterSystem::CmdSaveCharacterData(const std::string& savedata) {
  if (!Corvo::playerSave) return;
  const PlayerSaveData record = PlayerSave::GetSaveDataFromText(savedata);
  if (record.UID.empty() || record.UID != *UserID || record.CharacterKey != *CharacterKey ||
      record.PlayerName != *UserName || !IsSoundPosition(record.Position)) {
    return LogWarning("Refused a saved record of {} from the character of {}", record.UID, *UserID);
  }
  Corvo::playerSave->WriteData(record);
}

void CharacterSystem::CmdGetSaveData(const std::string&) {
  if (!Corvo::playerSave || UserID->empty()) return;
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetGetData,
          Corvo::playerSave->GetDataFromServer(SaveKey()));
}

void CharacterSystem::TargetGetData(const std::string& data) {
  if (!Corvo::playerSave) return;
  Corvo::playerSave->ApplyPlayerData(PlayerSave::GetSaveDataFromText(data),
                                     Ref<CharacterSystem>(this));
}

void CharacterSystem::RestoreLevels(std::uint8_t health, std::uint8_t food, std::uint8_t water) {
  // Off the network the levels are this device's own.
  if (!Network::IsClientActive()) return CmdRestoreLevels(health, food, water);
  Raise(&CharacterSystem::CmdRestoreLevels, health, food, water);
}

void CharacterSystem::CmdRestoreLevels(std::uint8_t health, std::uint8_t food, std::uint8_t water) {
  // A fresh life starts full: a record that could raise a level would let a client heal or
  // feed itself whenever it liked.
  if (HP == 0 || std::exchange(levelsRestored_, true)) {
    return LogWarning("Refused restored levels for the character of {}", *UserID);
  }
  HP = std::clamp<std::uint8_t>(health, 1, *HP);
  if (const Ref<CharacterLiving> living = node().Get<CharacterLiving>()) {
    living->Hungry = std::min(food, *living->Hungry);
    living->Water = std::min(water, *living->Water);
  }
}

void CharacterSystem::CmdOnSpawned(Vec3 position) {
  PlaceAt(position);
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
