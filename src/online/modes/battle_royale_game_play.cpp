/*
 * Runs a battle royale from countdown to last survivor. Until the battle starts, `OnFrame` counts
 * down; the server then spawns the plane and bots and seats the players. After that the server
 * steps through `DeadAreas`, each a wait followed by a shrink, and damages whoever is outside the
 * closing ring, while every peer draws the rings from `CentreArea`, `Radius` and `LerpValue`.
 * `currentArea` ties it together: 0 means no ring yet, and each later stage reaches the clients
 * through `RpcStartNewArea`.
 */
#include "online/modes/battle_royale_game_play.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/scene/tagged_changes.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/vehicles/airplane.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/modes/ai_character_shooter_nav.h"
#include "online/modes/enemy_spawner.h"
#include "services/ads/native_class.h"

namespace online {

using namespace engine;

namespace {

constexpr std::string_view kStartingSoon = "战斗即将开始...";
constexpr float kStartingSoonFor = 0.5f;

Ref<Node> HiddenCopy(Ref<Node> source) {
  const Ref<Node> copy = Instantiate(source, kZero, Quat());
  copy->SetActive(false);
  return copy;
}

}  // namespace

void BattleRoyaleGamePlay::Declare(NetSchema& schema) const {
  NetworkGameplayManager::Declare(schema);
  schema.sendInterval = 1;
  schema.Variable(&BattleRoyaleGamePlay::CountdownToPlaneSync);
  schema.Variable(&BattleRoyaleGamePlay::CentreArea);
  schema.Variable(&BattleRoyaleGamePlay::Radius);
  // These variables carry the target ring and the progress towards it. The ring's starting shape
  // and the stage number travel by `RpcStartNewArea`, as they change once a stage.
  schema.Variable(&BattleRoyaleGamePlay::LerpValue, &BattleRoyaleGamePlay::onLerp);
  schema.Rpc("RpcStartNewArea", &BattleRoyaleGamePlay::RpcStartNewArea);
  // Only the server moves the zone on.
  schema.ServerCommand("CmdStartNewArea", &BattleRoyaleGamePlay::CmdStartNewArea);
}

void BattleRoyaleGamePlay::OnStart() {
  if (const Ref<Node> centre = FindNode(kCentreName)) {
    CentreArea = centre->Position();
  } else {
    LogWarning("There have no Centre of Battle object");
  }
  IsBattleEnded = false;
  // Left alone on a client, which does not decide when the battle starts.
  if (Network::IsServerActive()) IsBattleStart = false;
  timeTmp = Time::SinceSceneLoad();
  NetworkGameplayManager::OnStart();
}

void BattleRoyaleGamePlay::OnFrame() {
  UpdateCounters();
  const bool isServer = Network::IsServerActive();
  if (isServer) CountPlayers();
  if (!IsBattleStart) {
    UpdateCountdown();
  } else {
    // The flag is each peer's own, so `BeginLocally` runs once on every device, whenever that
    // device first sees the battle started.
    if (!std::exchange(begunHere_, true)) BeginLocally();
    // Hidden until placed: the boundary is never a point at the origin that everybody is outside.
    if (!safeArea && SafeArea) safeArea = HiddenCopy(SafeArea);
    if (!lastDeadArea && DeadArea) lastDeadArea = HiddenCopy(DeadArea);
    if (isServer) {
      // The stage moves on before damage is dealt, so `currentAreaDamage` is up to date, while the
      // ring measured is the one that `ShowRings` placed a frame earlier.
      UpdateZone();
      damageUpdate();
    }
    ShowRings();
  }
  NetworkGameplayManager::OnFrame();
}

void BattleRoyaleGamePlay::UpdateCounters() {
  ShowText(AliveText, std::to_string(*PlayersAlive));
  if (!playersManager || !Corvo::gameManager) return;
  playerData = playersManager->GetPlayerData(Corvo::gameManager->PlayerNetID);
  ShowText(KillText, std::to_string(playerData.Score));
}

void BattleRoyaleGamePlay::CountPlayers() {
  // The players are looked for again only when a search by tag could find others.
  if (const std::uint64_t changes = TaggedNodesChanges(); changes != playersFoundAt_) {
    allPlayer = FindAllWithTag("Player");
    // Kept index for index with `allPlayer`; both have to be rebuilt together. Empty entries are
    // looked up again below until a character is found.
    playerCharacters_.assign(allPlayer.size(), nullptr);
    playersFoundAt_ = changes;
  }
  int alive = 0;
  Ref<CharacterSystem> candidate;
  for (std::size_t i = 0; i < allPlayer.size(); ++i) {
    Ref<CharacterSystem>& character = playerCharacters_[i];
    if (!character) character = allPlayer[i]->Get<CharacterSystem>();
    if (!character || !character->IsAlive) continue;
    ++alive;
    candidate = character;
  }
  PlayersAlive = alive;
  // Ends with one left or none. `candidate` is the last living character met, hence the sole
  // survivor when `alive` is 1; with a `NetID` of -1 the battle ends without `PlayerWin`.
  if (!IsBattleStart || IsBattleEnded || alive > 1) return;
  if (candidate && candidate->NetID != -1) PlayerWin(candidate->ConnectionToClient());
  IsBattleEnded = true;
}

void BattleRoyaleGamePlay::UpdateCountdown() {
  if (CountdownText) {
    ShowText(CountdownText, CountdownToPlaneSync > 0 ? std::to_string(*CountdownToPlaneSync) : "");
    if (MiniMap && CountdownToPlaneSync > 0) MiniMap->SetActive(false);
  }
  ShowBroadcast(std::string(kStartingSoon), kStartingSoonFor);
  if (!Network::IsServerActive()) return;
  const float left = timeTmp + CountdownToPlane - Time::SinceSceneLoad();
  // The cast drops the fraction: with 60 seconds set and 45.5 gone it shows 14. In the last second
  // it is 0 and the text goes blank, but the battle waits until `left` falls below zero.
  CountdownToPlaneSync = static_cast<int>(left);
  if (left < 0) StartBattle();
}

void BattleRoyaleGamePlay::StartBattle() {
  // The plane has to exist before `getInThePlane` looks for one to board.
  SpawnPlane(false, CentreArea);
  isEscape = false;
  // The first stage's wait is counted from here.
  timeAreaTmp = Time::Now();
  IsBattleStart = true;
  if (Corvo::gameManager) Corvo::gameManager->IsBattleStart = true;
  IsBattleEnded = false;
  getInThePlane();
}

void BattleRoyaleGamePlay::BeginLocally() {
  ShowText(CountdownText, "");
  if (Corvo::gameManager) Corvo::gameManager->IsBattleStart = true;
  const Ref<CharacterSystem> mine =
      Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
  if (mine) mine->node().Send("OnPlayerAuthorized");
  if (const Ref<MobileController> controls = FindFirst<MobileController>()) {
    controls->ShowOutPlaneButton();
  }
  if (MiniMap) MiniMap->SetActive(MapEnabled);
  // The banner is this device's, like the button: a joiner's screen shows one too.
  services::NativeClass::ShowAd(services::BannerLocation::GameBanner, true);
}

void BattleRoyaleGamePlay::UpdateZone() {
  if (currentArea >= DeadAreas.Count()) return;
  const online::DeadArea& step = DeadAreas[currentArea];
  const float now = Time::Now();
  // Stays 0 through the wait, which keeps the closing ring at its starting shape.
  LerpValue = 0;
  currentAreaDamage = step.Damage;
  Radius = step.Radius;
  if (now < timeAreaTmp + step.Time) {
    const float remaining = timeAreaTmp + step.Time - now;
    if (remaining < kBroadcastLead && now >= broadcastTimpTmp + kBroadcastPause) {
      // Rounded up, so 9.2 seconds left is announced as 10 and the message never says 0.
      Broadcast(fmt::format("安全区在 {} 秒后开始缩小", static_cast<int>(std::ceil(remaining))), 3);
      broadcastTimpTmp = now;
    }
    return;
  }
  if (!isEscape) {
    // Stamped once a stage, on the first frame after the wait; the shrink is measured from it.
    timeEscapeTmp = now;
    isEscape = true;
  }
  // The share of the shrink already done: 10 seconds into an `EscapeTime` of 40 gives 1 - 30 / 40
  // = 0.25. The first stage has no ring to close, so it stays at 0.
  if (currentArea > 0) LerpValue = 1 - (step.EscapeTime + timeEscapeTmp - now) / step.EscapeTime;
  if (now <= step.EscapeTime + timeEscapeTmp) return;
  // The ring just reached becomes the start of the next shrink, so the boundary does not jump
  // between stages.
  positionTmp = CentreArea;
  scaleTmp = RingScale(Radius);
  if (currentArea + 1 >= DeadAreas.Count()) return;  // The last ring holds.
  isEscape = false;
  ++currentArea;
  timeAreaTmp = now;
  // `Radius` is still that of the stage just ended, while `currentArea` already names the next.
  // Going from 500 to 300, the supply point lies within 200 metres of the centre.
  const Vec3 supply = GetArea(CentreArea, Radius - DeadAreas[currentArea].Radius);
  Raise(&BattleRoyaleGamePlay::RpcStartNewArea, *CentreArea, scaleTmp, currentArea);
  if (DeadAreas[currentArea].AirDrop) SpawnPlane(true, supply);
}

Vec3 BattleRoyaleGamePlay::RingScale(float radius) const {
  const float height = SafeArea ? SafeArea->LocalScale().y : 1;
  // A radius becomes a diameter: 100 gives 200 across, which `damageUpdate` halves again. The
  // height is read from the template, not from the scaled copy, so it does not grow with each
  // call.
  return Vec3(radius, height, radius) * 2.0f;
}

void BattleRoyaleGamePlay::ShowRings() {
  if (!safeArea || !lastDeadArea) return;
  const bool shown = currentArea > 0;
  safeArea->SetActive(shown);
  lastDeadArea->SetActive(shown);
  safeArea->SetPosition(CentreArea);
  safeArea->SetLocalScale(RingScale(Radius));
  // The safe ring has to be placed first, because the closing ring is blended towards its position
  // and scale.
  lastDeadArea->SetPosition(Lerp(positionTmp, safeArea->Position(), *LerpValue));
  lastDeadArea->SetLocalScale(Lerp(scaleTmp, safeArea->LocalScale(), *LerpValue));
}

void BattleRoyaleGamePlay::damageUpdate() {
  const float now = Time::Now();
  if (now < dmTimeTmp + kDamageInterval) return;
  dmTimeTmp = now;
  // The ring is inactive until stage 1, so nobody is hurt by the zone during the first stage.
  if (!lastDeadArea || !lastDeadArea->IsActive()) return;
  const float reach = lastDeadArea->LocalScale().x / 2;
  for (const Ref<Node>& player : allPlayer) {
    const Ref<CharacterSystem> character = player ? player->Get<CharacterSystem>() : nullptr;
    if (!character) continue;
    if (Distance(player->Position(), lastDeadArea->Position()) <= reach) continue;
    character->ApplyDamage(currentAreaDamage, kUp, -1, 0);
  }
}

bool BattleRoyaleGamePlay::HidesMiniMap() const {
  return NetworkGameplayManager::HidesMiniMap() || (!IsBattleStart && CountdownToPlaneSync > 0);
}

std::optional<NetworkGameplayManager::Zone> BattleRoyaleGamePlay::ShrinkingZone() const {
  return Zone{.safe = safeArea,
              .closing = lastDeadArea,
              .counting = currentArea > 0,
              .secondsToShrink = GetTimeToNextArea()};
}

float BattleRoyaleGamePlay::GetTimeToNextArea() const {
  if (currentArea < 1 || currentArea >= DeadAreas.Count()) return 0;
  // With a `Time` of 120 and 90 seconds gone it gives 30. Once the shrink has begun the difference
  // is negative and is held at 0.
  return std::max(0.0f, DeadAreas[currentArea].Time - (Time::Now() - timeAreaTmp));
}

void BattleRoyaleGamePlay::SpawnPlane(bool drop, Vec3 passingTo) {
  const Ref<AirplaneSpawner> spawner = FindFirst<AirplaneSpawner>();
  if (!AirplaneObject || !spawner || !Corvo::gameNetwork) return;
  const Ref<Node> made =
      Corvo::gameNetwork->RequestSpawnObject(AirplaneObject, spawner->SpawnPoint(), Quat());
  const Ref<Airplane> plane = made ? made->Get<Airplane>() : nullptr;
  if (!plane) return;
  Debuger::Log("Spawn plane");
  // Aims at the point at the plane's own height, so that the nose stays level.
  made->LookAt(Vec3(passingTo.x, made->Position().y, passingTo.z));
  plane->DropSupply = drop;
  plane->dropPos = Vec3(passingTo.x, 0, passingTo.z);
  // Comes last, so that the heading is set before the pose is synchronised.
  plane->SyncPose();
}

void BattleRoyaleGamePlay::getInThePlane() {
  const Ref<Airplane> plane = FindFirst<Airplane>();
  // Runs before the check for a plane, so bots appear even without one, and before the search by
  // tag, so any bot tagged "Player" is counted and offered a seat.
  SpawnAI();
  if (!plane) return;
  const List<Ref<Node>> players = FindAllWithTag("Player");
  Debuger::Log("玩家数量+++++++++++>>>> " + std::to_string(players.Count()));
  PlayersAliveMax = static_cast<int>(players.Count());
  for (const Ref<Node>& player : players) {
    const Ref<CharacterDriver> driver = player->Get<CharacterDriver>();
    // A seat is asked for anew for each driver, after the one before has boarded.
    if (driver) plane->GetInTheVehicle(driver, plane->FindOpenSeatID());
  }
}

void BattleRoyaleGamePlay::SpawnAI() {
  const Ref<EnemySpawner> spawner = FindFirst<EnemySpawner>();
  if (!spawner) return;
  const int bots = Corvo::gameManager ? Corvo::gameManager->BotNumber : 0;
  spawner->MaxObject = bots;
  AIs = spawner->Spawn(bots);
  for (const Ref<Node>& bot : AIs) {
    const Ref<AICharacterShooterNav> brain = bot ? bot->Get<AICharacterShooterNav>() : nullptr;
    // Bots start out peaceful; `EquipItemAI`, or the first set from an `AIItemStarter`, lets them
    // fight.
    if (brain) brain->Fighting = false;
  }
}

void BattleRoyaleGamePlay::EquipItemAI() {
  // The flag is set on the first call, so later ones cannot hand out the starter items twice.
  if (std::exchange(alreadyEquip, true)) return;
  for (const Ref<Node>& bot : AIs) {
    const Ref<CharacterSystem> character = bot ? bot->Get<CharacterSystem>() : nullptr;
    if (!character) continue;
    if (character->inventory) character->inventory->ApplyStarterItem();
    if (const Ref<AICharacterShooterNav> brain = bot->Get<AICharacterShooterNav>()) {
      brain->Fighting = true;
    }
  }
}

Vec3 BattleRoyaleGamePlay::GetArea(Vec3 pos, float radius) {
  // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius, and
  // the inner half-radius disc holds a quarter of the area. Without it they would crowd the
  // centre.
  const float distance = radius * std::sqrt(RandomValue());
  const float angle = RandomRange(0.0f, 2 * std::numbers::pi_v<float>);
  return pos + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
}

void BattleRoyaleGamePlay::RpcStartNewArea(Vec3 position, Vec3 scale, int index) {
  // Taken from the receiver's own clock, from which `GetTimeToNextArea` counts there.
  timeAreaTmp = Time::Now();
  positionTmp = position;
  scaleTmp = scale;
  currentArea = index;
  // A peer that has not made its ring yet loses nothing: the stored shape is applied by
  // `ShowRings` later.
  if (!lastDeadArea) return;
  lastDeadArea->SetPosition(position);
  lastDeadArea->SetLocalScale(scale);
}

void BattleRoyaleGamePlay::CmdStartNewArea(Vec3 position, Vec3 scale, int index) {
  Raise(&BattleRoyaleGamePlay::RpcStartNewArea, position, scale, index);
}

}  // namespace online
