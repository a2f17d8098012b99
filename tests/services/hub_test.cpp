/*
 * Follows the hub through a launch and through its ads, pages and payments. Each test boots the
 * scene, changes the hub's public fields where needed and advances game time around the delays,
 * then reads the result from the log, the open pages and the fixture's balance. Videos are ended
 * by scripted overlays, and failures of the phone are switched on through the desktop's flags.
 */
#include "boot_fixture.h"
#include "scripted_overlays.h"

namespace services {
namespace {

using PageType = AdManager::PageType;
using RewardDescType = AdManager::RewardDescType;
using RewardType = AdManager::RewardType;
using test::Advance;
using test::RunFrames;

// Cut off before True or False, so it counts openings of either cause; tests that care about the
// cause search for the full line.
constexpr char kOpenLine[] = "-------- CallToOpenMenuScene IsFromXml=";

TEST_F(BootTest, TheFirstRunOpensTheFirstSceneAtOnceAndTheGiftPaysOnClaim) {
  Boot();
  RunFrames(2);

  EXPECT_TRUE(IsFirstSceneOpen());
  // Stored as soon as the gift is shown, before it is claimed.
  EXPECT_EQ(engine::Preferences::GetString("IsGotWelcomeGift"), "true");
  EXPECT_EQ(engine::Preferences::GetInt("SessionCount"), 1);
  EXPECT_FALSE(Hub().Loading->IsActiveSelf());
  EXPECT_EQ(log.Count(kOpenLine), 1);
  ASSERT_TRUE(WelcomeGiftPage::instance->IsOpen());  // Kept alive over the new scene.

  WelcomeGiftPage::instance->claimBtnClick();
  RunFrames();
  EXPECT_EQ(balance, 500);
  EXPECT_EQ(storeRefreshes, 1);
  // The gift has a page of its own, so its payment does not open the coins pop-up.
  EXPECT_FALSE(CoinsAddedPopUp::instance->IsOpen());
  EXPECT_FALSE(WelcomeGiftPage::instance->IsOpen());
  EXPECT_EQ(log.Count(kOpenLine), 1);
}

TEST_F(BootTest, ALaterRunWithoutTheMenuAdWaitsEightSecondsUnderTheOverlay) {
  UseLaterLaunchOffline();
  Boot();
  EXPECT_TRUE(Hub().Loading->IsActiveSelf());
  // One line for each of the two configuration documents.
  EXPECT_EQ(log.Count("No Internet Connection to get XML data"), 2);
  // The two steps add up to 8.2 seconds and enclose the eight-second wait from both sides.
  Advance(7.8f);
  EXPECT_FALSE(IsFirstSceneOpen());
  Advance(0.4f);
  EXPECT_TRUE(IsFirstSceneOpen());
  EXPECT_FALSE(Hub().Loading->IsActiveSelf());
  EXPECT_EQ(engine::Preferences::GetInt("SessionCount"), 2);
  EXPECT_FALSE(WelcomeGiftPage::instance->IsOpen());
}

TEST_F(BootTest, TheLargestSessionCountStaysAsItIs) {
  // The largest 32-bit int: adding one would overflow, so the count must stay.
  UsePreferences(R"({"IsGotWelcomeGift": "true", "SessionCount": 2147483647})");
  Boot();
  EXPECT_EQ(Hub().SessionCount, 2147483647);
  EXPECT_EQ(engine::Preferences::GetInt("SessionCount"), 2147483647);
}

TEST_F(BootTest, TheBundledMenuAdOpensTheSceneOnceAndShowsItsPopUpOnce) {
  UsePreferences(R"({"IsGotWelcomeGift": "true"})");
  Boot();
  ASSERT_TRUE(test::AdvanceUntil(IsFirstSceneOpen, 1));
  EXPECT_EQ(log.Count("-------- CallToOpenMenuScene IsFromXml=True"), 1);
  // The pop-up comes `menuAdDelay` after the scene has opened; the extra tenth steps over the
  // edge.
  Advance(Hub().menuAdDelay + 0.1f);
  EXPECT_TRUE(MenuAdPage::instance->IsOpen());
  EXPECT_TRUE(Hub().IsMenuAdOpened);
  // Passes the eight-second fallback, which must not open the scene again.
  Advance(8);
  EXPECT_EQ(log.Count(kOpenLine), 1);

  MenuAdPage::instance->Close();
  // Leaves for another scene and comes back, since the pop-up belongs to the first visit only.
  engine::LoadScene(2);
  RunFrames();
  engine::LoadScene(1);
  Advance(Hub().menuAdDelay + 0.1f);
  EXPECT_FALSE(MenuAdPage::instance->IsOpen());
  EXPECT_FALSE(Hub().Loading->IsActiveSelf());
}

TEST_F(BootTest, TheMenuAdThatArrivesUnderTheWelcomeGiftOpensNothing) {
  // With no preferences this is a first launch, so the gift has already opened the scene when the
  // bundled menu ad arrives.
  Boot();
  RunFrames(3);
  EXPECT_TRUE(WelcomeGiftPage::instance->IsOpen());
  EXPECT_TRUE(Hub().menuAdImg);
  EXPECT_EQ(log.Count("-------- CallToOpenMenuScene IsFromXml=True"), 0);
  EXPECT_EQ(log.Count(kOpenLine), 1);
}

TEST_F(BootTest, RotationsSkipSwitchedOffEntriesForAtMostThreeSteps) {
  UseLaterLaunchOffline();
  Boot();
  struct Case {
    List<int> rotation;
    List<int> positions;  ///< At start, then after each due interstitial.
  };
  // The search begins one step on, wraps at the end and stops after three steps even on a 0. In
  // {0, 0, 0, 0, 1} the start goes 0, 1, 2 and stays at 2; the next goes 3, 4 and finds the 1; the
  // one after wraps over 0, 1 to 2. An empty list gives -1.
  const Case cases[] = {
      {{2, 0, 3}, {0, 2, 0}},
      {{0, 0, 0}, {2, 2, 2}},
      {{0, 0, 0, 0, 1}, {2, 4, 2}},
      {{}, {-1, -1}},
  };
  for (const Case& sample : cases) {
    Hub().RotationAdsList = sample.rotation;
    Hub().SetInitialAdIndex();
    for (int shown = 0; shown < sample.positions.Count(); ++shown) {
      EXPECT_EQ(Hub().AdIndexAtRAdsList, sample.positions[shown]) << shown;
      // Far enough back that the interval has passed and ShowAd moves the rotation on.
      Hub().LastAdShownTime = -1000;
      Hub().ShowAd();
    }
  }
  // Three from the rotation of zeros and two from the five-entry one, which stands on a 0 at its
  // first and third turn. The empty rotation logs none.
  EXPECT_EQ(log.Count("----------- Ads Not Activated"), 5);
}

TEST_F(BootTest, AnInterstitialWaitsForTheIntervalAndARotationOfNoNetworkStillRestartsIt) {
  UseLaterLaunchOffline();
  Boot();
  Hub().ShowAd();
  EXPECT_EQ(log.Count("Interstitial of ad network 1"), 1);
  // Thirty seconds are less than the default interval of 90, so the second request is turned away.
  Advance(30);
  Hub().ShowAd();
  EXPECT_EQ(log.Count("------- Wait for addelay or Ads Not Activated"), 1);

  Hub().RotationAdsList = {0, 0, 0};
  Hub().SetInitialAdIndex();
  Hub().LastAdShownTime = -1000;
  Hub().ShowAd();
  EXPECT_EQ(log.Count("----------- Ads Not Activated"), 1);
  // Although no network was on, the time of the last ad is now, so the next request has to wait
  // again.
  EXPECT_NEAR(Hub().LastAdShownTime, engine::Time::Now(), 1e-3);
}

TEST_F(BootTest, PagesScheduleTheirInterstitialsAndLevelCompletePrefersTheRatePopUp) {
  UsePreferences(R"({"IsGotWelcomeGift": "true"})");
  Boot();
  // Lets the bundled documents arrive first; they would otherwise overwrite the values set below.
  RunFrames(3);
  Hub().RatingPopInLevels = {5};
  Hub().SharingPopInLevels = {5};
  Hub().LcAdDelay = 1;
  Hub().LastAdShownTime = -1000;

  // Page types outside the enumeration are logged but schedule no ad.
  Hub().RunActions(static_cast<PageType>(7), 1, 0);
  Hub().RunActions(static_cast<PageType>(-1), 1, 0);
  EXPECT_EQ(log.Count("----- RunActions pageType="), 2);
  EXPECT_EQ(log.Count("Show Ad"), 0);

  // Level 5 is in both lists, and the rate pop-up goes first. The flag is raised at once, while
  // the page itself opens only after the one-second delay.
  Hub().RunActions(PageType::LC, 5, 0);
  EXPECT_TRUE(Hub().isPopUpOpened);
  Advance(1.2f);
  EXPECT_TRUE(RatePage::instance->IsOpen());
  EXPECT_FALSE(SharePage::instance->IsOpen());
  EXPECT_EQ(log.Count("------------ Show Ad"), 1);
  EXPECT_EQ(log.Count("Score submitted"), 0);

  // A player who has rated is not asked again, so the same level now leads to the share page.
  engine::Preferences::SetString("IsRated", "true");
  Hub().RunActions(PageType::LC, 5, 0);
  Advance(1.2f);
  EXPECT_TRUE(SharePage::instance->IsOpen());
}

TEST_F(BootTest, TheSinkShowsThePopUpForAllButTheGiftAndTheRepeatedVideo) {
  UseLaterLaunchOffline();
  Boot();
  const auto sink = CallbacksController::instance;
  // Both kinds pay their coins without a pop-up, which is why the balance below is 300 after a
  // single pop-up.
  sink->AddCoins(100, RewardDescType::WelcomeGift, RewardType::WelcomeGift);
  sink->AddCoins(100, RewardDescType::WatchVideo, RewardType::WatchVideoAgain);
  EXPECT_FALSE(CoinsAddedPopUp::instance->IsOpen());
  sink->AddCoins(100, RewardDescType::WatchVideo, RewardType::Coins);
  EXPECT_TRUE(CoinsAddedPopUp::instance->IsOpen());
  EXPECT_EQ(CoinsAddedPopUp::instance->RewardDesc->text, "Your reward 100 Coins");
  EXPECT_EQ(balance, 300);
  EXPECT_EQ(storeRefreshes, 3);

  // Both callbacks may be empty: the call must go through, and the balance stays where it was.
  sink->addCash = nullptr;  // Started without the offline game.
  sink->refreshStore = nullptr;
  sink->AddCoins(100, RewardDescType::Sharing, RewardType::Coins);
  EXPECT_EQ(balance, 300);
}

TEST_F(BootTest, AWatchedVideoPaysTheHubsRewardAndASkippedOnePaysNothing) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UseLaterLaunchOffline();
  Boot();
  Hub().ShowRewardVideo(150, RewardType::Coins);
  // The video goes up in the frame after the request, and its result takes two more frames to be
  // paid.
  RunFrames();
  ASSERT_EQ(screens.videos, 1);
  screens.EndVideo(true);
  RunFrames(2);
  EXPECT_EQ(balance, 150);
  EXPECT_EQ(CoinsAddedPopUp::instance->Desc->text, "Thank you for Watching!");

