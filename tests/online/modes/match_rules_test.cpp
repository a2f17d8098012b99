/*
 * Plays short matches with networked riders, a shrinking zone and a plane, and checks the count of
 * the living, ranks, damage, seats, jumps and the kill feed. The fixture registers the templates,
 * and its helpers make and spawn objects from them. Where ranks or the zone are tested, riders are
 * spawned before StartRules, because the countdown is zero and the battle begins within its few
 * frames. The tests of the plane and the parachute run without any rules. Frames pass at 60 a
 * second, which is how frame counts below turn into seconds.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "online/character/yard.h"
#include "online/framework/control/player_input_controller.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/score/gui_kill_badge_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/vehicles/airplane.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/character_sky_driving.h"
#include "online/framework/vehicles/seat.h"
#include "online/modes/battle_royale_game_play.h"

namespace online {
namespace {

using namespace engine;

// Shared by the plane and its test, which brings kSeats + 1 riders so that exactly one finds no
// seat.
constexpr int kSeats = 3;

/// A fighter who can ride and come down by parachute.
void BuildRider(Ref<Node> root) {
  BuildFighter(root);
  // The rules count the living by this tag; a rider without it would have no part in PlayersAlive
  // or in the ranking.
  root->SetTag("Player");
  root->Add<CharacterDriver>();
  const Ref<CharacterSkyDriving> diving = root->Add<CharacterSkyDriving>();
  diving->Parachute = root->AddChild("Parachute");
}

/// A still plane high above the yard with three seats.
void BuildPlane(Ref<Node> root) {
  root->Add<NetIdentity>();
  for (int i = 0; i < kSeats; ++i) root->AddChild("Seat", {i * 1.0f, 0, 0})->Add<Seat>();
  const Ref<Airplane> plane = root->Add<Airplane>();
  plane->NeedParachute = true;
  // A plane without speed stays where it was spawned. The eject test sets a speed of its own on
  // the instance.
  plane->Speed = 0;
}

/// Rules of a battle that starts at once, on a zone of two steps and no plane.
void BuildRules(Ref<Node> root) {
  root->Add<NetIdentity>();
  root->Add<PlayersManager>();
  root->Add<ScoreManager>();
  const Ref<BattleRoyaleGamePlay> rules = root->Add<BattleRoyaleGamePlay>();
  rules->CountdownToPlane = 0;
  rules->SafeArea = LoadTemplate("Ring");
  rules->DeadArea = LoadTemplate("Ring");
  // A step waits for Time, then shrinks to Radius during EscapeTime. The first is over at 2 + 1 =
  // 3 s; the second starts to shrink at 3 + 100 = 103 s and has closed at 113 s. A ring's scale is
  // its diameter, so a radius of 20 shows as 40.
  rules->DeadAreas = {{.Time = 2, .EscapeTime = 1, .Radius = 20, .Damage = 50},
                      {.Time = 100, .EscapeTime = 10, .Radius = 10, .Damage = 5}};
}

/// Something in reach that counts the hands that reach for it.
class Reached : public engine::Component {
 public:
  int times = 0;

  // The table ties the message's name to the method. Without this entry a reach for the node would
  // not be counted.
  void ListMessages(engine::MessageTable& table) const override {
    table.Add("Pickup", &Reached::Pickup);
  }
  void Pickup(engine::Ref<engine::Node>) { ++times; }
};

// Keeps no state of its own: the helpers are static, and a test holds on to whatever they return.
class Rules : public Yard {
 protected:
  Rules() {
    RegisterTemplate("Rider", BuildRider);
    RegisterTemplate("Plane", BuildPlane);
    RegisterTemplate("Rules", BuildRules);
    // BuildRules asks for "Ring", so it has to be registered before the first StartRules. The
    // tests never spawn it themselves, and it is not among the spawnables below.
    RegisterTemplate("Ring", [](Ref<Node> root) { root->SetLocalScale({1, 4, 1}); });
    for (const char* name : {"Rider", "Plane", "Rules"}) Network::RegisterSpawnable(name);
  }

  // Returns the component of the spawned instance once the battle has begun. Riders who exist by
  // then are in the first count; later ones are added as they come.
  static Ref<BattleRoyaleGamePlay> StartRules() {
    const Ref<Node> node = Instantiate(LoadTemplate("Rules"), kZero, Quat());
    Network::Spawn(node);
    test::RunFrames(3);
    return node->Get<BattleRoyaleGamePlay>();
  }

  // The plane lists its passengers by userID, while damage and the registry know a character by
  // netID.
  static Ref<HumanCharacter> Rider(const std::string& userID, int netID, Vec3 at = kZero) {
    return SpawnFrom("Rider", userID, netID, at);
  }

  // At 300 up, a rider who jumps is still in the air when a test goes on to the parachute.
  static Ref<Airplane> Plane() {
    const Ref<Node> node = Instantiate(LoadTemplate("Plane"), {0, 300, 0}, Quat());
    Network::Spawn(node);
    test::RunFrames(2);
    return node->Get<Airplane>();
  }

  // Takes the seat that is open at the moment of the call, so calls in a row fill the plane in
  // turn. With none open, GetInTheVehicle still gets the answer of FindOpenSeatID and must seat
  // nobody. No frames run here; the caller lets them pass.
  static void Seat(const Ref<Airplane>& plane, const Ref<HumanCharacter>& rider) {
    const Ref<CharacterDriver> driver = rider->node().Get<CharacterDriver>();
    plane->GetInTheVehicle(driver, plane->FindOpenSeatID());
  }

  // 255 is beyond the 100 health of a fresh rider, so one hit is enough. A killer of -1 stands for
  // nobody, and the frames let the death reach the rules.
  static void Kill(const Ref<HumanCharacter>& character, int killer = -1) {
    character->ApplyDamage(255, kUp, killer, 0);
    test::RunFrames(3);
  }
};

TEST_F(Rules, AVictimRanksBehindThoseStillAliveAndTheLastOneWins) {
  const Ref<HumanCharacter> me = Rider("me", 1);
  const Ref<HumanCharacter> other = Rider("other", 2, {3, 0, 0});
  const Ref<HumanCharacter> third = Rider("third", 3, {-3, 0, 0});
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  ASSERT_TRUE(rules->IsBattleStart);
  EXPECT_EQ(rules->PlayersAlive, 3);
  Kill(third);
  EXPECT_EQ(rules->PlayersAlive, 2);
  EXPECT_FALSE(rules->IsBattleEnded);
  // This leaves one of three alive, which ends the battle at once and gives that one rank 1. The
  // later death of the winner must not overwrite it.
  Kill(other);
  EXPECT_TRUE(rules->IsBattleEnded);
  EXPECT_EQ(rules->EndgameRanked, 1) << "the last one alive won, once";
  Kill(me);
  EXPECT_EQ(rules->EndgameRanked, 1) << "a death after the end ranks nobody again";
}

// Two riders stay alive throughout, so the count never drops to one, which would end the battle in
// the middle of the test.
TEST_F(Rules, TheLivingAreCountedAsPlayersComeSwitchOffAndGo) {
  Rider("me", 1);
  Rider("other", 2, {3, 0, 0});
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  EXPECT_EQ(rules->PlayersAlive, 2);
  const Ref<HumanCharacter> late = Rider("late", 3, {-3, 0, 0});
  test::RunFrames();
  EXPECT_EQ(rules->PlayersAlive, 3) << "one who came after the start";
  late->node().SetActive(false);
  test::RunFrames();
  EXPECT_EQ(rules->PlayersAlive, 2) << "switched off";
  late->node().SetActive(true);
  test::RunFrames();
  EXPECT_EQ(rules->PlayersAlive, 3) << "switched on again";
  late->node().Destroy();
  test::RunFrames(2);
  EXPECT_EQ(rules->PlayersAlive, 2) << "gone";
  EXPECT_FALSE(rules->IsBattleEnded);
}

TEST_F(Rules, AKilledPlayerIsRankedByACountThatNoLongerHoldsThem) {
  const Ref<HumanCharacter> me = Rider("me", 1);
  Rider("other", 2, {3, 0, 0});
  Rider("third", 3, {-3, 0, 0});
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  me->ApplyDamage(255, kUp, -1, 0);
  test::RunFrames(3);
  // The rank is the number still alive plus one: 2 + 1 = 3. Had the victim still been counted, it
  // would be 4.
  EXPECT_EQ(rules->EndgameRanked, 3) << "two are left, so the victim came third";
}

TEST_F(Rules, TheFirstStepShowsNoRingAndLaterOnlyThoseOutsideTakeTheStepsDamageEachSecond) {
  const Ref<HumanCharacter> inside = Rider("me", 1, {5, 0, 0});
  const Ref<HumanCharacter> outside = Rider("other", 2, {30, 0, 0});
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  // One second on, the first step is still in its wait of two. The ring exists but is switched
  // off, and the rider at 30, beyond its radius of 20, is not hurt.
  test::RunFrames(60);
  ASSERT_TRUE(rules->lastDeadArea);
  EXPECT_FALSE(rules->lastDeadArea->IsActive());
  EXPECT_EQ(outside->HP, 100) << "the first step's damage never applies";

  // With the frames before, this makes 213, or 3.55 s, just past the 3 s of the first step. The
  // second step is now waiting, with the ring still at a radius of 20.
  test::RunFrames(150);  // Past the first step's wait and shrink.
  ASSERT_EQ(rules->currentArea, 1);
  EXPECT_TRUE(rules->lastDeadArea->IsActive());
  EXPECT_FLOAT_EQ(rules->lastDeadArea->LocalScale().x, 40);
  const int before = outside->HP;
  test::RunFrames(180);
  // 180 frames are 3 s, and 3 * 5 = 15. The first step's 50 a second would have killed the rider.
  EXPECT_EQ(before - outside->HP, 15) << "5 a second for three seconds";
  EXPECT_EQ(inside->HP, 100);
}

TEST_F(Rules, TheZoneWarnsThroughItsLastMinuteAndItsLastRingHoldsAndGoesOnHurting) {
  // 15 lies inside the ring of 20 and outside that of 10, so only the second shrink exposes the
  // rider. Even from its start at 103 s to the end of the test at 122 s, 5 a second takes at most
  // 95 of 100 health, so there is health left to measure.
  const Ref<HumanCharacter> rider = Rider("me", 1, {15, 0, 0});
  const Ref<Node> line = CreateNode("Broadcast");
  std::vector<std::string> warnings;
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  rules->BroadcastText = line->Add<Text>();
  float timeToShrink = -1;
  // The second step waits 100 s and shrinks from 20 m to 10 m over 10 s; the rider stands at 15 m.
  while (Time::Now() < 118) {
    test::RunFrames();
    const std::string& shown = rules->BroadcastText->text;
    // A warning stays up for many frames, so a text is stored only when it differs from the last
    // one, and blanks are passed over.
    if (!shown.empty() && (warnings.empty() || warnings.back() != shown)) warnings.push_back(shown);
    // Taken once, in the first frame after 50 s: the shrink starts at 103 s, which leaves the 53
    // checked below.
    if (timeToShrink < 0 && Time::Now() > 50) timeToShrink = rules->GetTimeToNextArea();
  }
  // The text says that the safe zone starts to shrink in that many seconds. The comparison is
  // exact, so new wording in the rules has to be repeated here.
  const auto warning = [](int seconds) { return fmt::format("安全区在 {} 秒后开始缩小", seconds); };
  EXPECT_EQ(warnings, (std::vector<std::string>{warning(60), warning(50), warning(40), warning(30),
                                                warning(20), warning(10)}))
      << "every ten seconds of the last minute, the seconds rounded up";
  EXPECT_NEAR(timeToShrink, 53, 0.5f);
  EXPECT_EQ(rules->GetTimeToNextArea(), 0) << "shrinking, and then held";

  ASSERT_EQ(rules->currentArea, 1);
  EXPECT_FLOAT_EQ(rules->lastDeadArea->LocalScale().x, 20) << "the last ring has closed";
  const int before = rider->HP;
  test::Advance(4);
  EXPECT_FLOAT_EQ(rules->lastDeadArea->LocalScale().x, 20) << "and holds";
  // 4 s at 5 a second make 20. The tolerance is one hit, as the window may catch one more or one
  // fewer.
  EXPECT_NEAR(before - rider->HP, 20, 5) << "still 5 a second outside it";
}

TEST_F(Rules, APlaneSeatsAsManyAsItHasSeatsAndTellsTheClientsWho) {
  const Ref<Airplane> plane = Plane();
  List<Ref<HumanCharacter>> riders;
  for (int i = 0; i < kSeats + 1; ++i) riders.push_back(Rider("r" + std::to_string(i), i + 1));
  for (const Ref<HumanCharacter>& rider : riders) Seat(plane, rider);
  test::RunFrames(2);
  // User IDs stand in the order of the seats, each followed by a comma. An emptied seat reads
  // "none" instead of vanishing, so those behind it keep their places.
  EXPECT_EQ(*plane->SeatsData, "r0,r1,r2,");
  // A seated rider hangs under another node and one on foot has no parent, so Parent() tells here
  // who is aboard.
  for (int i = 0; i < kSeats; ++i) EXPECT_TRUE(riders[i]->node().Parent());
  EXPECT_FALSE(riders[kSeats]->node().Parent()) << "no seat was left for the fourth";

  Kill(riders[1]);
  EXPECT_EQ(*plane->SeatsData, "r0,none,r2,") << "a dead rider's seat is free";
  EXPECT_FALSE(riders[1]->node().Parent());
}

TEST_F(Rules, TheOutActionJumpsFromThePlaneThenOpensTheParachute) {
  const Ref<Airplane> plane = Plane();
  const Ref<HumanCharacter> me = Rider("me", 1);
  Seat(plane, me);
  test::RunFrames(2);
  const Ref<CharacterSkyDriving> diving = me->node().Get<CharacterSkyDriving>();
  const Ref<FPSController> control = me->node().Get<FPSController>();
  // The same action has two meanings: aboard, it leaves the plane and starts the fall; during the
  // fall, it opens the parachute. The first call must not do both.
  control->OutVehicle();
  test::RunFrames(2);
  EXPECT_FALSE(me->node().Parent());
  EXPECT_TRUE(diving->isJumpped);
  EXPECT_FALSE(diving->Released);
  control->OutVehicle();
  test::RunFrames(2);
  EXPECT_TRUE(diving->Released);
  EXPECT_TRUE(diving->Parachute->IsActiveSelf());
}

TEST_F(Rules, APressOfTheOutKeyDoesOneThingAtATime) {
  const Ref<Airplane> plane = Plane();
  const Ref<HumanCharacter> me = Rider("me", 1);
  Seat(plane, me);
  test::RunFrames(2);
  const Ref<PlayerManager> players = CreateNode("Players")->Add<PlayerManager>();
  players->PlayingCharacter = me;
  Corvo::playerManager = players;
  CreateNode("Keys")->Add<PlayerInputController>();
  // A box within reach of the look, and the plane itself, which seats whoever reaches for it.
  RegisterTemplate("Box", [](Ref<Node> root) {
    root->Add<BoxCollider>(Vec3(1));
    root->Add<NetIdentity>();
    root->Add<Reached>();
  });
  Network::RegisterSpawnable("Box");
  // The box stands in front of the rider in the seat, so a press that also reached for things
  // would show up in times.
  const Ref<Node> box =
      Instantiate(LoadTemplate("Box"), me->node().Position() + Vec3(0, 1.5f, 1.5f), Quat());
  Network::Spawn(box);
  const Ref<Reached> reached = box->Get<Reached>();
  const Ref<CharacterSkyDriving> diving = me->node().Get<CharacterSkyDriving>();
  // Both changes of the key come before a frame runs, so this is a tap shorter than a frame, and
  // it must still be noticed exactly once.
  const auto press = [] {
    InputFeed::SetKey(Key::kF, true);
    InputFeed::SetKey(Key::kF, false);
    test::RunFrames(3);
  };

  press();
  EXPECT_TRUE(diving->isJumpped) << "out of the plane";
  EXPECT_FALSE(me->node().Parent()) << "and not seated again";
  EXPECT_FALSE(diving->Released);
  EXPECT_EQ(reached->times, 0) << "the jump alone";
  press();
  EXPECT_TRUE(diving->Released);
  EXPECT_EQ(reached->times, 0) << "the parachute alone";

  // The landing is set by hand. The rider has been falling since the jump, so the box has to be
  // put before them again.
  diving->isGrounded = true;
  box->SetPosition(me->node().Position() + me->node().Forward() * 1.2f + Vec3(0, 1.5f, 0));
  press();
  EXPECT_EQ(reached->times, 1) << "on the ground the same key reaches";
  // The pointer is static and would otherwise outlast the manager made for this test.
  Corvo::playerManager = nullptr;
}

TEST_F(Rules, AnOpenCanopyLiftsNoMoreOnceItsOwnerStandsOnTheGround) {
  const Ref<HumanCharacter> me = Rider("me", 1);
  test::Advance(0.5f);
  ASSERT_TRUE(me->Motor->grounded);
  const Ref<CharacterSkyDriving> diving = me->node().Get<CharacterSkyDriving>();
  // Sets by hand the moment between touchdown and the server's word of it: the rider stands on the
  // ground, yet is still marked as jumped with the canopy open and pushing up.
  diving->UpForce = 48;
  diving->isJumpped = true;
  diving->Released = true;
  diving->timeTmp = engine::Time::Now();  // The server has not yet seen it land.
  test::Advance(1.5f);
  EXPECT_LT(me->node().Position().y, 0.2f) << "it would bounce up while the landing is unheard";
}

TEST_F(Rules, LeavingAVehicleWithoutParachutesStartsNoFall) {
  const Ref<Airplane> plane = Plane();
  // This flag decides whether leaving the vehicle counts as a jump. The rider below gets out, but
  // isJumpped stays false.
  plane->NeedParachute = false;
  const Ref<HumanCharacter> me = Rider("me", 1);
  Seat(plane, me);
  test::RunFrames(2);
  me->node().Get<CharacterDriver>()->OutVehicle();
  test::RunFrames(2);
  EXPECT_FALSE(me->node().Parent());
  EXPECT_FALSE(me->node().Get<CharacterSkyDriving>()->isJumpped);
}

TEST_F(Rules, ATroopPlaneThrowsEverybodyOutPastItsEjectDistance) {
  const Ref<Airplane> plane = Plane();
  plane->Speed = 100;
  plane->EjectDistance = 50;
  const Ref<HumanCharacter> me = Rider("me", 1);
  Seat(plane, me);
  // One second at a speed of 100 covers about 100, twice the eject distance, and nobody has asked
  // to get out.
  test::RunFrames(60);
  EXPECT_TRUE(plane->ejected);
  EXPECT_FALSE(me->node().Parent());
  EXPECT_TRUE(me->node().Get<CharacterSkyDriving>()->isJumpped);
}

TEST_F(Rules, AKillScoresInTheRegistryAndTheFeedNamesBothWithABotForNobody) {
  RegisterTemplate("Badge", [](Ref<Node> root) {
    root->Add<Widget>()->SetSizeDelta({300, 30});
    root->Add<GUIKillBadge>()->KillText = root->Add<Text>();
  });
  const Ref<GUIKillBadgeManager> feed = CreateNode("Feed")->Add<GUIKillBadgeManager>();
  feed->killBadge = LoadTemplate("Badge");
  const Ref<HumanCharacter> me = Rider("me", 1);
  const Ref<HumanCharacter> other = Rider("other", 2, {3, 0, 0});
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  // The names are entered under the riders' net IDs, which is how the feed can write "Annika" for
  // a killer known only as 1.
  rules->playersManager->UpdatePlayerInfo(1, 0, 0, "Annika", "", "", true);
  rules->playersManager->UpdatePlayerInfo(2, 0, 0, "Boris", "", "", true);

  Kill(other, 1);
  // The kill before left one rider alive and so ended the battle, yet this death is still entered
  // and reported.
  Kill(me);
  EXPECT_EQ(rules->playersManager->GetPlayerData(1).Score, 1);
  EXPECT_EQ(rules->playersManager->GetPlayerData(1).Dead, 1);
  EXPECT_EQ(rules->playersManager->GetPlayerData(2).Dead, 1);
  ASSERT_EQ(feed->badgeList.Count(), 2);
  EXPECT_EQ(feed->badgeList[0]->KillText->text, "Annika(1) <color='#F0C200FF'>Kill</color> Boris");
  EXPECT_EQ(feed->badgeList[1]->KillText->text, "Bot(0) <color='#F0C200FF'>Kill</color> Annika");

  // 2 + 3 = 5 badges, of which four are kept. The line about Boris goes, and the bot's moves up to
  // index 0.
  for (int i = 0; i < 3; ++i) feed->PushText("more");
  test::RunFrames();
  EXPECT_EQ(feed->badgeList.Count(), 4) << "a fifth badge pushes the oldest out";
  EXPECT_EQ(feed->badgeList[0]->KillText->text.substr(0, 3), "Bot");
}

TEST_F(Rules, TheLastMatchsCharacterIdLeavesNoNamelessRowInTheNextMatchsRegistry) {
  game->PlayerNetID = 9;  // The character this device played in the match before.
  const Ref<BattleRoyaleGamePlay> rules = StartRules();
  rules->playersManager->UpdatePlayerInfo(1, 0, 0, "Annika", "", "", true);
  test::RunFrames(2);
  rules->playersManager->UpdatePlayerInfo(2, 0, 0, "Boris", "", "", true);
  // Bars divide the columns, and a comma follows each player's entry. The IDs come first and the
  // names fifth, so a row left over for 9 would show as a third ID with an empty name.
  EXPECT_EQ(*rules->playersManager->PlayersData, "1,2,|,,|0,0,|0,0,|Annika,Boris,|,");
}

}  // namespace
}  // namespace online
