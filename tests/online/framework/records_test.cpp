/*
 * These tests drive the player registry, the spawn point choice and the character and player saves
 * through the text each of them keeps. Registry tests write lists on one PlayersManager and read
 * the resulting text on another, as a server and its client would. Save tests go through
 * PlayerSave and check both the returned records and the raw Preferences strings, so the stored
 * format itself is pinned. The last two tests join saves to other objects: the character creator,
 * which restores the selected character, and a fighter whose place and health are put back.
 */
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/character/yard.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/character_creator.h"
#include "support/frames.h"

namespace online {
namespace {

using engine::Preferences;
using engine::Ref;

// Each call makes a node of its own, so two registries in one test share no list and can meet only
// through the text passed between them.
Ref<PlayersManager> NewRegistry() { return engine::CreateNode("Rules")->Add<PlayersManager>(); }

TEST(Registry, ItsTextReadsBackAsTheSameLists) {
  const Ref<PlayersManager> server = NewRegistry();
  server->UpdatePlayerInfo(3, 0, 1, "Ann", "A", "key", true);
  server->UpdatePlayerInfo(7, 0, 0, "Bo", "B", "key", true);
  server->AddScore(3, 2, 0);
  // Sections end at a bar and entries at a comma: IDs, teams, scores, the third number of
  // UpdatePlayerInfo, names, then the list of distinct teams. Ann enters with score 0 and gains 2,
  // hence "2,0,"; her 1 and Bo's 0 give "1,0,".
  EXPECT_EQ(*server->PlayersData, "3,7,|A,B,|2,0,|1,0,|Ann,Bo,|A,B,");

  const Ref<PlayersManager> client = NewRegistry();
  client->OnDataChanged(server->PlayersData);
  ASSERT_EQ(client->PlayerList.Count(), 2);
  EXPECT_EQ(client->PlayerList[0].Name, "Ann");
  EXPECT_EQ(client->PlayerList[0].Score, 2);
  EXPECT_EQ(client->PlayerList[1].Team, "B");
  EXPECT_EQ(client->TeamsList, (engine::List<std::string>{"A", "B"}));
}

TEST(Registry, SeparatorsInNamesCannotShiftTheSections) {
  const Ref<PlayersManager> server = NewRegistry();
  // A comma would add an entry and a bar would add a section, shifting whatever follows. They are
  // replaced on entry, comma by dot and bar by slash, so "Ann,3|X" is stored as "Ann.3/X" and the
  // team as "Red/Blue".
  server->UpdatePlayerInfo(4, 0, 0, "Ann,3|X", "Red|Blue", "", true);
  const Ref<PlayersManager> client = NewRegistry();
  client->ReadData(server->PlayersData);
  ASSERT_EQ(client->PlayerList.Count(), 1);
  EXPECT_EQ(client->PlayerList[0].ID, 4);
  EXPECT_EQ(client->PlayerList[0].Name, "Ann.3/X");
  EXPECT_EQ(client->PlayerList[0].Team, "Red/Blue");
  EXPECT_EQ(PlayersManager::Clean(std::string(5000, 'x')).size(), PlayersManager::kLongestText);
  // The limit counts bytes, and each of these letters takes three in UTF-8. A cut at the bare
  // limit could leave part of a letter, so the text must end at the last whole one.
  EXPECT_EQ(
      PlayersManager::Clean("准备准备准备准备准备准备准备准备准备准备准备准备准备准备准备准备准备"),
      "准备准备准备准备准备准备准备准备准备准备准备准备准备准备准备准备")
      << "cut between letters";
}

TEST(Registry, ShortOrBrokenTextsAreReadSafely) {
  const Ref<PlayersManager> client = NewRegistry();
  struct Case {
    const char* text;
    int players;
  };
  // The first text has five sections instead of six and is refused whole, like the empty one. The
  // third has all six, so its three IDs make three players although other sections are short. The
  // last has an empty ID between 3 and 7, which is skipped, leaving two.
  for (const Case& each : {Case{"3,7,|A,B,|2,0,|1,0,|Ann,Bo,", 0}, Case{"", 0},
                           Case{"3,7,9,|A,|x,|,|Ann,|", 3}, Case{"3,,7,|A,B,C,|||||", 2}}) {
    client->ReadData(each.text);
    EXPECT_EQ(client->PlayerList.Count(), each.players) << each.text;
  }
  // Reading replaces the list, so this text is read again after the loop ended on another one. Its
  // score section holds "x", which reads as 0, and its name section has one entry for three
  // players.
  client->ReadData("3,7,9,|A,|x,|,|Ann,|");
  EXPECT_EQ(client->PlayerList[0].Score, 0) << "an unreadable number";
  EXPECT_EQ(client->PlayerList[2].Name, "") << "past the end of a short section";
}

TEST(Registry, AnUnknownPlayerReadsEmptyAndIsAddedWithoutARewrite) {
  const Ref<PlayersManager> registry = NewRegistry();
  // Asking for an ID that isn't listed has a side effect: an entry is added, while the caller gets
  // a blank record with ID 0. PlayersData stays as it was, so the lookup alone changes no text.
  const PlayerData unknown = registry->GetPlayerData(12);
  EXPECT_EQ(unknown.ID, 0);
  EXPECT_EQ(registry->PlayerList.Count(), 1);
  EXPECT_EQ(*registry->PlayersData, "");
}

TEST(SpawnPoints, AnIndexPicksOneAndAnythingElseAnyOrTheOrigin) {
  // This has to run before the loop below creates any spawner, since the origin is the answer only
  // while there are none.
  EXPECT_EQ(PlayerManager::FindASpawnPoint(-1), engine::kZero);
  for (const float x : {10.0f, 20.0f, 30.0f}) {
    engine::CreateNode("PlayerSpawner", {x, 0, 0})->Add<PlayerSpawner>();
  }
  EXPECT_EQ(PlayerManager::FindASpawnPoint(1).x, 20);
  // With three points the valid indices are 0 to 2. The values here lie below, just past and far
  // past that range, and which point comes back is left open, so any of the three x values passes.
  for (const int index : {-1, 3, 99}) {
    const float x = PlayerManager::FindASpawnPoint(index).x;
    EXPECT_TRUE(x == 10 || x == 20 || x == 30) << index;
  }
}

// The test framework builds a new fixture for each test, so each one starts with a PlayerSave node
// of its own.
class Saves : public testing::Test {
 protected:
  // The key is left empty because CreateCharacter makes it and hands it back in its result.
  static CharacterSaveData Named(std::string name, int preset) {
    return {.PlayerName = std::move(name), .CharacterKey = "", .CharacterIndex = preset};
  }

