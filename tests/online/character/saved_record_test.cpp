/*
 * Checks who may store, fetch and clear a character's saved record. Records go in through commands
 * on the character or straight into PlayerSave, and are read back by the suffix built from user,
 * level, character key and name.
 */
#include "online/character/yard.h"
#include "online/framework/save/player_save.h"

namespace online {
namespace {

using namespace engine;

class SavedRecords : public Yard {
 protected:
  // This body runs after the member initialisers, so `player` is spawned before Corvo::playerSave
  // is set.
  SavedRecords() { Corvo::playerSave = CreateNode("Save")->Add<PlayerSave>(); }

  static PlayerSaveData Record(const std::string& uid, const std::string& key) {
    return {.UID = uid, .ItemData = "CV3,", .PlayerName = "Ann", .CharacterKey = key};
  }
  static std::string Items(const std::string& uid, const std::string& key) {
    return Corvo::playerSave->ReadData(PlayerSave::Suffix(uid, "Yard", key, "Ann")).ItemData;
  }

  Ref<HumanCharacter> player = [] {
    const auto made = Spawn("me", 1);
    made->UserName = "Ann";
    made->CharacterKey = "K1";
    return made;
  }();
};

TEST_F(SavedRecords, ACharacterStoresOnlyItsOwnPlayersRecord) {
  // One record names another user, the other a second character of the same user. Each is looked
  // up under its own forged key, where it would have landed.
  for (const PlayerSaveData& forged : {Record("them", "K1"), Record("me", "K2")}) {
    player->Raise(&CharacterSystem::CmdSaveCharacterData, PlayerSave::PlayerSaveDataText(forged));
    EXPECT_EQ(Items(forged.UID, forged.CharacterKey), "");
  }
  player->Raise(&CharacterSystem::CmdSaveCharacterData,
                PlayerSave::PlayerSaveDataText(Record("me", "K1")));
  EXPECT_EQ(Items("me", "K1"), "CV3,");
}

TEST_F(SavedRecords, ARecordWithAPositionThatIsNoNumberIsRefused) {
  PlayerSaveData record = Record("me", "K1");
  // Common number parsers accept "nan", so parsing without an error is not enough to let a
  // position through.
  record.Position = "nan,0,0";
  player->Raise(&CharacterSystem::CmdSaveCharacterData, PlayerSave::PlayerSaveDataText(record));
  EXPECT_EQ(Items("me", "K1"), "");
}

TEST_F(SavedRecords, ThePlayerGetsItsOwnRecordBackWhateverKeyItNames) {
  PlayerSaveData mine = Record("me", "K1");
  mine.Position = "7,0,2";
  mine.Health = 50;
  Corvo::playerSave->WriteData(mine);
  PlayerSaveData theirs = Record("them", "K1");
  theirs.Position = "-9,0,-9";
  Corvo::playerSave->WriteData(theirs);
  // The request names the other user's record. Ending at (7, 0, 2) and not at (-9, 0, -9) shows
  // that the answer follows the character's owner, not the key sent.
  player->Raise(&CharacterSystem::CmdGetSaveData, PlayerSave::Suffix("them", "Yard", "K1", "Ann"));
  test::RunFrames(2);
  EXPECT_TRUE(test::IsNear(player->node().Position(), {7, 0, 2}, 0.1f));
  EXPECT_EQ(player->HP, 50);
}

TEST_F(SavedRecords, ACharacterSavedOnTheHostComesBackFromThisDevice) {
  game->UserName = "Ann";
  player->node().SetPosition({4, 0, 4});
  player->SaveCharacterData(true);
  // Moved away first, so that only the loaded record can bring it back to (4, 0, 4).
  player->node().SetPosition(kZero);
  player->LoadCharacterData(false);
  EXPECT_TRUE(test::IsNear(player->node().Position(), {4, 0, 4}, 0.1f));
}

TEST_F(SavedRecords, DeathClearsTheRecordWhereItIsKept) {
  Corvo::playerSave->WriteData(Record("me", "K1"));
  player->ApplyDamage(200, kForward, 7, 0);
  test::RunFrames(2);
  EXPECT_EQ(Items("me", "K1"), "");
}

}  // namespace
}  // namespace online
