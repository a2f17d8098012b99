/*
 * Exercises the bridge between the game and the phone in both directions. Requests leave through
 * AdvertisingSystem::Control or NativeClass and are checked by the lines they log; replies come in
 * as text messages to the receiver node. The receiver keeps the pending callbacks between request
 * and reply, so most tests here turn on when such a callback is stored, replaced or used up.
 * BridgeTest needs only that receiver, while the last test boots the whole scene in order to
 * remove it.
 */
#include "boot_fixture.h"
#include "online/framework/log/debuger.h"
#include "services/ads/ad_objects.h"
#include "services/ads/ad_show.h"
#include "services/ads/native_class.h"

namespace services {
namespace {

using test::RunFrames;

/// The receiver on its own, as a scene that does not start through the boot scene would have it.
class BridgeTest : public testing::Test {
 protected:
  // The members are built before this body runs, so `log` already captures when the receiver
  // reports `onReady()`.
  BridgeTest() { engine::CreateNode(engine::Activity::kReceiver)->Add<AdAndroidMessage>(); }

  // Plays the phone's part: looks the receiver up by name and sends it a message, as the activity
  // would. The receiver must exist.
  static void Reply(const char* message, std::string text) {
    engine::FindNode(engine::Activity::kReceiver)->Send(message, std::move(text));
  }

  test::LogCapture log;
};

TEST_F(BridgeTest, AVideoReplyCallsTheCallbackOnceAndOtherCallsKeepNone) {
  int watched = 0;
  int failed = 0;
  const auto hear = [&](bool ok) { ++(ok ? watched : failed); };
  AdvertisingSystem::Control(AD::Video, "coin", true, hear);
  EXPECT_EQ(log.Count("phone: activity TestADShowVideo(coin)"), 1);
  EXPECT_EQ(log.Count("<color=#005aff> ============== Cell: TestADShowVideo , parame: coin"), 1);
  Reply("callMsg", "");
  EXPECT_EQ(watched, 0);  // An empty reply leaves it waiting.
  // The first reply uses the callback up, so the second finds none and `watched` stays at 1.
  Reply("callMsg", "ok");
  Reply("callMsg", "ok");
  EXPECT_EQ(watched, 1);

  // Only a video request keeps its callback. The alert's is dropped, so the failure reply is
  // logged but raises no counter.
  AdvertisingSystem::Control(AD::Alert, "x", hear);
  Reply("callFail", "none");
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(log.Count("err：none"), 1);

  AdvertisingSystem::Control(AD::Video, "coin", false, hear);
  AdvertisingSystem::Control(AD::Video, "coin", false, hear);  // The last request wins.
  Reply("callFail", "skipped");
  Reply("callFail", "skipped");
  EXPECT_EQ(failed, 1);
}

TEST_F(BridgeTest, ChannelRepliesReachThePendingCallbackAndThePagesButtons) {
  std::vector<ChannelObj> heard;
  const auto hear = [&heard](ChannelObj channel) { heard.push_back(channel); };
  AdvertisingSystem::Control(AD::ChannelInfo, hear);
  // Unlike an empty video reply, an empty channel reply counts as an answer: the callback gets a
  // default ChannelObj.
  Reply("callChannel", "");
  EXPECT_EQ(log.Count("使用默认参数"), 1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], ChannelObj{});

  AdvertisingSystem::Control(AD::ChannelInfo, hear);
  // `ysclBtn` is a number where a boolean is expected. Reading stops there, but the fields before
  // it are already stored, as the next checks show.
  Reply("callChannel", R"({"channelName":"oppo","mail":"m","moreGames":true,"ysclBtn":2})");
  EXPECT_EQ(heard.size(), 1u);  // Ends at the malformed key, and the callback stays pending.
  EXPECT_EQ(AdAndroidMessage::Instance->channel.initChannel, Channel::oppo);
  EXPECT_TRUE(AdAndroidMessage::Instance->channel.moreGames);

  const auto page = engine::CreateNode("Page");
  const auto event = page->Add<ADEvent>();  // Asks again, and so replaces the pending one.
  event->Email = page->AddChild("Email");
  event->Email->Add<engine::Text>();
  event->MoreGame = page->AddChild("MoreGames");
  event->YsclBtn = page->AddChild("Privacy");
  // This complete reply goes to the page's callback, so `heard` stays at 1 while the page shows or
  // hides its buttons by the flags.
  Reply("callChannel", R"({"channelName":"oppo","mail":"m","moreGames":true,"ysclBtn":false,)"
                       R"("showMail":true,"showAdIcon":true})");
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(event->YsclBtn->IsActiveSelf());
  EXPECT_TRUE(event->MoreGame->IsActiveSelf());
  EXPECT_EQ(event->Email->GetInChildren<engine::Text>()->text, "客服邮箱:m");
  EXPECT_EQ(AdAndroidMessage::Instance->channel,
            (ChannelObj{Channel::oppo, "m", true, false, true, true}));
}

TEST_F(BridgeTest, TheDesktopActivityAnswersTheChannelQuery) {
  // An optional tells "no answer" from an answer that holds only defaults.
  std::optional<ChannelObj> heard;
  AdvertisingSystem::Control(AD::ChannelInfo, [&heard](ChannelObj channel) { heard = channel; });
  // No reply is sent by hand; the desktop activity delivers its own within two frames.
  RunFrames(2);
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->initChannel, Channel::test);
  EXPECT_TRUE(heard->showAdIcon);
}