  Hub().ShowRewardVideo(150, RewardType::Coins);
  RunFrames();
  screens.EndVideo(false);
  RunFrames(2);
  EXPECT_EQ(balance, 150);

  // For this type the hub pays no coins itself; it only logs, so the balance stays at 150.
  Hub().ShowRewardVideo(150, RewardType::DoubleCoins);
  RunFrames();
  screens.EndVideo(true);
  RunFrames(2);
  EXPECT_EQ(balance, 150);
  EXPECT_EQ(log.Count("----- Give Double coins as reward"), 1);
}

TEST_F(BootTest, AVideoThatCannotBeShownAnswersOnceWithFalseAlsoWhilePaused) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UseLaterLaunchOffline();
  Boot();
  std::vector<bool> answers;
  const auto hear = [&answers](bool watched) { answers.push_back(watched); };
  // With game time stopped, an answer that waited on scaled seconds would never come; these have
  // to arrive by frames alone.
  engine::Time::SetScale(0);

  engine::TheDesktop().activity.fails = true;
  Hub().ShowRewardVideoWithCallback(hear);
  RunFrames(2);
  EXPECT_EQ(answers, std::vector<bool>{false});
  engine::TheDesktop().activity.fails = false;

  Hub().RotationVideoAdsList = {};
  // Recomputes the positions after a rotation was replaced; the old one could point past the end
  // of the new list.
  Hub().SetInitialAdIndex();
  Hub().ShowRewardVideoWithCallback(hear);
  RunFrames(2);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(screens.videos, 0);

