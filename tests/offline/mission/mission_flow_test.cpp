#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/tutorial/tutorialnew.h"
#include "offline/menu/upgradepage.h"
#include "support/frames.h"

namespace offline::battle {
namespace {

using engine::Preferences;
using engine::Time;
using menu::Upgradepage;

/// Answers the soldiers' pause and resume as a soldier would.
class FakeSoldier : public Component {
 public:
  bool paused = false;
  void ListMessages(engine::MessageTable& table) const override {
    // The names have to match the messages that the controller sends, since the link is made by
    // string and a misspelt one would leave paused unchanged.
    table.Add("Disableallcomponents", &FakeSoldier::Pause);
    table.Add("Enableallcomponents", &FakeSoldier::Resume);
  }
  void Pause() { paused = true; }
  void Resume() { paused = false; }
};

/// A mission controller with every page and label it drives, and a player on the ground.
class MissionFlow : public testing::Test {
 protected:
  void SetUp() override { Time::SetScale(1); }

  void Start(int mission) {
    // The mission number is set before the controller exists, because the controller picks its
    // table entries as it starts.
    UIcontrol::Levelselected = mission;
    engine::BuildWhole([&] {
      hud = engine::CreateNode("UIcontrol")->Add<UIcontrol>();
      // Targets, enemy counts and health begin with mission 1 at index 0. Rewards carry an unused
      // zero in front, so mission 2 reads target 5 and enemy count 6 but reward 350.
      hud->LevelTargetValues = {3, 5, 7};
      hud->LevelEnemycountvalues = {4, 6, 8};
      hud->LevelHealthvalues = {100, 110, 120};
      hud->LevelRewardvalues = {0, 300, 350, 400};
      // Every group becomes a separate root node, so hiding one cannot hide another and each can
      // be judged by its own flag.
      for (Ref<Node>* group :
           {&hud->Allcontrols, &hud->Flycontrolset, &hud->Shootingcontrolset, &hud->Jumpbutton,
            &hud->Pauseset, &hud->Resumepageset, &hud->Levelcompleteset, &hud->Levelcompletstarset,
            &hud->Levelfailstarset, &hud->Loadingset, &hud->Aliveenemieslesstext}) {
        *group = engine::CreateNode("Group");
      }
      for (Ref<engine::Text>* label :
           {&hud->Targettext, &hud->Alivetext, &hud->Totalreward, &hud->Nextbuttontext,
            &hud->Availablegrenadestext, &hud->Totalcoinstext}) {
        *label = engine::CreateNode("Label")->Add<engine::Text>();
      }
      const Ref<Node> body = engine::CreateNode("Player");
      player = body->Add<playercontroller>();
      // The player counts as landed from the start, so no sky-dive has to be played first.
      player->waitForLanding = false;
      soldier = engine::CreateNode("Soldier")->Add<FakeSoldier>();
      // The controller reaches soldiers through this list, which is how the fake one receives
      // pause and resume.
      hud->AllAIagents.push_back(soldier);
      const Ref<Node> hints = engine::CreateNode("Tutorial");
      tutorial = hints->Add<Tutorialnew>();
      tutorial->Flycontrolset = hints->AddChild("Flyhint");
      // The hint begins hidden so that a test can see the tutorial bring it up.
      tutorial->Flycontrolset->SetActive(false);
    });
    test::RunFrames(1);
  }

  // Several tests stop the clock, and a failed one may never restart it.
  void TearDown() override { Time::SetScale(1); }

  bool Shown(const Ref<Node>& group) const { return group->IsActiveSelf(); }
  int Coins() const { return Upgradepage::CheckCash(); }
  int Unlocked() const { return Preferences::GetInt(Upgradepage::Totalmissionsunlocked); }

