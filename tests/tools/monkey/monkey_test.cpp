#include "monkey/monkey.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/application.h"
#include "engine/core/fault.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget_query.h"
#include "monkey/game/game.h"
#include "offline/menu/mission_rewards.h"
#include "offline/menu/upgradepage.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "playing/playthrough.h"

namespace monkey {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;

void AddButton(Ref<Node> parent, const char* name, float x, std::function<void()> click) {
  const Ref<Widget> widget = AddWidget(parent, name);
  widget->Place({0, 0}, {x, 100}, {200, 50});
  widget->node().Add<Image>()->catchesPointers = true;
  widget->node().Add<Button>()->onClick.Add(std::move(click));
}

/// "Hall" and "Yard" lead to each other; the hall's cellar has a door that does nothing, and its
/// stair breaks the game.
void BuildHall() {
  const Ref<Node> canvas = CreateNode("Canvas");
  canvas->Add<Canvas>();
  const Ref<Node> hall = AddWidget(canvas, "Hall")->node();
  const Ref<Node> cellar = AddWidget(canvas, "Cellar")->node();
  cellar->SetActive(false);
  AddButton(hall, "ToYard", 0, [] { LoadScene("Yard"); });
  AddButton(hall, "ToCellar", 300, [hall, cellar] {
    hall->SetActive(false);
    cellar->SetActive(true);
  });
  AddButton(cellar, "Door", 0, [] {});
  AddButton(cellar, "Stair", 300, [] { throw Fault("the stair gave way"); });
}

void BuildYard() {
  const Ref<Node> canvas = CreateNode("Canvas");
  canvas->Add<Canvas>();
  AddButton(canvas, "ToHall", 0, [] { LoadScene("Hall"); });
}

class MonkeyTest : public test::Playthrough {
 protected:
  Application MakeApplication() const override {
    return {.title = "House", .scenes = {{"Hall", BuildHall}, {"Yard", BuildYard}}};
  }
};

TEST_F(MonkeyTest, FindsADeadEndAndAFaultAndNamesWhereTheyAre) {
  playtest::Driver& game = Launch();
  Monkey player(game, {.seed = 3, .gameSeconds = 1200, .stuckSeconds = 60});
  player.Play();
  TakeFaultCount();  // The stair's, on purpose.

  ASSERT_EQ(player.Findings().size(), 2);
  const Finding& fault = player.Findings().front();
  EXPECT_EQ(fault.kind, "fault");
  EXPECT_EQ(fault.page, "Canvas/Cellar");
  EXPECT_THAT(fault.detail, HasSubstr("the stair gave way"));
  // The last action is what broke it: the stair tapped, a tap at a point on it, or a click, since
  // the mouse is a finger too.
  const std::string& last = fault.lastActions.back();
  const std::vector<PressableWidget> widgets = game.Widgets();
  const auto stair = std::ranges::find(widgets, "Stair", &PressableWidget::name);
  ASSERT_NE(stair, widgets.end());
  Vec2 point;
  const bool tappedAt = std::sscanf(last.c_str(), "tap at %f %f", &point.x, &point.y) == 2;
  // A point is given to the pixel.
  const Rect reach = Rect::Between(stair->screenRect.Min() - 0.5f, stair->screenRect.Max() + 0.5f);
  EXPECT_TRUE(last.find("Stair") != std::string::npos ||
              last.find("press mouse") != std::string::npos || (tappedAt && reach.Contains(point)))
      << last;
  const Finding& deadEnd = player.Findings().back();
  EXPECT_EQ(deadEnd.kind, "no way out");
  EXPECT_EQ(deadEnd.scene, "Hall");
  EXPECT_EQ(deadEnd.page, "Canvas/Cellar");
  EXPECT_THAT(deadEnd.detail, HasSubstr("[Door, Stair]"));
  EXPECT_LT(player.Tally().gameSeconds, 1200);
}

/// Three rooms in a ring, each with a door to the next.
class RingTest : public test::Playthrough {
 protected:
  Application MakeApplication() const override {
    Application ring{.title = "Ring"};
    for (const char* room : {"North", "East", "South"}) ring.scenes.push_back({room, [] {}});
    for (std::size_t i = 0; i < ring.scenes.size(); ++i) {
      const std::string next = ring.scenes[(i + 1) % ring.scenes.size()].name;
      ring.scenes[i].build = [next] {
        const Ref<Node> canvas = CreateNode("Canvas");
        canvas->Add<Canvas>();
        AddButton(canvas, "Door", 0, [next] { LoadScene(next); });
      };
    }
    return ring;
  }
};

TEST_F(RingTest, PagesThatLeadOnAreNoDeadEnd) {
  Monkey player(Launch(), {.seed = 3, .gameSeconds = 600, .stuckSeconds = 60});
  player.Play();
  EXPECT_THAT(player.Findings(), IsEmpty());
  EXPECT_GE(player.Tally().gameSeconds, 600);
  EXPECT_EQ(player.Tally().scenes.size(), 3);
}

/// A short run of the whole game; scripts/soak-monkey.sh plays it for an hour.
TEST(GameMonkey, PlaysAFewMinutesFromTheFirstSceneWithoutAFinding) {
  const TemporaryFolder data;
  playtest::Driver game(content::GameApplication(), {.data = data.Path(), .seed = 3});
  Monkey player(game, {.seed = 3, .gameSeconds = 240});
  player.Play();
  for (const Finding& finding : player.Findings()) {
    ADD_FAILURE() << finding.kind << " in " << finding.scene << " on " << finding.page << ": "
                  << finding.detail;
  }
  EXPECT_GE(player.Tally().scenes.size(), 3);
}

/// Homestead is locked and dear for a new player: reaching a match on it takes the open profile as
/// the game reads it, and the front end's pages.
class OpenProfileTest : public test::Playthrough {};

TEST_F(OpenProfileTest, OwnsEverythingAndHostsALockedMapFromTheFrontEnd) {
  game::WriteOpenProfile(DataFolder(), offline::menu::kMissionCount);
  playtest::Driver& driver = Launch({.scene = std::string(game::LaunchScene("Homestead"))});
  game::HostMatch(driver, "Homestead");
  EXPECT_EQ(driver.Scene(), "Homestead");
  driver.Until(
      "the match's controls", [&] { return !driver.Widgets().empty(); }, 10);

  using offline::menu::Upgradepage;
  // As the game has kept them through its first run.
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Totalmissionsunlocked), offline::menu::kMissionCount);
  for (int gun = 0; gun < std::ssize(Upgradepage::kFirstGuns); ++gun) {
    EXPECT_TRUE(Upgradepage::IsGunOwned(gun)) << gun;
  }
  EXPECT_GT(Upgradepage::CheckCash(), 100'000);
  ASSERT_TRUE(::online::Corvo::dataManager);
  EXPECT_GT(::online::Corvo::dataManager->playerInfo().Coins, 100'000);
  EXPECT_FALSE(game::IsMap("Menu"));
  EXPECT_EQ(game::LaunchScene("Menu"), "Menu");
}

/// A profile that has come as far as a mission, as a player who plays it: the mission list opens
/// on it, and the pages lead into it.
TEST_F(OpenProfileTest, OpensTheLastMissionOpenThroughTheMenu) {
  game::WriteOpenProfile(DataFolder(), 12);
  playtest::Driver& driver = Launch({.scene = game::MissionMenuScene()});
  game::OpenLastMission(driver);
  EXPECT_EQ(game::MissionOf(driver.Scene()), 12);
}

TEST(LastMissionOpen, ComesToEveryMissionOverTheSeedsOfASoak) {
  // A soak's runs take seeds one or two apart.
  for (const std::uint64_t step : {1ul, 2ul}) {
    std::set<int> missions;
    for (std::uint64_t seed = 1000; seed < 1000 + 200 * step; seed += step) {
      missions.insert(game::LastMissionOpen(seed));
    }
    EXPECT_EQ(std::ssize(missions), offline::menu::kMissionCount) << "seeds " << step << " apart";
    EXPECT_EQ(*missions.begin(), 1);
    EXPECT_EQ(*missions.rbegin(), offline::menu::kMissionCount);
  }
}

}  // namespace
}  // namespace monkey
