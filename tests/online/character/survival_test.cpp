/*
 * Covers hunger, thirst and aim pitch, and how levels are restored from a saved record, first in
 * one process and then between a host and a joiner. CharacterLiving holds food and water and
 * reaches the hit points through its `character`; PlayerSave turns all three into a record and
 * back. Timed tests advance slightly past a tick, so that rounding of frame times cannot decide
 * the result.
 */
#include "engine/net/peers.h"
#include "online/character/yard.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/save/player_save.h"
#include "online/framework/survival/character_animation.h"
#include "online/framework/survival/character_living.h"

namespace online {
namespace {

using namespace engine;

/// Fighters that get hungry and thirsty and show their aim pitch.
class Survival : public Yard {
 protected:
  Survival() {
    RegisterTemplate("Eater", [](Ref<Node> root) {
      BuildFighter(root);
      root->SetTag("Player");
      root->Add<CharacterLiving>();
      root->Add<CharacterAnimation>();
    });
    Network::RegisterSpawnable("Eater");
  }

  // Returns the living component, from which tests get to the rest through `character` or
  // `node()`.
  static Ref<CharacterLiving> SpawnEater(const std::string& userID, int netID) {
    return SpawnCharacter("Eater", userID, netID)->Get<CharacterLiving>();
  }
};

TEST_F(Survival, WaterAndFoodRunDownAtTheirOwnPaceAndStopAtNothing) {
  const auto living = SpawnEater("them", 4);
  EXPECT_EQ(living->Hungry, 100);
  EXPECT_EQ(living->Water, 100);
  // Both clocks tick first a second after the start, then every 10 s and 15 s.
  test::Advance(1.05f);
  EXPECT_EQ(living->Water, 99);
  EXPECT_EQ(living->Hungry, 99);
  // Now at 10.75 s, just short of water's second tick at 11 s. The next step passes it, and the
  // one after that passes food's second tick at 16 s.
  test::Advance(9.7f);
  EXPECT_EQ(living->Water, 99);
  test::Advance(0.4f);
  EXPECT_EQ(living->Water, 98);
  EXPECT_EQ(living->Hungry, 99);
  test::Advance(5);
  EXPECT_EQ(living->Hungry, 98);
  living->Hungry = std::uint8_t{0};
  // Twenty seconds hold two water ticks, so the second one meets a level that is already 0. One
  // less than 0 in eight bits would be 255.
  living->Water = std::uint8_t{1};
  test::Advance(20);
  EXPECT_EQ(living->Hungry, 0) << "an empty stomach must not wrap round to full";
  EXPECT_EQ(living->Water, 0);
}

TEST_F(Survival, EmptyLevelsHurtTheLivingByThreeASecondAndCreditTheDeathToThemselves) {
  const auto living = SpawnEater("them", 4);
  const auto character = living->character;
  ASSERT_TRUE(character);
  living->Hungry = std::uint8_t{0};
  living->Water = std::uint8_t{0};
  const std::uint8_t before = character->HP;
  test::Advance(3.05f);
  // Three ticks of 3 points, with both levels empty.
  EXPECT_EQ(character->HP, before - 9);

  // The first tick leaves 1 and the second would take 3 from it, so the loss has to stop at 0 and
  // count as a death.
  character->HP = std::uint8_t{4};
  test::Advance(2.05f);
  EXPECT_EQ(character->HP, 0);
  EXPECT_FALSE(character->IsAlive);
  // 4 is the character's own ID, so nobody else gets the kill.
  EXPECT_EQ(character->LastHitByID, 4);
  test::Advance(2);
  EXPECT_EQ(character->HP, 0) << "the dead lose nothing more";
}

TEST_F(Survival, StarvingDoesNotHurtAPlayerBeforeTheBattleStarts) {
  const auto living = SpawnEater("them", 4);
  game->IsBattleStart = false;
  living->Hungry = std::uint8_t{0};
  living->Water = std::uint8_t{0};
  // The same time costs 9 points once the battle is on.
  test::Advance(3.05f);
  EXPECT_EQ(living->character->HP, 100);
}

TEST_F(Survival, EatingDrinkingAndHealingStopAtTheirMaximaAndNeverRaiseTheDead) {
  const auto living = SpawnEater("me", 1);
  const auto character = living->character;
  living->Hungry = std::uint8_t{90};
  living->Water = std::uint8_t{50};
  character->HP = std::uint8_t{90};
  // 90 + 30 and 90 + 20 both stop at 100, while 50 + 20 gives a plain 70, which shows that the
  // amount is added and not merely filled up.
  living->Eating(30);
  living->Drinking(20);
  living->Healing(20);
  test::RunFrames(2);
  EXPECT_EQ(living->Hungry, 100);
  EXPECT_EQ(living->Water, 70);
  EXPECT_EQ(character->HP, 100);

  character->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  living->Healing(50);
  test::RunFrames(2);
  EXPECT_EQ(character->HP, 0);
  EXPECT_FALSE(character->IsAlive);

  // Set low first, so that the refill by the Respawn message can be seen.
  living->Hungry = std::uint8_t{3};
  living->Water = std::uint8_t{5};
  character->node().Send("Respawn");
  EXPECT_EQ(living->Hungry, 100);
  EXPECT_EQ(living->Water, 100);
}

TEST_F(Survival, AMealFillsTheCharacterThatItIsGivenToAndIsGone) {
  const auto living = SpawnEater("me", 1);
  living->Hungry = std::uint8_t{40};
  living->Water = std::uint8_t{40};
  // The meal is a child of the character, and that is how it finds whom to feed. It adds 25 and 5
  // once and then destroys its own node, after which the reference tests false.
  const Ref<Node> meal = living->node().AddChild("Meal");
  const Ref<ApplyMeal> apply = meal->Add<ApplyMeal>();
  apply->FoodPlus = 25;
  apply->DrinkPlus = 5;
  test::RunFrames(3);
  EXPECT_EQ(living->Hungry, 65);
  EXPECT_EQ(living->Water, 45);
  EXPECT_FALSE(meal);
}

TEST_F(Survival, ARecordBringsAFreshLifeDownToItsLevelsOnceAndNeverRaisesThem) {
  const auto living = SpawnEater("me", 1);
  const auto character = living->character;
  const Ref<PlayerSave> save = CreateNode("Save")->Add<PlayerSave>();
  living->Hungry = std::uint8_t{42};
  living->Water = std::uint8_t{17};
  character->HP = std::uint8_t{50};
  // Goes through the text form and back, so writing and parsing are both covered.
  const PlayerSaveData record =
      PlayerSave::GetSaveDataFromText(save->GetPlayerSaveToText(character));
  EXPECT_EQ(record.Food, 42);
  EXPECT_EQ(record.Water, 17);
  EXPECT_EQ(record.Health, 50);

  const auto fresh = SpawnEater("me", 1);
  save->ApplyPlayerData(record, fresh->character);
  EXPECT_EQ(fresh->Hungry, 42);
  EXPECT_EQ(fresh->Water, 17);
  EXPECT_EQ(fresh->character->HP, 50);
  // These values are lower and would be taken if only the rule against raising levels held. They
  // are ignored because this life has had its record.
  save->ApplyPlayerData({.Food = 5, .Water = 5, .Health = 5}, fresh->character);
  EXPECT_EQ(fresh->Hungry, 42) << "once a life";
  EXPECT_EQ(fresh->character->HP, 50);

  fresh->character->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  // A respawn begins a new life, which may take one record again.
  fresh->character->ReSpawn(-1);
  test::RunFrames(2);
  ASSERT_TRUE(fresh->character->IsAlive);
  EXPECT_EQ(fresh->Hungry, 100);
  fresh->Hungry = std::uint8_t{30};
  // Each level takes the lower of the two values: food stays at 30 against 90, and water drops
  // from 100 to 60. Health of 0 becomes 1, since a record must not kill.
  save->ApplyPlayerData({.Food = 90, .Water = 60, .Health = 0}, fresh->character);
  EXPECT_EQ(fresh->Hungry, 30) << "a record never feeds";
  EXPECT_EQ(fresh->Water, 60);
  EXPECT_EQ(fresh->character->HP, 1) << "nor kills";
}

TEST_F(Survival, AClearedRecordLeavesAFreshLifeFull) {
  const auto living = SpawnEater("me", 1);
  const Ref<PlayerSave> save = CreateNode("Save")->Add<PlayerSave>();
  // A default record must not be read as levels to come down to, or a new character would start
  // out starving.
  save->ApplyPlayerData(PlayerSaveData{}, living->character);
  EXPECT_EQ(living->Hungry, 100);
  EXPECT_EQ(living->Water, 100);
  EXPECT_EQ(living->character->HP, 100);
}

/// A host and a joiner, each in a process of its own, with a hungry character each.
class LevelsOverTheNetwork : public TwoPeers {
 protected:
  LevelsOverTheNetwork()
      : TwoPeers("Eater", [] {
          RegisterTemplate("Eater", [](Ref<Node> root) {
            BuildFighter(root);
            root->Add<CharacterLiving>();
          });
        }) {}