  Ref<UIcontrol> hud;
  Ref<playercontroller> player;
  Ref<FakeSoldier> soldier;
  Ref<Tutorialnew> tutorial;
};

TEST_F(MissionFlow, AMissionStartsFromItsOwnTableEntriesWithLastMissionsFlagsCleared) {
  // Left-over values from an earlier mission, which the start has to clear or replace.
  UIcontrol::CheckJump = true;
  UIcontrol::Noofenemieskilled = 9;
  Start(2);
  EXPECT_FALSE(UIcontrol::CheckJump);
  EXPECT_EQ(UIcontrol::Leveltarget, 5);
  EXPECT_EQ(UIcontrol::Numberofenemiesalive, 6);
  EXPECT_EQ(hud->Alivetext->text, "6");
  EXPECT_FALSE(Shown(hud->Flycontrolset));
  // The target label is filled after about one second and the fly controls appear after about
  // three, here at 1.1 s and 3.1 s.
  test::Advance(1.1f);
  EXPECT_EQ(hud->Targettext->text, "0 / 5");
  test::Advance(2);
  EXPECT_TRUE(Shown(hud->Flycontrolset));
  EXPECT_FALSE(Tutorialnew::Obj) << "hints belong to the first mission";
  EXPECT_FALSE(tutorial->node().IsActiveSelf());
}

TEST_F(MissionFlow, WinningTheHighestUnlockedMissionPaysOnceAndUnlocksTheNext) {
  // Mission 1 is the highest unlocked, so this win pays and raises the count to 2.
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, 1);
  Start(1);
  hud->ShowLevelComplete();
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Unlocked(), 2);
  EXPECT_EQ(hud->Totalreward->text, "300");
  EXPECT_EQ(hud->Nextbuttontext->text, "下一关");
  EXPECT_TRUE(Shown(hud->Levelcompleteset));
  EXPECT_TRUE(Shown(hud->Levelcompletstarset));
  EXPECT_FALSE(Shown(hud->Levelfailstarset));
  hud->ShowLevelComplete();  // The kill-cam asks again.
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Unlocked(), 2);
  EXPECT_EQ(hud->Totalcoinstext->text, "300");
}

TEST_F(MissionFlow, AStoredCountBelowOneIsReadAsTheFirstMissionAndPaysOnce) {
  // The stored -2 is read as 1, so the first win pays 300 and stores 2. On the second run mission
  // 1 is no longer the highest unlocked and the coins stay at 300.
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, -2);
  Start(1);
  hud->ShowLevelComplete();
  EXPECT_EQ(Unlocked(), 2);
  Start(1);
  hud->ShowLevelComplete();
  EXPECT_EQ(Coins(), 300);
}

TEST_F(MissionFlow, AnEarlierMissionWonAgainShowsItsRewardButPaysNothing) {
  // Mission 2 lies below the highest unlocked mission 3, so its 350 is shown but not added to the
  // coins.
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, 3);
  Start(2);
  hud->ShowLevelComplete();
  EXPECT_EQ(hud->Totalreward->text, "350");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Unlocked(), 3);
}

TEST_F(MissionFlow, TheFirstOutcomeStandsWhicheverComesSecond) {
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, 1);
  Start(1);
  hud->ShowLevelFail();
  // The failure has already been decided, so this call may change neither the panel nor the coins.
  hud->ShowLevelComplete();
  EXPECT_TRUE(Shown(hud->Levelfailstarset));
  EXPECT_FALSE(Shown(hud->Levelcompletstarset));
  EXPECT_EQ(hud->Nextbuttontext->text, "再试一次");
  EXPECT_EQ(hud->Totalreward->text, "0");
  EXPECT_EQ(Coins(), 0) << "a lost mission pays nothing";
  EXPECT_EQ(Unlocked(), 1);
}

TEST_F(MissionFlow, AWinClosesTheResumeOfferSoItsCountdownCannotFailTheMission) {
  Start(1);
  hud->ShowResuemPage();
  EXPECT_TRUE(soldier->paused);
  test::Advance(2);
  hud->ShowLevelComplete();
  EXPECT_FALSE(Shown(hud->Resumepageset));
  // Seven seconds have now passed since the offer opened, beyond its limit of five, so a countdown
  // still running would have failed the mission by now.
  test::Advance(5);
  EXPECT_EQ(hud->DecidedOutcome(), UIcontrol::Outcome::kComplete);
  EXPECT_TRUE(Shown(hud->Levelcompletstarset));
  hud->ShowResuemPage();  // A late death after the win.
  EXPECT_FALSE(Shown(hud->Resumepageset));
}

