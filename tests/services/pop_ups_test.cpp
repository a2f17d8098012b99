/*
 * Drives the pop-ups and panels of the services directly through their instances, without playing
 * a whole launch. Time moves only when a test advances it or runs frames, so delayed payments and
 * animations can be checked at chosen moments. Preferences, the desktop's switches and the
 * scripted overlays set the conditions; the balance, the log and the active flags of the nodes
 * show the outcome.
 */
#include "boot_fixture.h"
#include "engine/animation/tween.h"
#include "scripted_overlays.h"

namespace services {
namespace {

using RewardDescType = AdManager::RewardDescType;
using test::Advance;
using test::RunFrames;

class PopUpTest : public BootTest {
 protected:
  // The preferences and the offline setting have to be in place before Boot, which each test calls
  // itself. Tests that need the services online derive from BootTest instead.
  PopUpTest() { UseLaterLaunchOffline(); }

  // Lists the buttons that are switched on, in a fixed order. It reads each button's own flag, so
  // it tells which one was chosen and not whether the strip around it is visible.
  static List<std::string> ShownSocialButtons() {
    const auto strip = SocialBtnsController::instance;
    List<std::string> shown;
    for (const auto& button :
         {strip->FacebookBtn, strip->YoutubeBtn, strip->TwitterBtn, strip->InstagramBtn}) {
      if (button->IsActiveSelf()) shown.push_back(button->Name());
    }
    return shown;
  }
};

TEST_F(PopUpTest, AShareReopenedBeforeItsCloseButtonGrewStillShowsIt) {
  Boot();
  const auto share = SharePage::instance;
  share->Open();
  Advance(1);
  // Closes while the first opening is still animating. Whatever that opening left running must not
  // disturb the second, which has to end with the button at full size and the panel in place.
  share->Close();
  share->Open();
  Advance(3.5f);
  EXPECT_NEAR(share->CloseBtn->LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(share->PopUp->Get<engine::Widget>()->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(PopUpTest, SharingPaysAfterTwoSecondsAndIsNotMarkedWhenTheShareFails) {
  Boot();
  Hub().ShareCoins = 250;
  const auto share = SharePage::instance;
  // A share that can't start must leave no mark and keep the page open, so that the player can try
  // again.
  engine::TheDesktop().java.fails = true;
  share->Open();
  share->ShareClick();
  EXPECT_FALSE(engine::Preferences::Has("IsFBShared"));
  EXPECT_TRUE(share->IsOpen());
  engine::TheDesktop().java.fails = false;
  share->ShareClick();
  EXPECT_EQ(engine::Preferences::GetString("IsFBShared"), "true");
  EXPECT_FALSE(share->IsOpen());
  // The page closes and the mark is set at once, but the coins come two seconds later; 2.1 gets
  // just past that.
  Advance(2.1f);
  EXPECT_EQ(balance, 250);
  EXPECT_EQ(CoinsAddedPopUp::instance->Desc->text, "Thank you for Sharing!");
}

TEST_F(PopUpTest, StarsStayLitAndOnlyFourOrMoreLeadToTheStore) {
  Boot();
  Hub().RateCoins = 300;
  const auto rate = RatePage::instance;
  rate->Open();
  // Five lights all the stars, and the lower choice after it puts none out. The button below
  // follows the latest click: 2 offers the thanks, 4 offers the store.
  rate->StarClick(5);
  rate->StarClick(2);
  EXPECT_TRUE(std::ranges::all_of(rate->FillStars, [](auto star) { return star->IsActiveSelf(); }));
  EXPECT_TRUE(rate->ThankYouBtn->IsActiveSelf());
  EXPECT_FALSE(rate->RateBtn->IsActiveSelf());
  rate->StarClick(4);
  EXPECT_TRUE(rate->RateBtn->IsActiveSelf());

  rate->RateClick();
  EXPECT_EQ(engine::Preferences::GetString("IsRated"), "true");
  EXPECT_EQ(log.Count("phone: open market://details?id=com.example.harrowmarch"), 1);
  Advance(2.1f);
  EXPECT_EQ(balance, 300);
  EXPECT_EQ(CoinsAddedPopUp::instance->Desc->text, "Thank you for Rating!");
}

TEST_F(PopUpTest, TheRateButtonOpensThePopUpUntilThePlayerHasRated) {
  Boot();
  const auto button = Button(engine::CreateNode("Menu"), "RateUs");
  button->Add<RateBtnHandler>();
  // Lets the added handler start before the click is raised on the button.
  RunFrames();
  button->Get<engine::Button>()->onClick.Raise();
  EXPECT_TRUE(RatePage::instance->IsOpen());
  // Leaving through the thanks also counts as having rated, so the button is disabled, but no
  // coins are paid.
  RatePage::instance->ThankYouClick();
  EXPECT_FALSE(button->Get<engine::Button>()->interactable);
  EXPECT_EQ(balance, 0);
}

TEST_F(PopUpTest, TheCoinsPopUpKeepsItsHeadingForTheGiftAndPaysOneMoreVideo) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  Boot();
  const auto coins = CoinsAddedPopUp::instance;
  coins->Open(10, RewardDescType::Rating);
  // The gift leaves the heading as the previous opening set it, while a notification clears it.
  // Reusing one pop-up for both shows the difference.
  coins->Open(10, RewardDescType::WelcomeGift);
  EXPECT_EQ(coins->Desc->text, "Thank you for Rating!");
  coins->Open(10, RewardDescType::Notification);
  EXPECT_EQ(coins->Desc->text, "");

  coins->WatchVideoClick();
  RunFrames();
  screens.EndVideo(true);
  RunFrames(2);
  // The balance holds the video's 200 alone: opening the pop-up three times with 10 displays an
  // amount but doesn't pay it.
  EXPECT_EQ(balance, 200);
  EXPECT_FALSE(coins->IsOpen());
  // Two separate messages that differ in the case of one letter, so both the order and the
  // spelling matter here.
  EXPECT_EQ(screens.toasts, (std::vector<std::string>{"200 coins added successfully",
                                                      "200 Coins added successfully"}));
}

TEST_F(PopUpTest, TheSocialStripOffersOneUnusedPagePerOpeningInTurn) {
  Boot();
  EXPECT_FALSE(SocialBtnsController::instance->node().IsActiveSelf());
  Hub().ShowSocialBtns();
  EXPECT_EQ(ShownSocialButtons(), List<std::string>{"FacebookBtnClick"});
  Hub().HideSocialBtns();
  Hub().ShowSocialBtns();
  EXPECT_EQ(ShownSocialButtons(), List<std::string>{"YoutubeBtnClick"});
  // Asking again moves on to the next button even though the strip was not hidden in between.
  Hub().ShowSocialBtns();  // Already shown.
  EXPECT_EQ(ShownSocialButtons(), List<std::string>{"TwitterBtnClick"});

  // A click marks the page as used and moves straight on to the next button; its 100 coins follow
  // after two seconds.
  SocialBtnsController::instance->TwitterBtnClick();
  EXPECT_EQ(ShownSocialButtons(), List<std::string>{"InstagramBtnClick"});
  Advance(2.1f);
  EXPECT_EQ(balance, 100);
  engine::Preferences::SetString("FacebookUsed", "true");
  SocialBtnsController::instance->GetBtnDisplay();  // Wraps from 4 past the used ones.
  EXPECT_EQ(ShownSocialButtons(), List<std::string>{"YoutubeBtnClick"});

  // Facebook was marked above and Twitter by its click, so these two leave no unused page and the
  // strip has nothing to offer.
  for (const char* key : {"YoutubeUsed", "InstagramUsed"})
    engine::Preferences::SetString(key, "true");
  SocialBtnsController::instance->GetBtnDisplay();
  EXPECT_TRUE(ShownSocialButtons().empty());
}

TEST_F(PopUpTest, AMenuPageOffersTheStripAndTheMoreGamesPanelWhileItShows) {
  Boot();
  const auto page = engine::CreateNode("Menu");
  page->Add<PageServiceLinks>();
  RunFrames();
  EXPECT_TRUE(SocialBtnsController::instance->node().IsActiveSelf());
  EXPECT_FALSE(LCMoreGames::instance->IsOpen());  // No pictures yet.

  const auto picture = engine::Share(engine::Sprite{});
  Hub().MgImgList = {picture};
  // Builds the list while the page is already showing; the panel then opens on a following frame
  // without the page being shown again.
  LCMoreGames::instance->CreateMGList(1);
  RunFrames();
  EXPECT_TRUE(LCMoreGames::instance->IsOpen());
  LCMoreGames::instance->Close();  // The player's choice, for this showing of the page.
  RunFrames();
  EXPECT_FALSE(LCMoreGames::instance->IsOpen());

  page->SetActive(false);
  EXPECT_FALSE(SocialBtnsController::instance->node().IsActiveSelf());
  // Showing the page anew forgets that the player closed the panel.
  page->SetActive(true);
  EXPECT_TRUE(LCMoreGames::instance->IsOpen());
}

TEST_F(BootTest, WhenTheWebViewFailsBackOpensTheNativePanelAndMoreGamesOnlyLogs) {
  UsePreferences(R"({"IsGotWelcomeGift": "true"})");
  // Set before the boot, so the web view fails from the start. The services are online here, and
  // still the back key has to fall back to the native panel.
  engine::TheDesktop().java.fails = true;
  Boot();
  RunFrames(3);
  Hub().ShowMoreGames();
  EXPECT_FALSE(WebViewController::instance->showWebView);
  PressBack();
  EXPECT_TRUE(ExitPopUp::instance->isNativeExtiOpened);
  EXPECT_FALSE(WebViewController::instance->showExitView);
}

TEST_F(PopUpTest, BackOfflineTogglesTheNativeExitPanel) {
  Boot();
  const auto exit = ExitPopUp::instance;
  PressBack();
  EXPECT_TRUE(exit->ExitInNoNet->IsActiveSelf());
  // Gives the button time to grow to its full size.
  Advance(1.2f);
  EXPECT_NEAR(exit->YesBtn->LocalScale().x, 1, 1e-3);
  PressBack();
  EXPECT_FALSE(exit->ExitInNoNet->IsActiveSelf());
  EXPECT_FALSE(exit->isNativeExtiOpened);
}

TEST_F(BootTest, BackOnlineGoesToTheExitPageAndAShownPageAlwaysTakesTheKey) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UsePreferences(R"({"IsGotWelcomeGift": "true"})");
  Boot();
  RunFrames(3);
  const auto web = WebViewController::instance;

  // With a page on screen, back closes that page and goes no further: neither the web exit page
  // nor the native panel may open.
  Hub().ExitLink.clear();
  Hub().ShowMoreGames();
  RunFrames();
  PressBack();
  EXPECT_FALSE(web->showWebView);
  EXPECT_FALSE(web->showExitView);
  EXPECT_FALSE(ExitPopUp::instance->isNativeExtiOpened);
  EXPECT_EQ(screens.hiddenWebPages, 1);

  Hub().ExitLink = "https://games.example.com/goodbye";
  PressBack();
  EXPECT_TRUE(web->showExitView);
  // One page for the games and one for the exit. The check must stop the test on failure, since
  // the next lines use the last page.
  ASSERT_EQ(screens.webPages.size(), 2u);
  ASSERT_TRUE(screens.webPages.back().onQuit);
  PressBack();
  EXPECT_FALSE(web->showExitView);

  // Opens the exit page once more, because the press before closed it, and then raises its
  // callbacks as the page would. Frames run after each, as their effect isn't expected at once.
  PressBack();
  screens.webPages.back().onTile("com.example.skyline");
  RunFrames(2);
  EXPECT_EQ(log.Count("phone: open market://details?id=com.example.skyline"), 1);
  screens.webPages.back().onQuit();
  RunFrames(2);
  EXPECT_EQ(log.Count("----------ExitApp---"), 1);
}

TEST_F(BootTest, TheMoreGamesPanelShowsOneTileAtATimeInTurnOnceItsListIsBuilt) {
  UseLaterLaunchOffline();
  Boot();
  const auto panel = LCMoreGames::instance;
  Hub().ShowLCMoreGames();
  // Before its list is built the panel refuses to open.
  EXPECT_FALSE(panel->IsOpen());

  const auto picture = engine::Share(engine::Sprite{});
  Hub().MgImgList = {picture, picture, picture, picture};  // More pictures than tiles.
  Hub().MgLinkToList = {"https://a.example.com/"};
  panel->CreateMGList(4);
  // Four pictures meet three tiles, so the count stops at 3.
  EXPECT_EQ(panel->MgListCount, 3);
  // The last tile was shown before, so the next index, 3, wraps to 0; the opening stores that in
  // turn.
  engine::Preferences::SetInt("LastShownMGIndex", 2);
  Hub().ShowLCMoreGames();
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_TRUE(panel->MGList[0]->node().IsActiveSelf());
  EXPECT_FALSE(panel->MGList[2]->node().IsActiveSelf());
  EXPECT_EQ(engine::Preferences::GetInt("LastShownMGIndex"), 0);

  panel->MGBtnClick(0);
  panel->MGBtnClick(2);  // A tile without a link.
  EXPECT_EQ(log.Count("phone: open https://a.example.com/"), 1);
  Hub().HideLCMoreGames();
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(BootTest, SigningInIsInteractiveOnceAndReportsFollowOnlyWhileSignedIn) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UseLaterLaunchOffline();
  engine::TheDesktop().gameServices.achievements = {{"HarrowmarchLocal01", "First blood", ""},
                                                    {"HarrowmarchLocal02", "Second wind", ""}};
  Boot();
  const auto services = PlayServicesController::instance;
  // Positions in this list match the achievements, counted from 0. Level 2 stands at positions 1
  // and 2 but brings one report, for the achievement at position 1. Level 3 isn't listed, and
  // level 11 stands at position 10, beyond the tenth, so neither reports anything.
  services->UnlockAchievementsInLvls = {1, 2, 2, 4, 5, 6, 7, 8, 9, 10, 11};
  Hub().ShowLeaderBoards();
  EXPECT_EQ(log.Count("Cannot show leaderboard: not authenticated"), 1);
  RunFrames(2);
  EXPECT_EQ(engine::Preferences::GetString("IsGoogleAuthenticate"), "true");

  Hub().RunActions(AdManager::PageType::LC, 2, 1200);
  Hub().RunActions(AdManager::PageType::LC, 3, 0);
  Hub().RunActions(AdManager::PageType::LC, 11, 0);  // Past the tenth achievement.
  RunFrames(2);
  EXPECT_EQ(log.Count("phone: game services progress"), 1);
  EXPECT_EQ(log.Count("progress HarrowmarchLocal02"), 1);
  Hub().ShowLeaderBoards();
  Hub().ShowAchievements();
  ASSERT_EQ(screens.leaderboard.size(), 1u);
  // The later reports with a score of 0 don't replace the 1200.
  EXPECT_EQ(screens.leaderboard[0].detail, "1200");
  ASSERT_EQ(screens.achievements.size(), 2u);
  EXPECT_FALSE(screens.achievements[0].isAchieved);
  EXPECT_TRUE(screens.achievements[1].isAchieved);

  // Two visits to the menu while signed in must not ask again, so the log still holds one sign-in
  // of each kind.
  Hub().RunActions(AdManager::PageType::Menu, 1, 0);
  Hub().RunActions(AdManager::PageType::Menu, 1, 0);
  EXPECT_EQ(log.Count("phone: game services silent sign-in"), 1);
  EXPECT_EQ(log.Count("phone: game services interactive sign-in"), 1);
}

}  // namespace
}  // namespace services
