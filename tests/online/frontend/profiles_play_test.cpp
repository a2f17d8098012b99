/*
 * These tests play the front end as a user would, in child processes steered by text commands, and
 * check what a data folder keeps between runs. Commands tap widgets by node name, wait for a
 * widget or scene with a time limit, and read the visible texts back. The folder belongs to the
 * test and the process to FrontEndGame, so a restart is simply a second FrontEndGame on the same
 * folder. A game has to finish before its successor reads what it stored.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <stdexcept>

#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"

namespace online {
namespace {

using test::PlaytestProcess;

/// The front end in a process of its own, on a data folder that outlives it.
class FrontEndGame {
 public:
  explicit FrontEndGame(const std::filesystem::path& data)
      : game_(std::vector<std::string>{"--scene", "mainmenu", "--data", data.string()}) {}

  engine::Json Do(const std::string& command) { return game_.Do(command); }
  /// The first visible text of that node name, or "".
  std::string Text(const std::string& name) { return Texts(name).empty() ? "" : Texts(name)[0]; }
  std::vector<std::string> Texts(const std::string& name) {
    std::vector<std::string> found;
    // A node without a text still counts, as an empty string, so the result has one entry for each
    // visible node of that name.
    const engine::Json shown = Do("texts");  // The loop below reads inside it.
    for (const engine::Json& text : shown["texts"].Items()) {
      if (text["name"].AsString() == name) found.push_back(text["text"].AsString().value_or(""));
    }
    return found;
  }
  int Finish() { return game_.Finish(); }

 private:
  PlaytestProcess game_;
};

/// Passes the welcome page and makes the first character, which is made at once.
std::string CreateFirstCharacter(FrontEndGame& game) {
  // Opening the character page with no character saved makes one and returns to the home page, so
  // waiting for StartSinglePlayer is waiting for that character.
  game.Do("until widget EnterHomePage 20");
  game.Do("tap EnterHomePage");
  game.Do("tap ChangeCharacter");
  game.Do("until widget StartSinglePlayer 5");
  return game.Text("NameLabel");
}

TEST(Profiles, BoughtCharactersAndMapsAndTheChoicesStayAfterARestart) {
  engine::TemporaryFolder data;
  // A free port keeps this game clear of others running on the same machine.
  std::ofstream(data.Path() / "settings.json")
      << "{\"network\": {\"port\": " << engine::FreePort() << "}}";
  // A stored profile with coins earned in earlier matches.
  std::ofstream(data.Path() / "preferences.json")
      << R"({"FirstGame": 1, "PlayerInfo": "2000|2|0"})";
  {
    FrontEndGame game(data.Path());
    const std::string first = CreateFirstCharacter(game);
    EXPECT_TRUE(first.starts_with("Player_")) << first;

    game.Do("tap ChangeCharacter");
    game.Do("tap CharacterItem 2");
    game.Do("tap \"Button(UnLock)\"");
    // The purchase took 900 of the stored 2000 coins.
    EXPECT_EQ(game.Text("CoinLabel"), "1100");
    game.Do("tap NameInputField");
    // A drawn name is "Player_" and at most four digits, 11 characters in all, so 16 strokes empty
    // the field with some to spare.
    for (int i = 0; i < 16; ++i) {  // The drawn name.
      game.Do("key Backspace down");
      game.Do("key Backspace up");
    }
    game.Do("type Bramwell");
    game.Do("tap \"Button(Create)\"");
    game.Do("until widget StartSinglePlayer 5");
    EXPECT_EQ(game.Text("NameLabel"), first) << "a new character is not played at once";
    // Creating only stores the character. The page is opened again to select it, and the labels
    // change after that.
    game.Do("tap ChangeCharacter");
    game.Do("tap CharacterItem 2");
    game.Do("tap \"Button(Select)\"");
    game.Do("until widget StartSinglePlayer 5");
    EXPECT_EQ(game.Text("NameLabel"), "Bramwell");
    EXPECT_EQ(game.Text("TypeLabel"), "Bram");

    game.Do("tap SelectMap");
    game.Do("tap LevelItem 2");
    game.Do("tap \"Button(UnLock)\"");
    // The map cost 800, which leaves 300 of the 1100 coins. The restarted game must show the same
    // 300.
    EXPECT_EQ(game.Text("CoinLabel"), "300");
    game.Do("tap \"Button(Select)\"");
    game.Do("until widget StartSinglePlayer 5");
    EXPECT_EQ(game.Text("LevelNameLabel"), "The Pit");
    EXPECT_EQ(game.Finish(), 0);
  }
  // This process shares nothing with the first but the folder, so whatever it shows was read from
  // disk.
  FrontEndGame again(data.Path());
  again.Do("until widget EnterHomePage 20");
  again.Do("tap EnterHomePage");
  again.Do("until widget StartSinglePlayer 5");
  EXPECT_EQ(again.Text("NameLabel"), "Bramwell");
  EXPECT_EQ(again.Text("LevelNameLabel"), "The Pit");
  EXPECT_EQ(again.Text("CoinLabel"), "300");
  again.Do("tap SelectMap");
  again.Do("tap LevelItem 2");
  // For a locked entry the page offers the unlock button instead, so the select button alone
  // proves that the purchase was stored.
  again.Do("until widget \"Button(Select)\" 1");
  again.Do("tap Close");
  again.Do("tap ChangeCharacter");
  again.Do("tap CharacterItem 2");
  again.Do("until widget \"Button(Select)\" 1");
  again.Do("tap Back");
  again.Do("tap HostGame");
  again.Do("until widget StartMatch 5");
  // Several fields share the node name Value, so the bot count is looked for among all of them:
  // eight seats less the host's own make 7.
  const std::vector<std::string> fields = again.Texts("Value");
  EXPECT_NE(std::ranges::find(fields, "7"), fields.end()) << "the bots of an eight-player map";
  EXPECT_EQ(again.Finish(), 0);
}

TEST(Profiles, TwoFreshProfilesInTheirOwnProcessesEachMakeACharacter) {
  engine::TemporaryFolder firstData, secondData;
  // Both processes are started before either is waited for, so they run side by side, each on a
  // folder of its own.
  FrontEndGame first(firstData.Path()), second(secondData.Path());
  first.Do("until widget EnterHomePage 20");
  second.Do("until widget EnterHomePage 20");
  const std::string firstName = CreateFirstCharacter(first);
  const std::string secondName = CreateFirstCharacter(second);
  EXPECT_TRUE(firstName.starts_with("Player_"));
  EXPECT_TRUE(secondName.starts_with("Player_"));
  EXPECT_EQ(first.Finish(), 0);
  EXPECT_EQ(second.Finish(), 0);
}

TEST(Profiles, TheWelcomePageLeadsBackToTheChoiceOfGames) {
  engine::TemporaryFolder data;
  FrontEndGame game(data.Path());
  game.Do("until widget EnterChoose 20");
  game.Do("tap EnterChoose");
  game.Do("until scene ChooseScene 20");
  EXPECT_EQ(game.Finish(), 0);
}

/// Presses the back key and lets a second pass: whether the game ended meanwhile.
bool BackQuits(FrontEndGame& game) {
  // The game may end at any of these three commands, and then the call throws instead of
  // answering. That counts as having quit, as does an answer whose quit field is true; an answer
  // without the field counts as still running.
  try {
    game.Do("key Escape down");
    game.Do("key Escape up");
    return game.Do("wait 1")["quit"].AsBool().value_or(false);
  } catch (const std::runtime_error&) {
    return true;  // It ended before it could answer.
  }
}

TEST(Profiles, EscapeOnTheWelcomePageLeavesTheGameAndOnTheHomePageDoesNot) {
  engine::TemporaryFolder data;
  {
    // The inner scope ends this process before the second game opens the same folder.
    FrontEndGame game(data.Path());
    CreateFirstCharacter(game);
    // The home page leaves the back key to the application's offer to quit.
    EXPECT_FALSE(BackQuits(game));
    EXPECT_EQ(game.Finish(), 0);
  }
  FrontEndGame game(data.Path());
  game.Do("until widget EnterHomePage 20");
  EXPECT_TRUE(BackQuits(game)) << "the welcome page leaves at once";
  // A game that left by the back key must still report a normal exit code.
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace online
