#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"

namespace online {
namespace {

using test::PlaytestProcess;

constexpr std::string_view kMap = "HarrowFields";
constexpr float kInThePlane = 200;  ///< Metres above the map's middle that only flying reaches.
constexpr float kOnTheGround = 40;

/// Somebody at the front end of the real game, with a profile and a data folder of their own.
class Fighter {
 public:
  Fighter(int port, float speed) {
    std::ofstream(folder_.Path() / "settings.json")
        << R"({"network": {"port": )" << port << R"(, "relay_port": )" << port + 1 << "}}";
    std::vector<std::string> arguments{"--scene", "mainmenu", "--data", folder_.Path().string()};
    if (speed > 0) arguments.insert(arguments.end(), {"--speed", std::to_string(speed)});
    game_.emplace(arguments);
    Do("until widget EnterHomePage 20");
    Do("tap EnterHomePage");
    Do("tap ChangeCharacter");  // The first character is made at once, under a drawn name.
    Do("until widget HostGame 5");
    const engine::Json shown = Do("texts");  // The loop below reads inside it.
    for (const engine::Json& text : shown["texts"].Items()) {
      if (text["name"].AsString() == "NameLabel") name = text["text"].AsString().value_or("");
    }
  }

  std::string name;

  engine::Json Do(const std::string& command) { return game_->Do(command); }

  /// The heights of every player's character that this peer sees.
  std::vector<float> Heights() {
    std::vector<float> heights;
    const engine::Json seen = Do("objects HumanCharacter");
    for (const engine::Json& each : seen["objects"].Items()) {
      heights.push_back(static_cast<float>(each["position"].Items()[1].AsNumber().value_or(-1)));
    }
    return heights;
  }

  /// Where this peer's own character is (the one nearest the camera, which sits at its eyes) and
  /// where it sees the other.
  std::pair<engine::Vec3, engine::Vec3> MineAndTheirs() {
    const engine::Vec3 eye = At(Do("camera"));
    const engine::Json seen = Do("objects HumanCharacter");
    const auto& characters = seen["objects"].Items();
    if (characters.size() != 2) return {};
    engine::Vec3 mine = At(characters[0]);
    engine::Vec3 theirs = At(characters[1]);
    if (engine::Distance(mine, eye) > engine::Distance(theirs, eye)) std::swap(mine, theirs);
    return {mine, theirs};
  }

  /// The first visible text of that name, or "".
  std::string Text(const std::string& name) {
    const engine::Json shown = Do("texts");
    for (const engine::Json& each : shown["texts"].Items()) {
      if (each["name"].AsString() == name) return each["text"].AsString().value_or("");
    }
    return "";
  }

  /// As the match view counts those alive.
  std::string Alive() { return Text("AliveText"); }

  int Count(const std::string& className) {
    return static_cast<int>(Do("objects " + className)["objects"].Items().size());
  }

  /// Waits in steps of game time until `done` holds, for at most `seconds` of it.
  bool WaitFor(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (done()) return true;
      Do("wait 0.5");
    }
    return done();
  }

  /// Types the number of bots into the lobby's field, as the host does.
  void AskForBots(int bots) {
    Do("tap BotNumber");
    for (int i = 0; i < 2; ++i) Press("Backspace");
    Do("type " + std::to_string(bots));
    Press("Return");
  }

  void Press(const std::string& key) {
    Do("key " + key + " down");
    Do("wait 0.05");
    Do("key " + key + " up");
  }

  void PressOut() {
    Do("key F down");
    Do("wait 0.1");
    Do("key F up");
  }

 private:
  static engine::Vec3 At(const engine::Json& object) {
    const auto& at = object["position"].Items();
    return {static_cast<float>(at[0].AsNumber().value_or(0)),
            static_cast<float>(at[1].AsNumber().value_or(0)),
            static_cast<float>(at[2].AsNumber().value_or(0))};
  }

