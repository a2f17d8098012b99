#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/modes/fighter.h"

namespace online {
namespace {

constexpr std::string_view kMap = "HarrowFields";
constexpr float kInThePlane = 200;  ///< Metres above the map's middle that only flying reaches.
constexpr float kOnTheGround = 40;

bool AllAbove(const std::vector<float>& heights, float height, std::size_t count) {
  return heights.size() == count &&
         std::ranges::all_of(heights, [&](float y) { return y > height; });
}

bool AllBelow(const std::vector<float>& heights, float height, std::size_t count) {
  return heights.size() == count &&
         std::ranges::all_of(heights, [&](float y) { return y < height; });
}

/// Whether a visible text holds the words.
bool Shows(Fighter& player, std::string_view words) {
  const engine::Json shown = player.Do("texts");
  return std::ranges::any_of(shown["texts"].Items(), [&](const engine::Json& text) {
    return text["text"].AsString().value_or("").find(words) != std::string::npos;
  });
}

/// Whether the key hint for leaving the plane and opening the parachute shows.
bool ShowsTheAirKey(Fighter& player) { return Shows(player, "open the parachute"); }

/// The player hosts the map alone with that many bots, and is on it once it has loaded.
void HostAlone(Fighter& player, int bots) {
  player.Do("tap HostGame");
  player.Do("until text Lobby 5");
  player.AskForBots(bots);
  player.Do("tap StartMatch");
  player.Do("until scene " + std::string(kMap) + " 30");
}

/// The host opens its lobby with that many bots, the joiner comes in and gets ready, and both are
/// on the map once the host has started the match.
void HostWithAJoiner(Fighter& host, Fighter& joiner, int bots) {
  host.Do("tap HostGame");
  host.Do("until text Lobby 5");
  host.AskForBots(bots);
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  joiner.Do("until text \"" + host.name + "\" 10");
  joiner.Do("tap GetReady");
  host.Do("until text 准备 5");
  host.Do("wait 0.5");
  host.Do("tap StartMatch");
  host.Do("until scene " + std::string(kMap) + " 20");
  joiner.Do("until scene " + std::string(kMap) + " 20");
}

TEST(BattleRoyale, ALonePlayerRidesJumpsLandsAndIsKilledByTheShrinkingZone) {
  Fighter player(engine::FreePort(), 0);
  HostAlone(player, 0);
  player.Do("wait 2");
  EXPECT_EQ(player.Count("BattleRoyaleGamePlay"), 1);
  EXPECT_EQ(player.Count("Airplane"), 0) << "the plane waits for the countdown";
  EXPECT_TRUE(Shows(player, "supply box")) << "while it counts down, what to do meanwhile";
  ASSERT_TRUE(player.WaitFor([&] { return player.Count("Airplane") == 1; }, 25));
  EXPECT_FALSE(Shows(player, "supply box"));
  player.Do("wait 1");
  ASSERT_TRUE(AllAbove(player.Heights(), kInThePlane, 1)) << "seated in the plane";
  const float seated = player.Heights().at(0);
  // Alone, the player has won at once; the end screen lets it watch the match play out.
  player.Do("until widget EnableSpectre 5");
  player.Do("tap EnableSpectre");

  EXPECT_TRUE(ShowsTheAirKey(player)) << "in the plane";
  player.PressOut();
  player.Do("wait 2");
  EXPECT_LT(player.Heights().at(0), seated - 20) << "out and falling";
  EXPECT_TRUE(ShowsTheAirKey(player)) << "in the free fall";
  player.PressOut();  // The same key opens the parachute at once.
  player.Do("wait 1");
  EXPECT_FALSE(ShowsTheAirKey(player)) << "under the parachute, where the key does nothing more";
  ASSERT_TRUE(player.WaitFor([&] { return AllBelow(player.Heights(), kOnTheGround, 1); }, 60));
  const engine::Json camera = player.Do("camera");
  EXPECT_LT(camera["position"].Items()[1].AsNumber().value_or(-1), kOnTheGround + 5)
      << "the view came down too";

  EXPECT_EQ(player.Alive(), "1");
  // Unless it stands in the last few metres, the zone catches up with it.
  ASSERT_TRUE(player.WaitFor([&] { return player.Alive() == "0"; }, 600));
  EXPECT_EQ(player.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

/// A fence runs north and south west of the map's middle, along x = -53 up to z = 88. The way over
/// the map's navigation mesh turns round its north end a quarter metre off it, nearer than a
/// player's body comes: a walk that brushes the end as it turns slides down the fence's near side,
/// where a straight line to a goal beyond crosses the fence.
TEST(BattleRoyale, ALonePlayerWalksRoundTheEndOfAFenceToTheFieldBeyondIt) {
  constexpr engine::Vec3 kBesideTheFence{-45, 4, 76};
  constexpr engine::Vec3 kBeyondIt[] = {{-83, 4, 75.7f}, {-73, 4, 79.4f}};
  constexpr float kFence = -53;
  constexpr float kFenceEnd = 88;
  Fighter player(engine::FreePort(), 0);
  HostAlone(player, 0);
  ASSERT_TRUE(player.WaitFor([&] { return player.Count("Airplane") == 1; }, 25));
  player.Do("until widget EnableSpectre 5");
  player.Do("tap EnableSpectre");
  const engine::Vec3 middle = player.Objects("CentreOfBattle").at(0).position;
  ASSERT_TRUE(player.WaitFor(
      [&] {
        const std::vector<Seen> plane = player.Objects("Airplane");
        return !plane.empty() &&
               engine::Distance(engine::Flat(plane[0].position), engine::Flat(middle)) < 60;
      },
      30));
  player.PressOut();
  player.Do("wait 2");
  player.PressOut();
  ASSERT_TRUE(player.WaitFor([&] { return AllBelow(player.Heights(), kOnTheGround, 1); }, 90));
  const std::vector<engine::Vec3> way = player.Route(kBesideTheFence, kBeyondIt[0]);
  ASSERT_TRUE(std::ranges::any_of(way, [&](engine::Vec3 corner) { return corner.z > kFenceEnd; }))
      << "the way turns round the fence's end";
  for (const engine::Vec3& beyond : kBeyondIt) {
    ASSERT_TRUE(player.WalkTo(kBesideTheFence, 1.5f)) << "up to the fence's near side";
    EXPECT_TRUE(player.WalkTo(beyond, 2)) << "round its end to " << beyond.x << " " << beyond.z;
    EXPECT_LT(player.Eye().x, kFence) << "beyond the fence";
  }
}

TEST(BattleRoyale, ALonePlayerWinsTwiceInOneRunAndEachMatchPaysOnceIntoTheProfile) {
  Fighter player(engine::FreePort(), 0);
  for (const char* coins : {"250", "500"}) {
    HostAlone(player, 0);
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

/// Where the bots that this peer sees stand.
std::vector<engine::Vec3> BotPlaces(Fighter& player) {
  std::vector<engine::Vec3> places;
  const engine::Json seen = player.Do("objects AICharacterShooterNav");
  for (const engine::Json& bot : seen["objects"].Items()) {
    const auto& at = bot["position"].Items();
    places.push_back({static_cast<float>(at[0].AsNumber().value_or(0)),
                      static_cast<float>(at[1].AsNumber().value_or(0)),
                      static_cast<float>(at[2].AsNumber().value_or(0))});
  }
  return places;
}

TEST(BattleRoyale, TheLobbysBotsComeDownWithThePlaneWalkTheMapAndFight) {
  constexpr int kBots = 12;
  Fighter player(engine::FreePort(), 0);
  HostAlone(player, kBots);
  player.Do("wait 2");
  EXPECT_EQ(player.Count("AICharacterShooterNav"), 0) << "bots wait for the plane";
  ASSERT_TRUE(player.WaitFor([&] { return player.Count("Airplane") == 1; }, 25));
  player.Do("wait 1");
  const std::vector<engine::Vec3> start = BotPlaces(player);
  ASSERT_EQ(start.size(), static_cast<std::size_t>(kBots));
  EXPECT_TRUE(std::ranges::all_of(start, [](engine::Vec3 at) { return at.y < kOnTheGround; }))
      << "on the ground, not in the plane";
  EXPECT_EQ(player.Alive(), std::to_string(kBots + 1));

  player.Do("wait 10");
  const std::vector<engine::Vec3> later = BotPlaces(player);
  ASSERT_EQ(later.size(), start.size());
  int walked = 0;
  for (std::size_t i = 0; i < start.size(); ++i) walked += engine::Distance(start[i], later[i]) > 5;
  EXPECT_GE(walked, kBots - 2) << "they patrol";

  // Armed a few minutes in, they find each other and the player.
  ASSERT_TRUE(player.WaitFor([&] { return std::stoi("0" + player.Alive()) < kBots - 2; }, 420))
      << "alive " << player.Alive();
  EXPECT_EQ(player.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

/// Where the guns lie that nobody has picked up: the catalogue's first seven entries, whose order
/// saved inventories keep.
std::vector<engine::Vec3> LooseGuns(Fighter& player) {
  std::vector<engine::Vec3> guns;
  for (int gun = 0; gun < 7; ++gun) {
    for (const Seen& each : player.Objects("ItemData", "OnlineItem" + std::to_string(gun))) {
      guns.push_back(each.position);
    }
  }
  return guns;
}

TEST(BattleRoyale, TheLastToLandFindsAGunNearbyAndHasAMinuteBeforeAnyBotHoldsOne) {
  Fighter player(engine::FreePort(), 0);
  player.Do("tap HostGame");
  player.Do("until text Lobby 5");
  player.Do("tap StartMatch");  // With as many bots as the map takes.
  player.Do("until scene " + std::string(kMap) + " 30");
  ASSERT_TRUE(player.WaitFor([&] { return player.Count("Airplane") == 1; }, 25));
  ASSERT_TRUE(player.WaitFor([&] { return AllAbove(player.Heights(), kInThePlane, 1); }, 5));
  // Thrown out where the plane lets the last ones go, never pressing a key.
  ASSERT_TRUE(player.WaitFor([&] { return AllBelow(player.Heights(), kOnTheGround, 1); }, 120));
  player.Do("wait 3");
  const engine::Vec3 landed = player.Objects("HumanCharacter").at(0).position;
  const auto held = [&] { return player.Count("ItemWeaponEquipment"); };
  EXPECT_EQ(held(), 0) << "no bot holds a gun as the last player lands";

  float nearest = 1e9f;
  for (const engine::Vec3& gun : LooseGuns(player)) {
    nearest = std::min(nearest, engine::Distance(engine::Flat(gun), engine::Flat(landed)));
  }
  EXPECT_LT(nearest, 100) << "a gun lies within a short run";

  player.Do("wait 60");
  EXPECT_EQ(held(), 0) << "nor a minute later";
  EXPECT_TRUE(player.WaitFor([&] { return held() > 0; }, 200)) << "but the bots are armed later";
  EXPECT_EQ(player.Do("stats")["faults"].AsNumber().value_or(-1), 0);
}

TEST(BattleRoyale, AJoinerSeesTheHostsBotsWalkWhereTheHostHasThem) {
  constexpr int kBots = 6;
  const int port = engine::FreePort();
  Fighter host(port, 1);
  Fighter joiner(port, 1);
  HostWithAJoiner(host, joiner, kBots);
  ASSERT_TRUE(joiner.WaitFor([&] { return BotPlaces(joiner).size() == kBots; }, 40))
      << "the bots come with the plane, on the joiner too";
  const std::vector<engine::Vec3> start = BotPlaces(joiner);
  for (int step = 0; step < 16; ++step) {
    joiner.Do("wait 0.5");
    host.Do("wait 0.5");
  }
  const std::vector<engine::Vec3> seen = BotPlaces(joiner);
  const std::vector<engine::Vec3> there = BotPlaces(host);
  ASSERT_EQ(seen.size(), there.size());
  int walked = 0;
  int agreed = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    walked += engine::Distance(seen[i], start[i]) > 5;
    // Each list is in spawning order; a bot far from every player is told of every two seconds.
    for (const engine::Vec3& at : there) agreed += engine::Distance(at, seen[i]) < 10;
  }
  EXPECT_GE(walked, kBots - 1) << "the joiner sees them patrol";
  EXPECT_GE(agreed, kBots - 1) << "where the host has them";
  EXPECT_EQ(joiner.Do("stats")["faults"].AsNumber().value_or(-1), 0);
  EXPECT_EQ(host.Do("stats")["faults"].AsNumber().value_or(-1), 0);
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
  host.AskForBots(0);  // Armed bots would soon shoot them.
  joiner.Do("tap OpenConnection");
  joiner.Do("tap ConnectIP");
  joiner.Do("until text \"" + host.name + "\" 10");
  joiner.Do("tap GetReady");
  host.Do("until text 准备 5");
  host.AskForBots(0);  // The two of them alone, so that each peer sees just two characters.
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
  HostWithAJoiner(host, joiner, 0);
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
