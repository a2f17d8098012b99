/*
 * Boots the services against a web server on this computer and checks what the two XML documents
 * and their pictures change in the hub, and when the first scene opens. A test serves its
 * documents, calls Boot and then runs frames until a condition holds or the game time is used up.
 * The server answers on a thread of its own, so frames are paced in real time although their
 * length in game time is fixed. A parameterised test repeats the launch for each kind of fault,
 * and the last test uses the bundled documents with no server.
 */
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "boot_fixture.h"
#include "loopback_server.h"

namespace services {
namespace {

using test::RunFrames;

// `value()` throws when the read gave nothing, so a lost picture ends the test instead of being
// served empty.
std::string Picture(const char* name) {
  return engine::ReadFile(engine::BundledFile(fmt::format("services/pictures/{}", name))).value();
}

/// The documents at a configuration endpoint on this computer, and the launch after the first.
class ConfigurationTest : public BootTest {
 protected:
  // The server is a member and so already exists when its address is written here. Doubled braces
  // are literal ones to fmt: the text becomes an object `services` that holds `endpoint`.
  ConfigurationTest() {
    UsePreferences(R"({"IsGotWelcomeGift": "true"})");
    UseSettings(fmt::format(R"({{"services": {{"endpoint": "{}"}}}})", server.Url("/config")));
  }

  void ServeCommon(std::string body) { server.Serve("/config/allcomman.xml", std::move(body)); }
  // The file name follows the hub's category, which the boot scene sets to Action.
  void ServeMenuAd(std::string body) { server.Serve("/config/Action.xml", std::move(body)); }

  /// Runs frames of game time until the condition holds, and says whether it did. No frame may
  /// take long, whatever the server does. Frames are paced, since unpaced ones would outrun the
  /// server on its thread.
  bool RunUntil(const std::function<bool()>& condition, float seconds,
                std::chrono::milliseconds pace = kPace) {
    // The limit counts game time, frame index times frame length, so a slow machine gets as many
    // frames as a fast one. The condition is first tested after one frame.
    for (int frame = 0; frame * test::kFrameLength < seconds; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      RunFrames();
      // Only the frame itself is timed; the pause below is left out, so it cannot hide or imitate
      // a frame held up by the network.
      longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
      if (condition()) return true;
      std::this_thread::sleep_for(pace);
    }
    return false;
  }
  /// The game time at which the first scene opened; -1 when it did not.
  float UntilFirstScene(float seconds = 9) {
    // Nine seconds reach just past the eight-second fallback. The -1 of a scene that never opened
    // fails the checks of its callers.
    return RunUntil(IsFirstSceneOpen, seconds) ? engine::Time::Now() : -1;
  }

  static constexpr std::chrono::milliseconds kPace{2};

  // Holds an element named after this app, which takes precedence, and a `common` one for other
  // apps. The underscore in `pushwell` separates the two values that push start is later given.
  std::string MenuAdDocument(const std::string& picture) const {
    return fmt::format(R"(<games>
        <com.example.harrowmarch pushwell="0b5d7c1e-2f3a-4b6c-8d9e-0a1b2c3d4e5f_555000111222"
            mimg="{}" linkto="https://ads.example.com/tower" MgLink="https://more.example.com/"
            exitLink="https://exit.example.com/"/>
        <common mimg="" linkto="" MgLink="" exitLink=""/>
      </games>)",
                       server.Url(picture));
  }

  LoopbackServer server;
  // The longest over all RunUntil calls of the test; frames run through test::Advance are not
  // measured.
  std::chrono::steady_clock::duration longestFrame{};
};

TEST_F(ConfigurationTest, GoodDocumentsReplaceTheDefaultsAndFetchEachPictureOnce) {
  // `mgImgLink3` is left out and link 4 repeats link 1, to cover both a gap and a duplicate among
  // the pictures.
  ServeCommon(fmt::format(R"(<?xml version="1.0"?>
      <GameData>
        <PopUpLvls RateInLvls="5_10_15" ShareInLvls="3"/>
        <Coins RateCoins="300" ShareCoins="250"/>
        <AdType RotationType="2_0_3" RotationRewardType="3"/>
        <Desc RateDesc="Rate us" ShareDesc="Share us"/>
        <Addelay lcaddelay="1.5" lfaddelay="2" prelfdelay="0.5" upldelay="0.25" Addelay="60"/>
        <shareLink urlFB="https://share.example.com/"/>
        <AdIn pages="1_2_0_4"/>
        <moregames mgImgLink1="{0}" mgImgLink2="{1}" mgImgLink4="{0}"
                   mgLinkto1="https://a.example.com/" mgLinkto2="https://b.example.com/"
                   mgLinkto3="https://c.example.com/" mgLinkto4="https://d.example.com/"/>
      </GameData>)",
                          server.Url("/pictures/1.png"), server.Url("/pictures/2.png")));
  ServeMenuAd(MenuAdDocument("/pictures/menu.png"));
  server.Serve("/pictures/1.png", Picture("more_games_1.png"));
  server.Serve("/pictures/2.png", Picture("more_games_2.png"));
  server.Serve("/pictures/menu.png", Picture("menu_ad.png"));
  Boot();

