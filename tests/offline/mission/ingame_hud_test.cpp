/*
 * Builds the HUD that the game itself uses, attaches it to a mission controller and checks which
 * parts exist, show or hide. The tests call the controller's own methods and then read node
 * visibility, label text and screen rectangles. No player, soldiers or terrain are made, so
 * whatever a test sees comes from the controller and the HUD alone.
 */
#include <gtest/gtest.h>

#include "content/offline/ingame/ingame_hud.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "support/frames.h"

namespace content {
namespace {

using offline::battle::UIcontrol;

/// The mission's real HUD on its controller, without the rest of the scene.
class IngameHudTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::BuildWhole([&] {
      mission = engine::CreateNode("UIcontrol")->Add<UIcontrol>();
      // The tables reach only as far as the first mission. Targets and enemy counts start with
      // mission 1 at index 0, while rewards are indexed by the mission number, so 300 at index 1
      // belongs to mission 1.
      mission->LevelTargetValues = {3};
      mission->LevelEnemycountvalues = {5};
      mission->LevelRewardvalues = {0, 300};
      hud = BuildIngameHud(mission);
    });
    test::RunFrames(2);
  }

  // An unset reference counts as not shown, so a missing part fails a positive check instead of
  // crashing the test.
  static bool Seen(const Ref<Node>& node) { return node && node->IsActive(); }

  Ref<UIcontrol> mission;
  IngameHud hud;
};

TEST_F(IngameHudTest, EveryPartThatTheControllerDrivesIsThere) {
  for (const Ref<Node>& part :
       {mission->Allcontrols, mission->Flycontrolset, mission->Shootingcontrolset,
        mission->Jumpbutton, mission->Launcherobj, mission->Weaponobj, mission->Pauseset,
        mission->Resumepageset, mission->Levelcompleteset, mission->Levelcompletstarset,
        mission->Levelfailstarset, mission->Loadingset, mission->Mapset,
        mission->Aliveenemieslesstext, mission->Headshotobj, mission->Chopperalertmessageobj}) {
    EXPECT_TRUE(part);
  }
  for (const Ref<engine::Text>& label :
       {mission->Totalkills, mission->Totalheadshots, mission->Totalreward, mission->Nextbuttontext,
        mission->Targettext, mission->Alivetext, mission->Availablegrenadestext,
        mission->Totalcoinstext, mission->Loadingtext, hud.countdown}) {
    EXPECT_TRUE(label);
  }
  EXPECT_TRUE(mission->Crosshair && mission->Sniperscope && mission->Healthvalue &&
              mission->Hiteffect && mission->Resumefillimg);
  EXPECT_EQ(mission->Othersoundclips.Count(), 7);
  EXPECT_FALSE(mission->RandomLoadingtexts.empty());
  EXPECT_TRUE(hud.flyStick && hud.moveStick && hud.canopyButton && hud.map);
  // The label already holds the enemy count from the table, which shows that the controller has
  // started with this HUD attached.
  EXPECT_EQ(mission->Alivetext->text, "5");
}

TEST_F(IngameHudTest, TheRideShowsTheJumpAndLaterTheFlyControlsButNoFightControls) {
  EXPECT_TRUE(Seen(mission->Jumpbutton));
  EXPECT_FALSE(Seen(mission->Flycontrolset));
  EXPECT_FALSE(Seen(mission->Shootingcontrolset));
  // The fly controls come up three seconds into the ride, and the crosshair has to stay hidden
  // even then.
  test::Advance(3.1f);
  EXPECT_TRUE(Seen(mission->Flycontrolset));
  EXPECT_FALSE(mission->Crosshair->node().IsActive());
}

TEST_F(IngameHudTest, OnADesktopTheFightsControlsKeepToTheCornersClearOfTheAimsArea) {
  // The ride keeps this group hidden, so it is switched on by hand, and the frame after it lets
  // the layout settle before rectangles are read.
  mission->Shootingcontrolset->SetActive(true);
  test::RunFrames(1);
  const engine::Rect screen = mission->Allcontrols->Get<engine::Widget>()->ScreenRect();
  ASSERT_GT(screen.width, 0);
  // Where soldiers stand round the crosshair: two thirds of the width, half the height.
  const Vec2 aim = mission->Crosshair->node().Get<engine::Widget>()->ScreenRect().Centre();
  // These are distances to either side of the crosshair. On a screen of 1920 by 1080 they are 640
  // and 270, which keeps an area of 1280 by 540 free.
  const Vec2 reach{screen.width / 3, screen.height / 4};
  // The stick is added by hand because the search below collects only buttons.
  List<Ref<Node>> controls = {hud.moveStick};
  for (const Ref<engine::Button>& button :
       mission->Shootingcontrolset->GetAllInChildren<engine::Button>()) {
    controls.push_back(Ref<Node>(button->node()));
  }
  // Without a minimum count, an empty group would pass the loop below unnoticed.
  ASSERT_GE(controls.size(), 7u);
  for (const Ref<Node>& control : controls) {
    const engine::Rect rect = control->Get<engine::Widget>()->ScreenRect();
    // Two rectangles are apart as soon as they are separated on one axis, so a single true
    // comparison is enough. A control low on the screen may therefore sit directly beneath the
    // crosshair.
    const bool clear = rect.Max().x <= aim.x - reach.x || rect.Min().x >= aim.x + reach.x ||
                       rect.Max().y <= aim.y - reach.y || rect.Min().y >= aim.y + reach.y;
    EXPECT_TRUE(clear) << control->Name();
  }
}

TEST_F(IngameHudTest, AHitAndAHeadShotShowOnlyForAMoment) {
  for (const Ref<Node>& flash : {Ref<Node>(mission->Hiteffect->node()), mission->Headshotobj}) {
    flash->SetActive(true);
    // Each flash is still on after 0.5 s and has switched itself off by 1.7 s, with no call from
    // the test to hide it.
    test::Advance(0.5f);
    EXPECT_TRUE(flash->IsActiveSelf());
    test::Advance(1.2f);
    EXPECT_FALSE(flash->IsActiveSelf());
  }
}

TEST_F(IngameHudTest, TheMessageThatTooFewAreLeftOutlastsTheControls) {
  mission->ShowLiveplayersless();
  EXPECT_FALSE(Seen(mission->Allcontrols));
  EXPECT_TRUE(Seen(mission->Aliveenemieslesstext));
}

TEST_F(IngameHudTest, EachPageShowsOverTheHud) {
  mission->Showpauseset();
  EXPECT_TRUE(Seen(mission->Pauseset));
  mission->Hidepauseset();
  EXPECT_FALSE(Seen(mission->Pauseset));
  mission->ShowResuemPage();
  EXPECT_TRUE(Seen(mission->Resumepageset));
  // The resume page is deliberately left open here, because the end panel has to close it.
  mission->ShowLevelComplete();
  EXPECT_FALSE(Seen(mission->Resumepageset));
  EXPECT_TRUE(Seen(mission->Levelcompleteset));
  EXPECT_TRUE(Seen(mission->Levelcompletstarset));
  EXPECT_FALSE(Seen(mission->Levelfailstarset));
  EXPECT_EQ(mission->Totalreward->text, "300");
  // The earlier pause stopped the clock, and none of the later pages may leave it stopped.
  EXPECT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace content
