#include "online/modes/map_player.h"

namespace online {
namespace {

constexpr int kSpeed = 2;
constexpr int kThePit = 2;    ///< In the list of maps.
constexpr float kCamps = 60;  ///< Metres from the middle beyond which each team's camp lies.
/// The rifle on team A's rack, its rounds beside it, and the way round the ruins from team B's
/// camp to team A's.
constexpr Vec3 kTeamARifle{-75, 0, 0};
constexpr std::string_view kRifle = "OnlineItem2";
constexpr std::string_view kRifleRounds = "OnlineItem10";
constexpr Vec3 kRoundTheRuins[] = {{58, 0, 60}, {55, 0, 92}, {-55, 0, 92}, {-62, 0, 10}};

/// The two team buttons of the death match, from left to right, when they show.
List<Vec2> TeamButtons(MapPlayer& player) {
  List<Vec2> buttons;
  const Json shown = player.Do("widgets");
  for (const Json& each : shown["widgets"].Items()) {
    if (each["name"].AsString() == "" && each["label"].AsString() == "") {
      buttons.push_back(CentreOf(each));
    }
  }
  std::ranges::sort(buttons, {}, &Vec2::x);
  return buttons;
}

void ChooseTeam(MapPlayer& player, int team) {
  const List<Vec2> buttons = TeamButtons(player);
  ASSERT_EQ(buttons.Count(), 2) << "the choice of teams shows";
  const Vec2 at = buttons[team];
  player.Do(fmt::format("touch 1 down {} {}", at.x, at.y));
  player.Do("wait 0.1");
  player.Do(fmt::format("touch 1 up {} {}", at.x, at.y));
  player.Do("wait 2");
}

/// Whether that peer sees a character standing beyond the camps' line on that side.
bool SeesOneAtCamp(MapPlayer& viewer, float side) {
  return std::ranges::any_of(viewer.Positions("HumanCharacter"),
                             [&](const Vec3& each) { return each.x * side > kCamps; });
}

class ThePit : public testing::Test {
 protected:
  ThePit() {
    host.Launch();
    ChooseMap(host, kThePit);
    joiner.Launch();
    StartTogether(host, joiner, "ThePit");
  }
  ~ThePit() override {
    EXPECT_EQ(joiner.Faults(), 0);
    EXPECT_EQ(host.Faults(), 0);
  }

  const int port = FreePort();
  const int relayPort = FreePort();
  MapPlayer host{port, relayPort, kSpeed};
  MapPlayer joiner{port, relayPort, kSpeed};
};

TEST_F(ThePit, AJoinerChoosesATeamFallsToTheHostAndComesBackAtTheCampItChoseNext) {
  // The joiner comes in with team B at the east camp, the host with team A at the west one.
  ASSERT_NO_FATAL_FAILURE(ChooseTeam(joiner, 1));
  EXPECT_GT(joiner.Me().x, kCamps) << "at team B's camp";
  EXPECT_TRUE(SeesOneAtCamp(host, 1)) << "where the host sees it";
  EXPECT_TRUE(TeamButtons(joiner).empty()) << "nothing to choose while alive";
  ASSERT_NO_FATAL_FAILURE(ChooseTeam(host, 0));
  ASSERT_EQ(host.PickUpAll(kRifle, kTeamARifle, 1), 1);
  ASSERT_EQ(host.PickUpAll(kRifleRounds, kTeamARifle + Vec3(0, 0, 1), 1), 1);
  ASSERT_TRUE(host.Hold("Drover", kPrimaryRow));

  // The joiner walks round the ruins to the host's camp, and the host shoots it down.
  for (const Vec3& way : kRoundTheRuins) ASSERT_TRUE(joiner.WalkTo(way, 2.5f));
  // From the camp the joiner is some twenty metres off, where a degree and a half, the aim of a
  // whole pixel, is most of a chest's width: aimed that coarsely, a joiner that stopped in the
  // wrong place was missed shot after shot. Aimed finely, only the rifle's spread misses.
  for (int shot = 0; shot < 30 && !joiner.Text("HPbarText").empty(); ++shot) {
    const Vec3 me = host.Me();
    for (const Vec3& each : host.Positions("HumanCharacter")) {
      if (Distance(each, me) > 2) host.LookAt(each + Vec3(0, 1.2f, 0), 0.3f);
    }
    host.Click();
    host.Do("wait 0.3");
  }
  ASSERT_EQ(joiner.Text("HPbarText"), "") << "the joiner fell";
  joiner.Do("wait 4");
  EXPECT_EQ(TeamButtons(joiner).Count(), 2) << "and may choose again";
  EXPECT_EQ(joiner.Text("LoseText"), "") << "with no page under the choice";
  EXPECT_EQ(joiner.Text("RankBigLabel"), "") << "and no end screen over it";

  // This time with team A: back at the west camp, as both see it.
  ASSERT_NO_FATAL_FAILURE(ChooseTeam(joiner, 0));
  EXPECT_LT(joiner.Me().x, -kCamps) << "at team A's camp";
  EXPECT_EQ(joiner.Text("HPbarText"), "100");
  EXPECT_FALSE(SeesOneAtCamp(host, 1)) << "nobody is left at team B's";
  EXPECT_TRUE(TeamButtons(joiner).empty());
}

}  // namespace
}  // namespace online