  const float opened = UntilFirstScene();
  EXPECT_GT(opened, 0);
  // Well below eight seconds, so the arrival of the menu ad opened the scene, not the fallback.
  EXPECT_LT(opened, 2);
  EXPECT_EQ(log.Count("-------- CallToOpenMenuScene IsFromXml=True"), 1);
  EXPECT_TRUE(Hub().menuAdImg);
  EXPECT_EQ(Hub().RatingPopInLevels, (List<int>{5, 10, 15}));
  EXPECT_EQ(Hub().RateCoins, 300);
  // In the rotation 2_0_3 the first entry is not 0, so the position starts there.
  EXPECT_EQ(Hub().AdIndexAtRAdsList, 0);
  EXPECT_EQ(Hub().RotationVideoAdsList, List<int>{3});
  EXPECT_EQ(Hub().LcAdDelay, 1.5f);
  EXPECT_EQ(Hub().LsAdDelay, 0.25f);
  // Set one interval of 60 seconds into the past, so the first interstitial need not wait.
  EXPECT_EQ(Hub().LastAdShownTime, -60);
  // The document gives four values, 1_2_0_4; the last two keep their defaults, 0 and 6.
  EXPECT_EQ(Hub().AdInPages, (std::array<int, 6>{1, 2, 0, 4, 0, 6}));
  EXPECT_EQ(Hub().ShareUrl, "https://share.example.com/");
  EXPECT_EQ(Hub().ExitLink, "https://exit.example.com/");
  EXPECT_EQ(log.Count("LoadDummyExitView(https://exit.example.com/)"), 1);
  EXPECT_EQ(log.Count("phone: push start 0b5d7c1e-2f3a-4b6c-8d9e-0a1b2c3d4e5f 555000111222"), 1);

  // The pictures of the other games may come after the scene has opened, so they are awaited
  // separately.
  ASSERT_TRUE(RunUntil([] { return LCMoreGames::instance->IsCreatedMGList; }, 2));
  EXPECT_EQ(Hub().MgImgLinkList.Count(), 3);
  EXPECT_EQ(Hub().MgLinkToList,
            (List<std::string>{"https://a.example.com/", "https://b.example.com/",
                               "https://c.example.com/"}));
  // Links 1, 2 and 4 make three entries. The third has the first one's address and shares its
  // picture, so the server sees a single request.
  EXPECT_EQ(Hub().MgImgList[2], Hub().MgImgList[0]);
  EXPECT_EQ(server.Requests("/pictures/1.png"), 1);
  EXPECT_EQ(LCMoreGames::instance->MgListCount, 3);
}

TEST_F(ConfigurationTest, ADocumentThatEndsEarlyKeepsWhatItReadAndAnotherAppUsesCommon) {
  // The `x` in `6_x` is not a number and ends the reading there: the levels 4 and 6 are kept,
  // while `Coins` comes later and `RateCoins` stays 0.
  ServeCommon(R"(<GameData>
      <PopUpLvls RateInLvls="4" ShareInLvls="6_x"/>
      <Coins RateCoins="300" ShareCoins="250"/>
    </GameData>)");
  // No element carries this app's name, so the values of `common` apply.
  ServeMenuAd(R"(<games><com.example.other mimg="x"/>
      <common mimg="" linkto="https://ads.example.com/" MgLink="" exitLink=""/></games>)");
  Boot();
  ASSERT_TRUE(RunUntil([this] { return log.Count("------------------------ loaded") == 2; }, 2));
  EXPECT_EQ(Hub().RatingPopInLevels, List<int>{4});
  EXPECT_EQ(Hub().SharingPopInLevels, List<int>{6});
  EXPECT_EQ(Hub().RateCoins, 0);
  EXPECT_EQ(log.Count("not found"), 1);
  EXPECT_EQ(Hub().MenuAdLinkTo, "https://ads.example.com/");
  EXPECT_EQ(log.Count("phone: push start"), 1);  // With the built-in id.
}

TEST_F(ConfigurationTest, AMenuAdThatArrivesAfterThreeSecondsOpensTheSceneThenAndOnce) {
  ServeMenuAd(MenuAdDocument("/pictures/menu.png"));
  // The server holds the picture back for three real seconds, so the scene must wait for it but
  // not for the whole fallback.
  server.Serve("/pictures/menu.png", Picture("menu_ad.png"), std::chrono::seconds(3));
  Boot();
  // In real time, since the picture comes after real seconds.
  const auto realTime = std::chrono::milliseconds(17);
  ASSERT_TRUE(RunUntil(IsFirstSceneOpen, 6, realTime));
  EXPECT_GT(engine::Time::Now(), 1.5f);  // Loosely: a busy machine runs fewer frames a second.
  EXPECT_LT(engine::Time::Now(), 7);
  EXPECT_EQ(log.Count("-------- CallToOpenMenuScene IsFromXml=True"), 1);
  // The condition never holds, so this simply runs six more seconds, from about three to about
  // nine, past the moment the fallback would have opened the scene again.
  RunUntil([] { return false; }, 6);
  EXPECT_EQ(log.Count("-------- CallToOpenMenuScene IsFromXml="), 1);
}