TEST_F(BridgeTest, ASecondReceiverRemovesItselfWithoutSayingItIsReady) {
  EXPECT_EQ(log.Count("phone: activity onReady()"), 1);
  const auto second = engine::CreateNode("Another");
  second->Add<AdAndroidMessage>();
  // The removal takes effect in a frame. After it the reference tests false, which shows that the
  // whole node went, not just the component.
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(log.Count("销毁自身"), 1);
  EXPECT_EQ(log.Count("phone: activity onReady()"), 1);
}

TEST_F(BridgeTest, TheTestPanelFiresEveryAdPoint) {
  const auto panel = engine::CreateNode("Panel")->Add<AdScene_Controller>();
  // Starting the panel takes a frame and asks for native ad 144 before a button is pressed.
  RunFrames();
  EXPECT_EQ(log.Count("phone: activity ADShowNative(144)"), 1);
  // Buttons 1, 3 and 5 ask for native ad 100 plus their number; the others map to calls of their
  // own.
  const std::pair<int, const char*> buttons[] = {
      {1, "ADShowNative(101)"}, {3, "ADShowNative(103)"},     {5, "ADShowNative(105)"},
      {11, "YinSiZhengCe()"},   {12, "ADShowMoreExciting()"}, {14, "ADShowQuit()"},
  };
  for (const auto& [number, call] : buttons) {
    panel->Btn(number);
    EXPECT_EQ(log.Count(call), 1) << number;
  }
  // Buttons 13 and 15 must reach the phone with nothing, so the total is compared before and
  // after.
  const int calls = log.Count("phone: activity");
  panel->Btn(13);
  panel->Btn(15);
  EXPECT_EQ(log.Count("phone: activity"), calls);
  EXPECT_EQ(log.Count("num = 15"), 1);
  // These come after the loop because `ADShowNative(101)` is also part of `TestADShowNative(101)`
  // and would spoil the count for button 1.
  panel->AdTest();
  panel->AdComTest();
  EXPECT_EQ(log.Count("phone: activity TestADInterstitial()"), 1);
  EXPECT_EQ(log.Count("phone: activity TestADShowNative(101)"), 1);
}

TEST_F(BridgeTest, ARoleButtonShowsFromTheStartAfterTheTenthCountedSecond) {
  // One short of the tenth second. Advancing 1.5 seconds completes one more count but not a
  // second, so 9 becomes exactly 10.
  engine::Preferences::SetInt("CountMin", 9);
  const auto build = [] {
    const auto control = engine::CreateNode("Role")->Add<RoleBtnControl>();
    control->RoleBtn = engine::CreateNode("RoleBtn");
    return control;
  };
  const auto first = build();
  test::Advance(1.5f);
  EXPECT_EQ(engine::Preferences::GetInt("CountMin"), 10);
  EXPECT_FALSE(first->CountTime);
  // Reaching ten does not show the button in the same run; a control reads the stored count when
  // it starts.
  EXPECT_FALSE(first->RoleBtn->IsActiveSelf());

  first->node().Destroy();
  // The static pointer would otherwise still refer to the control just destroyed when the next one
  // starts.
  RoleBtnControl::_instance = nullptr;
  const auto later = build();
  RunFrames();
  EXPECT_TRUE(later->RoleBtn->IsActiveSelf());
}

TEST(NativeClassTest, BannersAndTheExitGoToThePublishersClassAndFailuresStayThere) {
  test::LogCapture log;
  NativeClass::ShowAd(BannerLocation::HomeBanner, true);
  EXPECT_EQ(log.Count("显示广告"), 0) << "silent until the game connects its log";
  online::Debuger::ConnectServices();
  online::Debuger::EnableLog = true;
  NativeClass::ShowAd(BannerLocation::LocationNone, false);
  NativeClass::ShowAd(BannerLocation::GameOverBanner, true);
  EXPECT_EQ(log.Count("showAd(default, false)"), 1);
  EXPECT_EQ(log.Count("显示广告: Location = Over"), 1);
  EXPECT_EQ(log.Count("showAd(Over, true)"), 1);
  // Values outside the enumeration, here 11 and -2, fall back to "default" like LocationNone.
  EXPECT_EQ(NativeClass::getLocaltionName(static_cast<BannerLocation>(11)), "default");
  EXPECT_EQ(NativeClass::getLocaltionName(static_cast<BannerLocation>(-2)), "default");
  EXPECT_EQ(NativeClass::getLocaltionName(BannerLocation::SelectMapBack), "SelectMapBack");

  // With the log switched off, only the call's own line and the warning can be added, which makes
  // the exact line count below possible.
  online::Debuger::EnableLog = false;
  engine::TheDesktop().java.fails = true;
  const int lines = static_cast<int>(log.lines.size());
  // The failing Java call must not throw out of here; it ends as a warning.
  NativeClass::GameExit();
  EXPECT_EQ(log.lines.size(), lines + 2u);  // The call's own line and one warning.
  EXPECT_EQ(log.Count("there is no class"), 1);
}

TEST_F(BootTest, AVideoAskedForWithoutAReceiverHearsFalse) {
  UseLaterLaunchOffline();
  Boot();
  engine::FindNode(engine::Activity::kReceiver)->Destroy();
  RunFrames();
  std::vector<bool> answers;
  AdvertisingSystem::Control(AD::Video, "coin", true, [&](bool ok) { answers.push_back(ok); });
  // The refusal is not given inside the request but a frame later, so a caller is never called
  // back before Control returns.
  EXPECT_TRUE(answers.empty());
  RunFrames();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace services