  Ref<PlayerSave> save = engine::CreateNode("Save")->Add<PlayerSave>();
};

TEST_F(Saves, CharactersAreListedMadeAndRemovedInOrder) {
  const CreateResult ann = save->CreateCharacter(Named("Ann", 2));
  const CreateResult bo = save->CreateCharacter(Named("Bo", 0));
  ASSERT_TRUE(ann.IsSuccess && bo.IsSuccess);
  EXPECT_NE(ann.CharacterKey, bo.CharacterKey);
  // Each key is appended with a comma before it, so the list starts with a comma and splitting it
  // gives an empty first part that loading must skip.
  EXPECT_EQ(Preferences::GetString("CHARACTERS"), "," + ann.CharacterKey + "," + bo.CharacterKey);
  EXPECT_EQ(save->LoadAllCharacters()[0].CharacterIndex, 2);

  // Removal takes a loaded record, which carries the generated key. Only that key leaves the list,
  // and the rest keep their order.
  save->RemoveCharacter(save->LoadAllCharacters()[0]);
  EXPECT_EQ(Preferences::GetString("CHARACTERS"), "," + bo.CharacterKey);
  ASSERT_EQ(save->LoadAllCharacters().Count(), 1);
  EXPECT_EQ(save->LoadAllCharacters()[0].PlayerName, "Bo");
}

TEST_F(Saves, EmptyPartsAndNamelessKeysAreSkipped) {
  // The text splits into an empty part, K1, another empty part, K2 and K3. K2 has no name stored
  // under CHARACTER_K2, so it is dropped too, and K3 moves up to place 1.
  Preferences::SetString("CHARACTERS", ",K1,,K2,K3");
  Preferences::SetString("CHARACTER_K1", "Ann");
  Preferences::SetString("CHARACTER_K3", "Cy");
  const engine::List<CharacterSaveData> loaded = save->LoadAllCharacters();
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded[1].CharacterKey, "K3");
}

TEST_F(Saves, NamesThatWouldBreakARecordAreRefused) {
  // Besides blank names, those holding a separator are refused: the caret parts the fields of a
  // record, the comma and the bar the entries within one. Unlike the registry, nothing is replaced
  // here; creation fails and stores nothing.
  for (const char* name : {"", "  ", "An^n", "A,b", "A|b"}) {
    EXPECT_FALSE(save->CreateCharacter(Named(name, 0)).IsSuccess) << '"' << name << '"';
  }
  EXPECT_TRUE(save->LoadAllCharacters().empty());
}

TEST_F(Saves, ARecordTravelsAsTextAndAShortOneReadsEmpty) {
  const PlayerSaveData record{.UID = "U1",
                              .ItemData = "CV1,|CV2,|,|,",
                              .EquipData = "CV3,",
                              .FPSItemIndex = 2,
                              .PlayerName = "Ann",
                              .CharacterKey = "K1",
                              .Position = "1.5,2,-3",
                              .LevelName = "OnlineArena",
                              .Food = 80,
                              .Water = 60,
                              .Health = 90};
  const std::string text = PlayerSave::PlayerSaveDataText(record);
  // The order is fixed: UID, name, items, equipment, item index, position, level, food, water,
  // health, key. It differs from the order of the struct's members, so a field added or moved must
  // change in the writer and the reader alike.
  EXPECT_EQ(text, "U1^Ann^CV1,|CV2,|,|,^CV3,^2^1.5,2,-3^OnlineArena^80^60^90^K1");
  const PlayerSaveData back = PlayerSave::GetSaveDataFromText(text);
  EXPECT_EQ(back.ItemData, record.ItemData);
  EXPECT_EQ(back.Health, 90);
  EXPECT_EQ(back.CharacterKey, "K1");

  // Eight fields instead of eleven. The index "x" is no number and reads 0; food 300 exceeds 255
  // and also reads 0 rather than wrapping to 44; the missing tail, key included, stays empty.
  const PlayerSaveData shortOne = PlayerSave::GetSaveDataFromText("U1^Ann^^^x^^^300");
  EXPECT_EQ(shortOne.FPSItemIndex, 0);
  EXPECT_EQ(shortOne.Food, 0) << "beyond a byte";
  EXPECT_EQ(shortOne.CharacterKey, "");
}

TEST_F(Saves, RecordsAreKeptPerPlayerAndRegisteredOnce) {
  save->SaveToLocal("U1^Ann^CV1,^^0^1,2,3^Arena^5^6^7^K1");
  // The storage name is built from the UID, the current scene, the character key and the name. The
  // scene comes from the engine here, not from the level field inside the record.
  const std::string suffix = PlayerSave::Suffix("U1", engine::CurrentSceneName(), "K1", "Ann");
  EXPECT_EQ(save->ReadData(suffix).Water, 6);
  EXPECT_EQ(save->GetDataFromLocal(suffix), "U1^Ann^CV1,^^0^1,2,3^Arena^5^6^7^K1");
  // The result tells whether the ID was new. The second call returns false and leaves PLAYERS with
  // a single "U1,".
  EXPECT_TRUE(save->PlayersRegister("U1"));
  EXPECT_FALSE(save->PlayersRegister("U1"));
  EXPECT_EQ(Preferences::GetString("PLAYERS"), "U1,");
  save->DeleteSave("U1", "K1", "Ann");
  // Reading a deleted record gives a default one, with empty texts and zero numbers, rather than
  // an error.
  EXPECT_EQ(save->ReadData(suffix).ItemData, "");
  EXPECT_EQ(save->ReadData(suffix).Health, 0);
}

TEST_F(Saves, TheChosenCharacterIsRememberedByItsPlaceInTheListNotByItsPreset) {
  Corvo::playerSave = save;
  // The save, the presets and the Corvo pointers are set before the creator exists, because it
  // picks a character from them once frames run.
  const Ref<CharacterManager> characters =
      engine::CreateNode("Characters")->Add<CharacterManager>();
  characters->CharacterPresets.resize(3);
  Corvo::characterManager = characters;
  for (const auto& [name, preset] : {std::pair{"Ann", 2}, std::pair{"Bo", 0}, std::pair{"Cy", 1}}) {
    save->CreateCharacter(Named(name, preset));
  }
  const Ref<CharacterCreatorCanvas> creator =
      engine::CreateNode("Creator")->Add<CharacterCreatorCanvas>();
  test::RunFrames();
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, "Ann");
  // Bo stands at place 1 but is of preset 0. The two numbers differ on purpose, so mixing them up
  // would select Ann or the wrong preset.
  creator->SelectCharacter(1);
  EXPECT_EQ(Preferences::GetInt("INDEX_CRE_CHAR"), 1);
  EXPECT_EQ(characters->CharacterIndex, 0);