enum class Fault { kMissing, kStalled, kMalformed, kOversized, kBrokenPicture };

class FaultyEndpointTest : public ConfigurationTest, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyEndpointTest, LeavesTheDefaultsAndOpensTheSceneOnceAfterEightSeconds) {
  switch (GetParam()) {
    // Nothing is served, so both requests fail.
    case Fault::kMissing:
      break;
    case Fault::kStalled:
      server.Stall("/config/allcomman.xml");
      server.Stall("/config/Action.xml");
      break;
    case Fault::kMalformed:
      // `Coins` is complete, but the document never closes its tags. Such a document is refused as
      // a whole, so `RateCoins` stays 0, unlike with a bad value inside a well-formed one.
      ServeCommon(R"(<GameData><Coins RateCoins="300" ShareCoins="250"><AdType)");
      ServeMenuAd("<games><common mimg=");
      break;
    case Fault::kOversized:
      // 300 << 10 is 307200 spaces: well-formed XML that is refused for its size and reported like
      // a missing document.
      ServeCommon("<GameData>" + std::string(300 << 10, ' ') + "</GameData>");
      ServeMenuAd("<games>" + std::string(300 << 10, ' ') + "</games>");
      break;
    case Fault::kBrokenPicture:
      // The document itself is good; only its picture cannot be decoded, so no menu ad is there to
      // open the scene early.
      ServeMenuAd(MenuAdDocument("/pictures/menu.png"));
      server.Serve("/pictures/menu.png", "GIF89a, or so it says");
      break;
  }
  Boot();
  const float opened = UntilFirstScene();
  EXPECT_NEAR(opened, 8, 0.1f);
  // Two seconds more, to catch a second opening after the fallback.
  test::Advance(2);
  EXPECT_EQ(log.Count("-------- CallToOpenMenuScene IsFromXml="), 1);
  // A frame held by the network would last as long as the server stalls, seconds; a machine
  // busy with other work can stretch a frame to a few hundred milliseconds.
  EXPECT_LT(longestFrame, std::chrono::seconds(1));
  EXPECT_FALSE(Hub().menuAdImg);
  EXPECT_EQ(Hub().RateCoins, 0);
  EXPECT_EQ(Hub().AdDelay, 90);
  EXPECT_EQ(Hub().RotationAdsList, (List<int>{1, 2, 3}));
  EXPECT_EQ(Hub().AdInPages, (std::array<int, 6>{1, 0, 0, 4, 0, 6}));
  // A document that arrives but cannot be parsed still starts push once, while one that fails to
  // arrive, below, does not start it.
  if (GetParam() == Fault::kMalformed) {
    EXPECT_EQ(log.Count("----------------Error loading :"), 2);
    EXPECT_EQ(log.Count("phone: push start"), 1);
  }
  if (GetParam() == Fault::kMissing || GetParam() == Fault::kOversized) {
    EXPECT_EQ(log.Count("---------- error DoSomething"), 2);
    EXPECT_EQ(log.Count("phone: push start"), 0);
  }
  if (GetParam() == Fault::kBrokenPicture) {
    EXPECT_EQ(log.Count("menuAd not loaded="), 1);
  }
}

// A new Fault value is tested only once it is listed here as well.
INSTANTIATE_TEST_SUITE_P(Faults, FaultyEndpointTest,
                         testing::Values(Fault::kMissing, Fault::kStalled, Fault::kMalformed,
                                         Fault::kOversized, Fault::kBrokenPicture));

// No settings are written, so no endpoint is named and the bundled documents are read.
TEST_F(BootTest, TheBundledDocumentsConfigureTheShippedGame) {
  UsePreferences(R"({"IsGotWelcomeGift": "true"})");
  Boot();
  ASSERT_TRUE(test::AdvanceUntil([] { return LCMoreGames::instance->IsCreatedMGList; }, 1));
  EXPECT_TRUE(IsFirstSceneOpen());
  EXPECT_EQ(Hub().RateCoins, 300);
  EXPECT_EQ(Hub().MgImgList.Count(), 4);
  // The list has its full length even if a picture failed to load, so each entry is checked too.
  EXPECT_TRUE(
      std::ranges::all_of(Hub().MgImgList, [](const auto& picture) { return picture != nullptr; }));
  EXPECT_EQ(log.Count("---------- found"), 1);
}

}  // namespace
}  // namespace services
