/*
 * Plays one match as a lone host in a child process, from the main menu through the lobby into the
 * map, steering and reading the game by text commands whose answers come back as JSON. The test
 * first counts what the map starts with, then polls the height of the supply crate as the match
 * runs. Each phase rests on the one before it, so the waits for a page, the lobby and the scene
 * must come before the commands that use them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"

namespace online {
namespace {

using test::PlaytestProcess;

constexpr float kFreeFall = 9.81f;  ///< Metres a second, a second; a falling crate soon passes it.

/// The height of the first supply crate that this peer sees, none before it comes.
std::optional<float> CrateHeight(PlaytestProcess& game) {
  const engine::Json seen = game.Do("objects AirDrop");
  const auto& crates = seen["objects"].Items();
  if (crates.empty()) return std::nullopt;
  // Items()[1] is the y of the position. A height that is not a number reads as -1, which fails
  // the check on the drop height.
  return static_cast<float>(crates[0]["position"].Items()[1].AsNumber().value_or(-1));
}

TEST(RedMesa, ALoneHostFindsTheMapReadyAndSeesASupplyCrateSinkSlowlyAndLand) {
  engine::TemporaryFolder folder;
  const int port = engine::FreePort();
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before the game starts on this folder.
  std::ofstream(folder.Path() / "settings.json")
      << R"({"network": {"port": )" << port << R"(, "relay_port": )" << port + 1 << "}}";
  // The desert is bought already.
  std::ofstream(folder.Path() / "preferences.json") << R"({"LevelState": "1100"})";
  PlaytestProcess game({"--scene", "mainmenu", "--data", folder.Path().string()});
  game.Do("until widget EnterHomePage 20");
  game.Do("tap EnterHomePage");
  game.Do("tap ChangeCharacter");
  game.Do("until widget SelectMap 5");
  game.Do("tap SelectMap");
  game.Do("tap LevelItem 1");
  game.Do("tap Button(Select)");
  game.Do("until widget HostGame 5");
  game.Do("tap HostGame");
  game.Do("until text Lobby 5");
  game.Do("tap BotNumber");
  for (const char* key : {"Backspace", "Backspace"}) {
    game.Do(std::string("key ") + key + " down");
    game.Do(std::string("key ") + key + " up");
  }
  game.Do("type 0");
  game.Do("key Return down");
  game.Do("key Return up");
  game.Do("tap StartMatch");
  game.Do("until scene RedMesa 30");
  const auto count = [&game](const char* type) {
    return game.Do(std::string("objects ") + type)["objects"].Items().size();
  };
  EXPECT_EQ(count("SubSpawner"), 40u) << "a place for each bot that the lobby can ask for";
  EXPECT_EQ(count("CentreOfBattle"), 1u);
  EXPECT_GT(count("ItemSpawner"), 40u) << "loot in the buildings";
  EXPECT_GT(count("DeadBox"), 0u);
  EXPECT_GT(count("TreasureBox"), 0u) << "chests to break open";

  // The second step of the zone sends the first supply plane, a couple of minutes in.
  std::optional<float> dropped;
  for (float waited = 0; !dropped && waited < 240; waited += 1) {
    game.Do("wait 1");
    dropped = CrateHeight(game);
  }
  ASSERT_TRUE(dropped) << "no supply crate came";
  EXPECT_GT(*dropped, 200) << "dropped from the plane's height";
  game.Do("wait 1");
  const float before = CrateHeight(game).value_or(-1);
  game.Do("wait 4");
  // The mean speed over four seconds: a fall from 230 to 210 gives 5, between the two limits.
  const float sinking = (before - CrateHeight(game).value_or(-1)) / 4;
  EXPECT_GT(sinking, 2) << "it comes down";
  EXPECT_LT(sinking, kFreeFall) << "slowly, under its parachute";

  float last = CrateHeight(game).value_or(-1);
  bool landed = false;
  for (float waited = 0; !landed && waited < 90; waited += 1) {
    game.Do("wait 1");
    const float now = CrateHeight(game).value_or(-1);
    // Less than a centimetre in a second counts as rest; at the slowest descent accepted above,
    // the crate would still move two metres.
    landed = std::abs(now - last) < 0.01f;
    last = now;
  }
  EXPECT_TRUE(landed);
  EXPECT_LT(last, 40) << "on the ground, not on the plane's path";
  EXPECT_EQ(game.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

}  // namespace
}  // namespace online