  engine::TemporaryFolder folder_;
  std::optional<PlaytestProcess> game_;
};

bool AllAbove(const std::vector<float>& heights, float height, std::size_t count) {
  return heights.size() == count &&
         std::ranges::all_of(heights, [&](float y) { return y > height; });
}

bool AllBelow(const std::vector<float>& heights, float height, std::size_t count) {
  return heights.size() == count &&
         std::ranges::all_of(heights, [&](float y) { return y < height; });
}

TEST(BattleRoyale, ALonePlayerRidesJumpsLandsAndIsKilledByTheShrinkingZone) {
  Fighter player(engine::FreePort(), 0);
  player.Do("tap HostGame");
  player.Do("until text Lobby 5");
  player.AskForBots(0);
  player.Do("tap StartMatch");
  player.Do("until scene " + std::string(kMap) + " 30");
  player.Do("wait 2");
  EXPECT_EQ(player.Count("BattleRoyaleGamePlay"), 1);
  EXPECT_EQ(player.Count("Airplane"), 0) << "the plane waits for the countdown";
  ASSERT_TRUE(player.WaitFor([&] { return player.Count("Airplane") == 1; }, 25));
  player.Do("wait 1");
  ASSERT_TRUE(AllAbove(player.Heights(), kInThePlane, 1)) << "seated in the plane";
  const float seated = player.Heights().at(0);
  // Alone, the player has won at once; the end screen lets it watch the match play out.
  player.Do("until widget EnableSpectre 5");
  player.Do("tap EnableSpectre");

  player.PressOut();
  player.Do("wait 2");
  EXPECT_LT(player.Heights().at(0), seated - 20) << "out and falling";
  player.PressOut();  // The same key opens the parachute at once.
  player.Do("wait 1");
  ASSERT_TRUE(player.WaitFor([&] { return AllBelow(player.Heights(), kOnTheGround, 1); }, 60));
  const engine::Json camera = player.Do("camera");
  EXPECT_LT(camera["position"].Items()[1].AsNumber().value_or(-1), kOnTheGround + 5)
      << "the view came down too";

  EXPECT_EQ(player.Alive(), "1");
  // Unless it stands in the last few metres, the zone catches up with it.
  ASSERT_TRUE(player.WaitFor([&] { return player.Alive() == "0"; }, 600));
  EXPECT_EQ(player.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

TEST(BattleRoyale, ALonePlayerWinsTwiceInOneRunAndEachMatchPaysOnceIntoTheProfile) {
  Fighter player(engine::FreePort(), 0);
  for (const char* coins : {"250", "500"}) {
    player.Do("tap HostGame");
    player.Do("until text Lobby 5");
    player.AskForBots(0);
    player.Do("tap StartMatch");
    player.Do("until scene " + std::string(kMap) + " 30");
    // Nobody else is on the map: the battle's start is its end.
    player.Do("until widget QutGame 40");
    EXPECT_EQ(player.Text("RankBigLabel"), "第1名");
    EXPECT_EQ(player.Text("ScoreLabel"), "250");
    player.Do("wait 3");
    EXPECT_EQ(player.Text("ScoreLabel"), "250") << "the screen stays";
    player.Do("tap QutGame");
    player.Do("until widget HostGame 30");
    EXPECT_EQ(player.Text("CoinLabel"), coins);
  }
  EXPECT_EQ(player.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

/// Until every character is below `height` as both peers see it. Each process keeps its own clock,
/// and on a busy machine one falls behind the other; waiting on both in turn keeps them together.
bool BothWaitFor(Fighter& host, Fighter& joiner, float height, float seconds) {
  const auto below = [&] {
    return AllBelow(joiner.Heights(), height, 2) && AllBelow(host.Heights(), height, 2);
  };
  for (float waited = 0; waited < seconds; waited += 0.5f) {
    if (below()) return true;
    joiner.Do("wait 0.5");
    host.Do("wait 0.5");
  }
  return below();
}

/// Until neither character moves any more, as each peer sees its own: both have landed.
bool BothStandStill(Fighter& host, Fighter& joiner, float seconds) {
  auto hostWas = host.MineAndTheirs().first;
  auto joinerWas = joiner.MineAndTheirs().first;
  for (float waited = 0; waited < seconds; waited += 0.5f) {
    joiner.Do("wait 0.5");
    host.Do("wait 0.5");
    const auto hostIs = host.MineAndTheirs().first;
    const auto joinerIs = joiner.MineAndTheirs().first;
    if (engine::Distance(hostIs, hostWas) < 0.02f &&
        engine::Distance(joinerIs, joinerWas) < 0.02f) {
      return true;
    }
    hostWas = hostIs;
    joinerWas = joinerIs;
  }
  return false;
}

TEST(BattleRoyale, AHostAndAJoinerBothRideJumpAndLandWithTheirOwnViews) {
  const int port = engine::FreePort();
  Fighter host(port, 1);
  Fighter joiner(port, 1);
  host.Do("tap HostGame");
  host.Do("until text Lobby 5");
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  joiner.Do("until text \"" + host.name + "\" 10");
  joiner.Do("tap GetReady");
  host.Do("until text 准备 5");
  host.Do("wait 0.5");
  host.Do("tap StartMatch");
  host.Do("until scene " + std::string(kMap) + " 20");
  joiner.Do("until scene " + std::string(kMap) + " 20");

  ASSERT_TRUE(joiner.WaitFor([&] { return AllAbove(joiner.Heights(), kInThePlane, 2); }, 30))
      << "both ride the plane, as the joiner sees it";
  EXPECT_TRUE(AllAbove(host.Heights(), kInThePlane, 2));
  EXPECT_GT(joiner.Do("camera")["position"].Items()[1].AsNumber().value_or(-1), kInThePlane);

  joiner.PressOut();
  joiner.Do("wait 1.5");  // Out one after the other, as players do, so they land apart.
  host.Do("wait 1.5");
  host.PressOut();
  EXPECT_TRUE(BothWaitFor(host, joiner, kInThePlane, 5)) << "both jumped";
  ASSERT_TRUE(BothWaitFor(host, joiner, kOnTheGround, 60)) << "both landed, as each sees it";
  EXPECT_LT(joiner.Do("camera")["position"].Items()[1].AsNumber().value_or(-1), kOnTheGround + 5);

  // On the ground each walks and the other sees it; then the joiner jumps and the host sees it.
  ASSERT_TRUE(BothStandStill(host, joiner, 60)) << "both stand on the ground";
  const auto hostBefore = host.MineAndTheirs();
  const auto joinerBefore = joiner.MineAndTheirs();
  host.Do("key W down");
  joiner.Do("key W down");
  for (int step = 0; step < 4; ++step) {
    host.Do("wait 0.5");
    joiner.Do("wait 0.5");
  }
  host.Do("key W up");
  joiner.Do("key W up");
  host.Do("wait 1");
  joiner.Do("wait 1");
  host.Do("wait 0.5");
  const auto hostAfter = host.MineAndTheirs();
  const auto joinerAfter = joiner.MineAndTheirs();
  EXPECT_GT(engine::Distance(hostAfter.second, hostBefore.second), 3)
      << "the host saw the joiner walk";
  EXPECT_GT(engine::Distance(joinerAfter.second, joinerBefore.second), 3)
      << "the joiner saw the host walk";
  EXPECT_LT(engine::Distance(hostAfter.second, joinerAfter.first), 0.5f)
      << "both agree where the joiner is";
  EXPECT_LT(engine::Distance(joinerAfter.second, hostAfter.first), 0.5f)
      << "both agree where the host is";
  joiner.Do("key Space down");
  float jumpSeen = hostAfter.second.y;
  for (int look = 0; look < 12; ++look) {
    joiner.Do("wait 0.05");
    host.Do("wait 0.05");
    jumpSeen = std::max(jumpSeen, host.MineAndTheirs().second.y);
  }
  joiner.Do("key Space up");
  EXPECT_GT(jumpSeen, hostAfter.second.y + 0.3f) << "the host saw the joiner jump";
  EXPECT_EQ(joiner.Do("stats")["faults"].AsNumber().value_or(-1), 0);
  EXPECT_EQ(host.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

TEST(BattleRoyale, AHostAndAJoinerReadEachOthersChatLinesUnderTheirOwnNames) {
  const int port = engine::FreePort();
  Fighter host(port, 1);
  Fighter joiner(port, 1);
  host.Do("tap HostGame");
  host.Do("until text Lobby 5");
  host.AskForBots(0);
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  joiner.Do("until text \"" + host.name + "\" 10");
  joiner.Do("tap GetReady");
  host.Do("until text 准备 5");
  host.Do("wait 0.5");
  host.Do("tap StartMatch");
  host.Do("until scene " + std::string(kMap) + " 20");
  joiner.Do("until scene " + std::string(kMap) + " 20");
  ASSERT_TRUE(joiner.WaitFor([&] { return joiner.Count("HumanCharacter") == 2; }, 20));

  joiner.Press("Return");
  joiner.Do("type \"see you at the windmill\"");
  joiner.Press("Return");
  // As the screen reads it, without the colour of the name.
  const std::string line = joiner.name + " : see you at the windmill";
  host.Do("until text windmill 5");
  EXPECT_NE(host.Text("ChatText").find(line), std::string::npos) << host.Text("ChatText");

  host.Press("Return");
  host.Press("Return");  // Nothing typed: the line closes and nothing is sent.
  host.Press("Return");
  host.Do("type \"on my way\"");
  host.Press("Return");
  joiner.Do("until text \"on my way\" 5");
  const std::string both = joiner.Text("ChatText");
  EXPECT_NE(both.find(line), std::string::npos);
  EXPECT_NE(both.find(host.name + " : on my way"), std::string::npos) << both;
  EXPECT_EQ(std::ranges::count(both, '\n'), 2) << "two lines, the empty one was not sent";
  EXPECT_EQ(joiner.Do("stats")["faults"].AsNumber().value_or(-1), 0);
  EXPECT_EQ(host.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

}  // namespace
}  // namespace online