TEST_F(MissionFlow, OnceTheKillTargetIsReachedNoDeathBeforeThePanelFailsTheMission) {
  Preferences::SetInt(Upgradepage::Totalmissionsunlocked, 1);
  Start(1);
  hud->ShowResuemPage();  // A death a few seconds before the winning grenade.
  // Counted from the opening of the offer, the target is reached at 4 s, the offer ends at 5 s and
  // the win is due at 6 s. The checks at 5.2 s fall between the last two, where the outcome has to
  // be still open.
  test::Advance(4);
  UIcontrol::Noofenemieskilled = UIcontrol::Leveltarget;  // The grenade's kills.
  hud->CallAfter(2, &UIcontrol::ShowLevelComplete);       // As the death check asks.
  test::Advance(1.2f);                                    // The offer runs out.
  EXPECT_FALSE(hud->Isresumepageopened);
  EXPECT_EQ(hud->DecidedOutcome(), UIcontrol::Outcome::kUndecided);
  hud->ShowResuemPage();  // The blast's own damage to the player, a second and a third time.
  EXPECT_FALSE(Shown(hud->Resumepageset));
  // Even a direct call to fail is refused once the kills have reached the target, although no
  // outcome has been recorded yet.
  hud->ShowLevelFail();
  EXPECT_EQ(hud->DecidedOutcome(), UIcontrol::Outcome::kUndecided);
  test::Advance(1);
  EXPECT_EQ(hud->DecidedOutcome(), UIcontrol::Outcome::kComplete);
  EXPECT_TRUE(Shown(hud->Levelcompletstarset));
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Unlocked(), 2);
}

TEST_F(MissionFlow, TheResumeOfferFailsTheMissionAfterFiveSecondsOfGameTimeOnly) {
  Start(1);
  hud->ShowResuemPage();
  Time::SetScale(0);  // As while a video plays.
  // Eight seconds pass at scale zero without using up the offer. Only the 4.9 s and 0.2 s that
  // follow count, which together cross the limit of five.
  test::Advance(8);
  EXPECT_TRUE(hud->Isresumepageopened);
  Time::SetScale(1);
  test::Advance(4.9f);
  EXPECT_TRUE(hud->Isresumepageopened);
  test::Advance(0.2f);
  EXPECT_FALSE(hud->Isresumepageopened);
  EXPECT_EQ(hud->DecidedOutcome(), UIcontrol::Outcome::kFailed);
  EXPECT_TRUE(Shown(hud->Levelfailstarset));
}

TEST_F(MissionFlow, ResumingRevivesThePlayerAtHalfHealthAndWakesTheSoldiers) {
  Start(1);
  // Start makes no health bar, so this test supplies one to see its fill change.
  hud->Healthvalue = engine::CreateNode("Health")->Add<engine::Image>();
  player->IsDead = true;
  player->hitpoints = 0;
  hud->ShowResuemPage();
  hud->Resumegame();
  EXPECT_FALSE(player->IsDead);
  // Half of the 100 that the health table gives mission 1.
  EXPECT_EQ(player->hitpoints, 50);
  EXPECT_EQ(hud->Healthvalue->FillAmount(), 0.5f);
  EXPECT_FALSE(soldier->paused);
  EXPECT_FALSE(Shown(hud->Resumepageset));
}

TEST_F(MissionFlow, GoingHomeFromThePauseUnfreezesTime) {
  Start(1);
  hud->Showpauseset();
  EXPECT_EQ(Time::Scale(), 0);
  // Going home loads a scene by name, so a Menu scene has to be registered first.
  engine::SetSceneList({{.name = "Menu", .build = [] {}}});
  hud->Gotohomenow();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Shown(hud->Loadingset));
  EXPECT_TRUE(test::AdvanceUntil([] { return engine::CurrentSceneName() == "Menu"; }, 5));
}