  // A second creator has no memory of the first one's selection and can learn of Bo only from the
  // stored place.
  engine::CreateNode("CreatorAfterRestart")->Add<CharacterCreatorCanvas>();
  test::RunFrames();
  EXPECT_EQ(characters->SelectedCharacter.PlayerName, "Bo");
}

TEST_F(Saves, ACharacterIsSavedAndPutBackWhereItStoodAndAsHurtAsItWas) {
  const Ref<GameManager> game = engine::CreateNode("Game")->Add<GameManager>();
  game->UserID = "U1";
  game->UserName = "Ann";
  Corvo::gameManager = game;
  const Ref<engine::Node> fighter = engine::Instantiate(engine::Template("Fighter", BuildFighter),
                                                        engine::Vec3(4, 0, 9), engine::Quat());
  const Ref<CharacterSystem> character = fighter->Get<CharacterSystem>();
  character->CharacterKey = "K1";
  character->HP = 35;
  save->SavePlayer(character);
  // The empty fields are items, equipment and level. Position is written as x,y,z without spaces,
  // and the 35 before the key is the health.
  EXPECT_EQ(save->GetPlayerSaveToText(character), "U1^Ann^^^0^4,0,9^^0^0^35^K1");

  // The fighter is moved and healed first, so the checks below pass only if loading really
  // restores both values.
  character->PlaceAt({0, 0, 0});
  character->HP = 100;
  save->LoadPlayer(character);
  EXPECT_TRUE(test::IsNear(fighter->Position(), {4, 0, 9}));
  EXPECT_EQ(*character->HP, 35);

  // A record brings each life's levels back once; a fresh one takes the next.
  const Ref<engine::Node> another = engine::Instantiate(engine::Template("Fighter", BuildFighter),
                                                        engine::Vec3(2, 0, 2), engine::Quat());
  const Ref<CharacterSystem> fresh = another->Get<CharacterSystem>();
  // A position needs three numbers; "7,1" is ignored and the fighter stays at 2, 0, 2. Health 0
  // counts as no stored value, so the character keeps full health instead of arriving dead.
  save->ApplyPlayerData(PlayerSave::GetSaveDataFromText("U1^Ann^^^0^7,1^^0^0^0^K1"), fresh);
  EXPECT_TRUE(test::IsNear(another->Position(), {2, 0, 2})) << "a position of two numbers";
  EXPECT_EQ(*fresh->HP, fresh->HPmax) << "a cleared record";
  // Each coordinate is checked on its own: 3e38 and -2e9 are out of range and become 0, while the
  // 1 between them is kept.
  save->ApplyPlayerData(PlayerSave::GetSaveDataFromText("U1^Ann^^^0^3e38,1,-2e9^^0^0^0^K1"), fresh);
  EXPECT_TRUE(test::IsNear(another->Position(), {0, 1, 0})) << "coordinates beyond any peer's";
}

}  // namespace
}  // namespace online
