/*
 * Drives one character at a time through damage, death, respawn, healing, battle rules, body
 * states, pose reports and interaction, all inside the Yard fixture. A test usually spawns a
 * character, sets fields or calls a command through Raise, lets frames or game time pass, and
 * reads the fields back. Characters spawned as "them" stand for another player's, which follow
 * reported poses. Two tests put a GameNetwork into the global Corvo::gameNetwork and have to clear
 * it again at their end, and one stops the global time scale and restores it.
 */
#include "online/character/yard.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/network/game_network.h"

namespace online {
namespace {

using namespace engine;

// One row of the damage table: the state before the hit, the hit itself, and the outcome. `dies`
// means that this very hit kills, so it is false for a target that was dead already.
struct Hit {
  const char* name;
  std::uint8_t hp;
  std::uint8_t damage;
  std::uint8_t targetTeam;
  std::uint8_t attackerTeam;
  std::uint8_t hpAfter;
  bool dies;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const Hit& hit, std::ostream* out) { *out << hit.name; }

class Hits : public Yard, public testing::WithParamInterface<Hit> {};

TEST_P(Hits, OnlyTheServerChangesHitPointsAndAnnouncesDeath) {
  const Hit& hit = GetParam();
  const auto target = Spawn("them", 4);
  target->HP = hit.hp;
  target->Team = hit.targetTeam;
  target->ApplyDamage(hit.damage, kForward, 7, hit.attackerTeam);
  test::RunFrames(2);
  EXPECT_EQ(target->HP, hit.hpAfter);
  // The second condition is for the row that starts at 0: `dies` is false there, yet the target
  // must not count as alive.
  EXPECT_EQ(target->IsAlive, !hit.dies && hit.hp > 0);
  // The attacker is credited for a kill alone. A hit of 29 on 30 points leaves the ID at -1, and
  // so does a hit on the dead.
  EXPECT_EQ(target->LastHitByID, hit.dies ? 7 : -1);
}

// The first two rows sit on either side of the limit: 30 - 30 = 0 kills, 30 - 29 = 1 does not.
// Team 0 is no team, so equal zeros still hurt (100 - 40 = 60), while equal threes do not. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Damage, Hits,
                         testing::Values(Hit{"ExactlyEnoughKills", 30, 30, 0, 0, 0, true},
                                         Hit{"OneShortLeavesOne", 30, 29, 0, 0, 1, false},
                                         Hit{"TeamNoneHurtsTeamNone", 100, 40, 0, 0, 60, false},
                                         Hit{"TeamMatesSpareEachOther", 100, 40, 3, 3, 100, false},
                                         Hit{"TheDeadStayDead", 0, 40, 0, 0, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Yard, AHitBoxScalesDamageByItsMultiplierAndArmourUpToWhatTheDamagePathCarries) {
  // Armour is the share of the damage that it takes away, here a quarter.
  struct Vest : ArmorSlot {
    float WornArmor() const override { return 0.25f; }
  };
  const auto target = Spawn("them", 4);
  const auto mark = target->node().Find("Chest")->Get<HitMark>();
  EXPECT_EQ(mark->node().Layer(), 8);
  EXPECT_EQ(mark->DamageManage, target);
  mark->DamageMult = 2;
  mark->Armor = mark->node().Add<Vest>();
  // 40 doubled is 80, and the vest takes a quarter of that, which leaves 60. The message below
  // goes the same way, so HP falls from 100 to 40.
  EXPECT_EQ(mark->DamageOf({.Damage = 40}), 60);
  mark->node().Send("OnHit", DamagePackage{.Damage = 40, .ID = 7});
  EXPECT_EQ(target->HP, 40);
  // 40 * 20 * 0.75 = 600, more than the eight bits of a damage value hold. Cut down to its low
  // byte it would be 88, so it has to stop at 255 instead.
  mark->DamageMult = 20;
  EXPECT_EQ(mark->DamageOf({.Damage = 40}), 255) << "a heavy hit must not wrap into a light one";
}

TEST_F(Yard, EachDeathLeavesOneBodyOnEveryPeerAndARespawnClearsTheGuard) {
  const auto target = Spawn("them", 4);
  target->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  EXPECT_EQ(Corpses(), 1);
  EXPECT_FALSE(target->controller->IsEnabled());
  // HP is written as zero again within the same life. A body made for every write of zero, rather
  // than once for each death, would show up as a second corpse.
  target->HP = std::uint8_t{0};
  test::RunFrames();
  EXPECT_EQ(Corpses(), 1);

  target->ReSpawn(-1);
  test::RunFrames(2);
  EXPECT_EQ(target->HP, 100);
  EXPECT_TRUE(target->IsAlive);
  EXPECT_TRUE(target->controller->IsEnabled());
  // The second death proves that the respawn reset the guard: the first body still lies there, and
  // a new one joins it.
  target->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  EXPECT_EQ(Corpses(), 2);
}

TEST_F(Yard, ADedicatedServerLeavesNoBodyForEachClientLetsItsOwnFall) {
  const Ref<Node> standIn = CreateNode("ServerNetwork");
  // The node is switched off before GameNetwork is added, so the component never sits on an active
  // node; the test needs it for its flag.
  standIn->SetActive(false);
  Corvo::gameNetwork = standIn->Add<GameNetwork>();
  Corvo::gameNetwork->IsDedicatedServer = true;
  const auto target = Spawn("them", 4);
  target->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  EXPECT_FALSE(target->IsAlive);
  EXPECT_EQ(target->LastHitByID, 7) << "the death itself is the same";
  EXPECT_EQ(Corpses(), 0);
  // The pointer is global and would carry the dedicated-server flag into whichever test runs next.
  Corvo::gameNetwork = nullptr;
}

TEST_F(Yard, ADedicatedServerShowsNoFlashTracerOrBloodAndDamagesAlike) {
  // A marker that lets FindAll count the effects, whatever made them.
  struct Shown : Component {};
  const Ref<Node> shown = Template("Shown", [](Ref<Node> root) { root->Add<Shown>(); });
  const auto target = Spawn("them", 4);
  const auto mark = target->node().Find("Chest")->Get<HitMark>();
  mark->HitFX = shown;
  const auto gun = CreateNode("Gun")->Add<ItemWeaponEquipment>();
  // Blood, muzzle flash and projectile share one template, so a single count covers all three.
  gun->MuzzleFX = gun->ProjectileFX = shown;
  const Ref<Node> standIn = CreateNode("ServerNetwork");
  standIn->SetActive(false);
  Corvo::gameNetwork = standIn->Add<GameNetwork>();
  for (const bool isDedicated : {false, true}) {
    SCOPED_TRACE(isDedicated ? "on a dedicated server" : "in a game");
    Corvo::gameNetwork->IsDedicatedServer = isDedicated;
    // Read anew in each pass, as the damage adds up: 100 to 90 in the game, then 90 to 80 on the
    // dedicated server.
    const int hp = target->HP;
    mark->node().Send("OnHit", DamagePackage{.Damage = 10, .ID = 7});
    gun->Action(kForward, 1, 0, 0);
    test::RunFrames();
    EXPECT_EQ(target->HP, hp - 10);
    const List<Ref<Shown>> effects = FindAll<Shown>();
    EXPECT_EQ(effects.Count(), isDedicated ? 0 : 3) << "the blood, the flash and the tracer";
    // Effects left over from the first pass would be counted in the second, where none may appear.
    // The frame after the loop lets the destruction take effect.
    for (const Ref<Shown>& effect : effects) effect->node().Destroy();
    test::RunFrames();
  }
  Corvo::gameNetwork = nullptr;
}

TEST_F(Yard, TheLivingCannotRespawnAndTheDeadCannotBeHealed) {
  const auto target = Spawn("them", 4);
  target->HP = std::uint8_t{50};
  // Refused as a whole: neither the hit points nor the team, for which 2 is asked, may change.
  target->Raise(&DamageManager::CmdRespawn, std::uint8_t{2}, -1);
  test::RunFrames(2);
  EXPECT_EQ(target->HP, 50);
  EXPECT_EQ(target->Team, 0);

  // 50 + 200 would be 250, which still fits the type, so it is the cap at 100 that shows here.
  target->Raise(&PlayerCharacter::CmdUseheal, std::uint8_t{200});
  EXPECT_EQ(target->HP, 100);
  target->HP = std::uint8_t{0};
  target->Raise(&PlayerCharacter::CmdUseheal, std::uint8_t{20});
  target->Raise(&PlayerCharacter::CmdUsepill, std::uint8_t{50});
  // A pill heals once a second, so this leaves time for two ticks that could wrongly raise the
  // dead.
  test::Advance(2.5f);
  EXPECT_EQ(target->HP, 0);
  EXPECT_FALSE(target->IsAlive);
}

TEST_F(Yard, APillWearsOffAtFullHealthAndHealsOnePointASecondOtherwise) {
  const auto target = Spawn("them", 4);
  target->Raise(&PlayerCharacter::CmdUsepill, std::uint8_t{80});
  // 80 + 50 stops at 100.
  target->Raise(&PlayerCharacter::CmdUsepill, std::uint8_t{50});
  EXPECT_EQ(target->Pill, 100);
  target->Pill = std::uint8_t{5};
  // Just past the second tick. The pill drops from 5 to 3 although there is nothing to heal; in
  // the next two seconds it drops to 1 and HP climbs from 90 to 92.
  test::Advance(2.05f);
  EXPECT_EQ(target->Pill, 3);
  EXPECT_EQ(target->HP, 100);
  target->HP = std::uint8_t{90};
  test::Advance(2);
  EXPECT_EQ(target->HP, 92);
  EXPECT_EQ(target->Pill, 1);
}

TEST_F(Yard, PlayersAreSafeUntilTheBattleStartsButBoxesAreNot) {
  // Both targets take the same 30 points, so the outcome depends on what is hit, not on the hit.
  game->IsBattleStart = false;
  const auto player = Spawn("them", 4);
  const Ref<Node> box = Instantiate(LoadTemplate("Crate"));
  const auto crate = box->Get<DamageManager>();
  Network::Spawn(box);
  test::RunFrames(2);
  player->ApplyDamage(30, kForward, 7, 0);
  crate->ApplyDamage(30, kForward, 7, 0);
  EXPECT_EQ(player->HP, 100);
  EXPECT_EQ(crate->HP, 70);
}

TEST_F(Yard, ABodyStateBeyondThePresetsFallsBackToStanding) {
  const auto target = Spawn("me", 4);
  target->RpcChangeState(1);
  EXPECT_EQ(target->MovementIndex, 1);
  // 2 lies just past the last preset. Kept as it is, it would index beyond the presets.
  target->RpcChangeState(2);
  EXPECT_EQ(target->MovementIndex, 0);
}

TEST_F(Yard, AnotherPlayersCharacterGlidesAfterItsReportsEvenWhenTheyComeAtOnce) {
  const auto other = Spawn("them", 4);
  EXPECT_FALSE(other->IsMine);
  other->Raise(&CharacterSystem::CmdUpdateTransform, Vec3(2, 0, 0), 90.0f);
  test::RunFrames();
  EXPECT_TRUE(IsFinite(other->node().Position()));
  // The character glides to the reported place instead of jumping, so the test polls for up to a
  // second.
  ASSERT_TRUE(test::AdvanceUntil(
      [&] {
        return Distance(other->node().Position(), {2, 0, 0}) < 0.05f;
      },
      1));
  EXPECT_NEAR(other->node().EulerAngles().y, 90, 1);

  // With time stopped, no game time passes between reports and frames. A speed found by dividing
  // by that time would be infinite or not a number, and would spoil the position for good.
  Time::SetScale(0);
  other->Raise(&CharacterSystem::CmdUpdateTransform, Vec3(4, 0, 0), 90.0f);
  test::RunFrames(3);
  Time::SetScale(1);
  EXPECT_TRUE(IsFinite(other->node().Position()));
  EXPECT_TRUE(IsFinite(other->MoveVelocity));
}

TEST_F(Yard, ABotFarFromEveryPlayerReportsItsPoseEveryTwoSecondsAndNearOneFiveTimesASecond) {
  const auto bot = Spawn("", -1, {40, 0, 0});
  bot->node().Get<FPSController>()->Destroy();
  // Counts the changes of the synced position. A report that repeats the same position would go
  // unseen, so the bot is nudged by a millimetre each frame. Four seconds are 240 frames; with a
  // report on every 13th that makes 18, not the 20 that five a second suggests.
  const auto countReports = [&](float seconds) {
    int reports = 0;
    Vec3 last = bot->positionSync;
    for (int frame = 0; frame < RoundToInt(seconds / test::kFrameLength); ++frame) {
      bot->node().Move({0.001f, 0, 0});
      test::RunFrames();
      if (*bot->positionSync != last) ++reports;
      last = bot->positionSync;
    }
    return reports;
  };
  test::Advance(1.1f);
  EXPECT_LE(countReports(4), 2);
  // About 3.6 m from the bot. The wait after it outlasts one slow two-second interval, so the bot
  // has changed to the fast rate before counting starts.
  Spawn("them", 4, {38, 0, 3})->node().SetTag("Player");
  test::Advance(2.1f);
  // A report goes once a fifth of a second has passed, which at 60 frames a second is the 13th.
  EXPECT_GE(countReports(4), 18);
}

TEST_F(Yard, InteractingWithANetworkedObjectAsksItToBePickedUpByTheCharacter) {
  struct Loot : Component {
    Ref<Node> takenBy;
    void Pickup(Ref<Node> by) { takenBy = by; }
    // Pickup is called by its name, so it has to be listed here to be found.
    void ListMessages(MessageTable& table) const override { table.Add("Pickup", &Loot::Pickup); }
  };
  const auto player = Spawn("me", 1);
  const Ref<Node> crate = Instantiate(LoadTemplate("Crate"));
  const auto loot = crate->Add<Loot>();
  Network::Spawn(crate);
  test::RunFrames();
  player->Interactive(crate);
  EXPECT_EQ(loot->takenBy, Ref<Node>(player->node()));
  // Cleared so that the second check cannot pass on the result of the first call.
  loot->takenBy = nullptr;
  player->Raise(&CharacterSystem::CmdDirectObjectInteractive, crate->Get<NetIdentity>()->NetId());
  EXPECT_EQ(loot->takenBy, Ref<Node>(player->node()));
  // A node without a NetIdentity has no ID to send. Nothing is expected here but that the call
  // returns.
  player->Interactive(CreateNode("NotNetworked"));
}

TEST_F(Yard, ARespawnedPlayerAppearsWhereItsOwnerPutsItRatherThanWalkingThere) {
  const auto other = Spawn("them", 4);
  other->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  other->ReSpawn(-1);
  test::RunFrames(2);
  ASSERT_TRUE(other->IsAlive);
  const auto shown = [&] { return other->node().GetInChildren<Renderer>()->IsEnabled(); };
  EXPECT_FALSE(shown()) << "not where it fell";
  // The report is 30 m away and must be reached within a single frame, unlike the glide of a
  // living character. Until it comes the renderers stay off, so nobody sees the character standing
  // at its old place.
  other->Raise(&CharacterSystem::CmdUpdateTransform, Vec3(30, 0, 0), 0.0f);
  test::RunFrames();
  EXPECT_TRUE(test::IsNear(other->node().Position(), {30, 0, 0}, 0.05f));
  EXPECT_TRUE(shown());
}

TEST_F(Yard, ASeatedCharacterIsLeftWhereItsSeatPutsIt) {
  const auto other = Spawn("them", 4);
  const Ref<Node> seat = CreateNode("Seat", {5, 0.5f, 5});
  other->node().SetParent(seat, false);
  // The report names a place far from the seat, and half a second is ample for a glide toward it
  // to show.
  other->Raise(&CharacterSystem::CmdUpdateTransform, Vec3(20, 0, 0), 0.0f);
  test::Advance(0.5f);
  EXPECT_TRUE(test::IsNear(other->node().Position(), {5, 0.5f, 5}, 0.05f));
  EXPECT_EQ(other->MoveVelocity, kZero);
}

}  // namespace
}  // namespace online