TEST_F(MissionFlow, AGrenadeIsSpentOnlyWhenAThrowStarts) {
  Preferences::SetInt(Upgradepage::Grenadesavailable, 2);
  Start(1);
  EXPECT_EQ(hud->Availablegrenadestext->text, "2");
  hud->Throwgrenade();
  EXPECT_TRUE(player->IsThrowingGrenade);
  // The throw in progress blocks this one, so the stock falls from 2 to 1 and not to 0.
  hud->Throwgrenade();  // Tapped again while the first is on its way.
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 1);
  EXPECT_EQ(hud->Availablegrenadestext->text, "1");
  // Two seconds are enough for the throw to finish and the next to be accepted.
  test::Advance(2);
  hud->Throwgrenade();
  hud->Throwgrenade();
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 0);
  test::Advance(2);
  // The stock is already 0 and has to stay there instead of going to -1.
  hud->Throwgrenade();
  EXPECT_FALSE(player->IsThrowingGrenade) << "with none left nothing happens";
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 0);
}

TEST_F(MissionFlow, TheJumpButtonStandsACrouchingPlayerUpInsteadOfJumping) {
  Start(1);
  hud->CheckCrouchStatus();
  // The first press only ends the crouch, and it takes the second to set the jump flag. The flag
  // then stays set until DisableJumpe clears it.
  hud->CheckJumpfunc();
  EXPECT_FALSE(UIcontrol::CheckCrouch);
  EXPECT_FALSE(UIcontrol::CheckJump);
  hud->CheckJumpfunc();
  EXPECT_TRUE(UIcontrol::CheckJump);
  hud->DisableJumpe();
  EXPECT_FALSE(UIcontrol::CheckJump);
}

TEST_F(MissionFlow, TheFirstMissionShowsTheFlyHintAfterThreeSeconds) {
  Start(1);
  ASSERT_TRUE(Tutorialnew::Obj);
  // The two waits add up to 3.1 s, so the hint has to appear between 2.9 s and that moment.
  test::Advance(2.9f);
  EXPECT_FALSE(tutorial->Flycontrolset->IsActiveSelf());
  test::Advance(0.2f);
  EXPECT_TRUE(tutorial->Flycontrolset->IsActiveSelf());
  tutorial->Hideflycontrolset();
  EXPECT_FALSE(tutorial->Flycontrolset->IsActiveSelf());
}

TEST_F(MissionFlow, TheWorldHoldsStillWhileTheGroundHintIsRead) {
  Start(1);
  // The ground hint is not part of Start, so the tests that need it attach one of their own.
  tutorial->Shootcontrolset = tutorial->node().AddChild("Shoothint");
  tutorial->Showshootcontrolset();
  EXPECT_EQ(Time::Scale(), 0);
  tutorial->Hideshootcontrolset();
  EXPECT_EQ(Time::Scale(), 1);
  // Closing the ground hint switches off the whole tutorial node and not just the card.
  EXPECT_FALSE(tutorial->node().IsActiveSelf());
}

TEST_F(MissionFlow, TheNoticeOfTooFewEnemiesLeftGivesWayToTheEndPanel) {
  Start(1);
  hud->ShowLiveplayersless();
  EXPECT_TRUE(Shown(hud->Aliveenemieslesstext));
  hud->ShowLevelFail();
  EXPECT_TRUE(Shown(hud->Levelcompleteset));
  EXPECT_FALSE(Shown(hud->Aliveenemieslesstext)) << "it would show through the panel";
}

TEST_F(MissionFlow, TheResumeOfferAndTheEndPanelCloseAnOpenHint) {
  Start(1);
  tutorial->Shootcontrolset = tutorial->node().AddChild("Shoothint");
  tutorial->Showshootcontrolset();
  // The player can die while the hint is open, and the offer must not end up sharing the screen
  // with it.
  hud->ShowResuemPage();
  EXPECT_FALSE(tutorial->node().IsActiveSelf());
  EXPECT_TRUE(hud->Isresumepageopened);
}

}  // namespace
}  // namespace offline::battle