  Hub().RotationVideoAdsList = {3};
  Hub().SetInitialAdIndex();
  Hub().ShowRewardVideoWithCallback(hear);
  RunFrames();
  screens.EndVideo(true);
  RunFrames(2);
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(BootTest, TheSocialLinksOpenTheirPagesAndPayAfterTwoSeconds) {
  UseLaterLaunchOffline();
  Boot();
  Hub().YoutubeSubscribe(120);
  // Marked as used at once, before the two-second wait for the coins is over.
  EXPECT_EQ(engine::Preferences::GetString("YoutubeUsed"), "true");
  EXPECT_EQ(log.Count("phone: open https://social.example.com/youtube/harrowmarch"), 1);
  Advance(1.9f);
  EXPECT_EQ(balance, 0);
  Advance(0.2f);
  EXPECT_EQ(balance, 120);
  EXPECT_EQ(CoinsAddedPopUp::instance->Desc->text, "Thank you for Sharing!");

  // The exception leaves FacebookShare before a payment is scheduled, so even after the usual
  // delay the balance is still 120.
  engine::TheDesktop().java.fails = true;
  EXPECT_THROW(Hub().FacebookShare(50), engine::JavaError);
  Advance(2.5f);
  EXPECT_EQ(balance, 120);
}

}  // namespace
}  // namespace services
