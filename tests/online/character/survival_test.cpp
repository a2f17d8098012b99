#include "online/character/yard.h"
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

  static Ref<CharacterLiving> SpawnEater(const std::string& userID, int netID) {
    const Ref<Node> node = Instantiate(LoadTemplate("Eater"), kZero, Quat());
    const Ref<HumanCharacter> character = node->Get<HumanCharacter>();
    character->UserID = userID;
    character->NetID = netID;
    Network::Spawn(node, userID == "me" ? Network::Connections().front() : nullptr);
    test::RunFrames(2);
    return node->Get<CharacterLiving>();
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
  test::Advance(9.7f);
  EXPECT_EQ(living->Water, 99);
  test::Advance(0.4f);
  EXPECT_EQ(living->Water, 98);
  EXPECT_EQ(living->Hungry, 99);
  test::Advance(5);
  EXPECT_EQ(living->Hungry, 98);
  living->Hungry = std::uint8_t{0};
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
  EXPECT_EQ(character->HP, before - 9);

  character->HP = std::uint8_t{4};
  test::Advance(2.05f);
  EXPECT_EQ(character->HP, 0);
  EXPECT_FALSE(character->IsAlive);
  EXPECT_EQ(character->LastHitByID, 4);
  test::Advance(2);
  EXPECT_EQ(character->HP, 0) << "the dead lose nothing more";
}

TEST_F(Survival, StarvingDoesNotHurtAPlayerBeforeTheBattleStarts) {
  const auto living = SpawnEater("them", 4);
  game->IsBattleStart = false;
  living->Hungry = std::uint8_t{0};
  living->Water = std::uint8_t{0};
  test::Advance(3.05f);
  EXPECT_EQ(living->character->HP, 100);
}

TEST_F(Survival, EatingDrinkingAndHealingStopAtTheirMaximaAndNeverRaiseTheDead) {
  const auto living = SpawnEater("me", 1);
  const auto character = living->character;
  living->Hungry = std::uint8_t{90};
  living->Water = std::uint8_t{50};
  character->HP = std::uint8_t{90};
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
  const Ref<Node> meal = living->node().AddChild("Meal");
  const Ref<ApplyMeal> apply = meal->Add<ApplyMeal>();
  apply->FoodPlus = 25;
  apply->DrinkPlus = 5;
  test::RunFrames(3);
  EXPECT_EQ(living->Hungry, 65);
  EXPECT_EQ(living->Water, 45);
  EXPECT_FALSE(meal);
}

TEST_F(Survival, ASavedRecordKeepsFoodAndWater) {
  const auto living = SpawnEater("me", 1);
  living->Hungry = std::uint8_t{42};
  living->Water = std::uint8_t{17};
  const Ref<PlayerSave> save = CreateNode("Save")->Add<PlayerSave>();
  Corvo::playerSave = save;
  const PlayerSaveData record =
      PlayerSave::GetSaveDataFromText(save->GetPlayerSaveToText(living->character));
  EXPECT_EQ(record.Food, 42);
  EXPECT_EQ(record.Water, 17);
  living->Hungry = std::uint8_t{100};
  save->ApplyPlayerData(record, living->character);
  EXPECT_EQ(living->Hungry, 42);
  EXPECT_EQ(living->Water, 17);
  save->ApplyPlayerData(PlayerSaveData{}, living->character);
  EXPECT_EQ(living->Hungry, 100) << "a cleared record starts full";
  EXPECT_EQ(living->Water, 100);
  Corvo::playerSave = nullptr;
}

TEST_F(Survival, TheOwnersPitchReachesTheOthersWhoTurnTheUpperBodyTowardIt) {
  const auto mine = SpawnEater("me", 1)->node().Get<CharacterAnimation>();
  const auto theirs = SpawnEater("them", 4)->node().Get<CharacterAnimation>();
  mine->character->MovementPreset[0].UpperChestOffset = 0;
  mine->headCamera->SetLocalRotation(Euler(30, 0, 0));
  test::Advance(2.5f);
  EXPECT_NEAR(mine->cameraRotationSync, 30, 0.01f);
  EXPECT_EQ(mine->UpperBodyRotation, Quat()) << "the owner's own body is not turned";

  theirs->cameraRotationSync = 40;
  test::Advance(1);
  EXPECT_NEAR(Angle(theirs->UpperBodyRotation, Euler(0, 0, -40)), 0, 0.5f);
}

}  // namespace
}  // namespace online