  /// The hit points exactly; food and water may have lost a point or two to time since.
  static bool HasLevels(const Ref<HumanCharacter>& character, int health, int food, int water) {
    const Ref<CharacterLiving> living = character->node().Get<CharacterLiving>();
    // The range is open downward only: for 72 it takes 70 to 72. A level still at 100, as without
    // the record, fails.
    const auto near = [](int level, int wanted) { return level <= wanted && level >= wanted - 2; };
    return character->HP == health && near(living->Hungry, food) && near(living->Water, water);
  }
};

TEST_F(LevelsOverTheNetwork, AJoinersRecordIsPutBackByTheServerForEveryoneToSee) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(Join());
    const Ref<HumanCharacter> mine = Find(true);
    const Ref<PlayerSave> save = CreateNode("Save")->Add<PlayerSave>();
    save->ApplyPlayerData({.Food = 72, .Water = 40, .Health = 60}, mine);
    EXPECT_TRUE(Eventually([&] { return HasLevels(mine, 60, 72, 40); }));
    // Lower than the first in every value, so it would show at once if the server took it.
    save->ApplyPlayerData({.Food = 20, .Water = 20, .Health = 20}, mine);
    // Long enough for the server's answer, had it taken the second record.
    for (const float end = Time::Now() + 2; Time::Now() < end; usleep(2000)) test::RunFrames();
    EXPECT_TRUE(HasLevels(mine, 60, 72, 40)) << "the server took one record for this life";
  });
  ASSERT_TRUE(Host());
  const Ref<HumanCharacter> theirs = Find(false);
  EXPECT_TRUE(Eventually([&] { return HasLevels(theirs, 60, 72, 40); }));
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(LevelsOverTheNetwork, AJoinersRecordIsKeptAgainWithTheLevelsThatItBroughtBack) {
  OtherProcess joiner([&] {
    game->UserID = "player-1";
    game->UserName = "Ann";
    game->IsPlaying = true;
    const Ref<PlayerSave> save = CreateNode("Save")->Add<PlayerSave>();
    save->node().KeepAlive();
    Corvo::playerSave = save;
    const Ref<PlayerManager> players = CreateNode("Players")->Add<PlayerManager>();
    players->node().KeepAlive();
    Corvo::playerManager = players;
    const std::string suffix = PlayerSave::Suffix("player-1", "Yard", "", "Ann");
    // Written before the client starts, so that it is there when the character appears. User, name
    // and level must match the suffix above, or the reads would look elsewhere.
    save->WriteData({.UID = "player-1",
                     .PlayerName = "Ann",
                     .LevelName = "Yard",
                     .Food = 40,
                     .Water = 30,
                     .Health = 55});
    test::Advance(players->SaveInterval);  // A while after the start, as a player comes in.
    ASSERT_TRUE(network->StartClient());
    // Whatever is kept from the moment the record is taken up holds the levels it brought back,
    // not those of the fresh character before the server has answered.
    bool isKept = true;
    // Once false, `isKept` stays false, so a single bad save between two good ones is still
    // caught. Food and water are checked as upper bounds because time may lower them.
    const auto watch = [&] {
      const PlayerSaveData kept = save->ReadData(suffix);
      isKept = isKept && kept.Health == 55 && kept.Food <= 40 && kept.Water <= 30;
    };
    // The record is checked before the condition, so the frame in which the character appears is
    // covered as well.
    ASSERT_TRUE(Eventually([&] {
      watch();
      return players->PlayingCharacter != nullptr;
    }));
    // Longer than one save interval, so a regular save falls within the watch.
    for (const float end = Time::Now() + players->SaveInterval + 1; Time::Now() < end;
         usleep(2000)) {
      test::RunFrames();
      watch();
    }
    EXPECT_TRUE(isKept);
    const Ref<HumanCharacter> mine = Find(true);
    EXPECT_TRUE(HasLevels(mine, 55, 40, 30));
    const PlayerSaveData kept = save->ReadData(suffix);
    // The record written above had no position, so finding one proves that a later save replaced
    // it.
    EXPECT_FALSE(kept.Position.empty()) << "saved again since";
    EXPECT_GE(kept.Food, 38);
    EXPECT_GE(kept.Water, 28);
  });
  ASSERT_TRUE(Host());
  EXPECT_TRUE(Eventually([] { return HasLevels(Find(false), 55, 40, 30); }));
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(Survival, TheOwnersPitchReachesTheOthersWhoTurnTheUpperBodyTowardIt) {
  const auto mine = SpawnEater("me", 1)->node().Get<CharacterAnimation>();
  const auto theirs = SpawnEater("them", 4)->node().Get<CharacterAnimation>();
  // Removes the preset's own chest offset, so that it cannot mix with the pitch.
  mine->character->MovementPreset[0].UpperChestOffset = 0;
  mine->headCamera->SetLocalRotation(Euler(30, 0, 0));
  test::Advance(2.5f);
  EXPECT_NEAR(mine->cameraRotationSync, 30, 0.01f);
  EXPECT_EQ(mine->UpperBodyRotation, Quat()) << "the owner's own body is not turned";

  // Written straight into the synced field, as if the owner had sent it. A pitch of 40 turns the
  // upper body by -40 degrees about z, and the second that follows gives it time to get there.
  theirs->cameraRotationSync = 40;
  test::Advance(1);
  EXPECT_NEAR(Angle(theirs->UpperBodyRotation, Euler(0, 0, -40)), 0, 0.5f);
}

}  // namespace
}  // namespace online
