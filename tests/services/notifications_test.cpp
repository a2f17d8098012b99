#include "boot_fixture.h"
#include "engine/platform/calendar.h"
#include "engine/platform/phone/stand_in.h"
#include "scripted_overlays.h"

namespace services {
namespace {

using engine::Calendar;
using engine::Json;
using std::chrono::hours;
using test::RunFrames;

/// The push client started as the configuration reader would start it.
class NotificationTest : public BootTest {
 protected:
  // Runs adjust between the boot, which creates the controller, and the client's start, so that
  // changed counts and periods already hold for the first scheduling. The frames afterwards give
  // the client time to finish.
  void Start(std::function<void(NotificationController&)> adjust = {}) {
    Boot();
    if (adjust) adjust(*NotificationController::instance);
    NotificationController::instance->initPushwellLocally();
    RunFrames(6);
  }

  /// What the device has been asked to post so far.
  Json::Array Posts() const {
    return engine::LoadStandInFile("notifications.json")["posts"].Items();
  }
  // Rounds to the nearest hour because a little time passes between posting and reading: 47 h 59
  // min still counts as 48.
  static hours HoursAhead(const Json& post) {
    const auto due = Calendar::FromUniversalText(post["send_after"].AsString().value_or(""));
    return std::chrono::round<hours>(due.value() - Calendar::Now());
  }
  // Marks the first launch as past and sets the time up to which notifications are already
  // scheduled. Taking text rather than a time lets a test store something unreadable.
  static void StoreScheduleEnd(std::string text) {
    engine::Preferences::SetString("firstTime", "false");
    engine::Preferences::SetString("NotificationTime", std::move(text));
  }
};

TEST_F(NotificationTest, TheFirstLaunchPostsTheFirstTextForOnePeriodAhead) {
  UseLaterLaunchOffline();
  Start();
  const Json::Array posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["contents"]["en"].AsString(), "Your squad is waiting");
  EXPECT_EQ(posts[0]["data"]["coins"].AsString(), "250");
  EXPECT_EQ(HoursAhead(posts[0]), hours(48));
  EXPECT_EQ(engine::Preferences::GetInt("LastUsedNotificationID"), 1);
  EXPECT_EQ(log.Count("phone: push start 6d1f0a10-52c4-4e0b-9a01-000000000003 100200300400"), 1);
}

TEST_F(NotificationTest, ALaunchTopsTheScheduleUpOnlyWhenItRunsShort) {
  struct Case {
    int total;
    int period;
    hours stored;  ///< From now.
    std::vector<hours> posted;
  };
  // The expected hours fit a horizon of total times period. For 3 every 24 h that is 72: from 42 a
  // post at 66 fits, and the next at 90 would not. An end already past counts from now, so -1 with
  // a period of 48 gives 48, not 47.
  const Case cases[] = {
      {1, 48, hours(38), {}}, {1, 48, hours(-1), {hours(48)}}, {3, 24, hours(42), {hours(66)}},
      {3, 24, hours(72), {}}, {0, 48, hours(-1), {}},
  };
  UseLaterLaunchOffline();
  for (const Case& sample : cases) {
    engine::Preferences::DeleteAll();
    StoreScheduleEnd(Calendar::ToLocalText(Calendar::Now() + sample.stored));
    // The services are booted for the first case alone; the later ones change the running
    // controller and ask it to schedule again.
    if (!NotificationController::instance) {
      Start([&](NotificationController& push) {
        push.TotalNotivationsCount = sample.total;
        push.duration = sample.period;
      });
    } else {
      NotificationController::instance->TotalNotivationsCount = sample.total;
      NotificationController::instance->duration = sample.period;
      NotificationController::instance->GetTimeNSetNotification();
      RunFrames(6);
    }
    std::vector<hours> posted;
    for (const Json& post : Posts()) posted.push_back(HoursAhead(post));
    // Posts of earlier cases stay in the file, so the newest ones are compared, as many as the
    // case expects. With fewer posts than expected the difference is negative and is held at 0,
    // which makes the comparison fail instead of reading before the start.
    const int before = static_cast<int>(posted.size() - sample.posted.size());
    EXPECT_EQ(std::vector<hours>(posted.begin() + std::max(before, 0), posted.end()), sample.posted)
        << sample.total << " every " << sample.period << " h";
  }
}

TEST_F(NotificationTest, AnUnreadableTimeCountsAsRunOutAndAnIndexPastTheEndWraps) {
  UseLaterLaunchOffline();
  StoreScheduleEnd("next Tuesday");
  // An index of 7 leads back to the first text, and the stored index then becomes 1, as after a
  // first launch.
  engine::Preferences::SetInt("LastUsedNotificationID", 7);
  Start();
  const Json::Array posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["contents"]["en"].AsString(), "Your squad is waiting");
  EXPECT_EQ(engine::Preferences::GetInt("LastUsedNotificationID"), 1);
}

TEST_F(NotificationTest, WithoutTextsOrATokenNothingIsPostedOrStored) {
  UseLaterLaunchOffline();
  engine::TheDesktop().push.hasToken = false;
  Start();
  EXPECT_EQ(log.Count("Error Device not recognised"), 1);
  EXPECT_TRUE(Posts().empty());
  engine::TheDesktop().push.hasToken = true;
  NotificationController::instance->LocalNotifications.clear();
  // Without a stored end, a schedule that still runs can't be the reason that nothing is posted.
  engine::Preferences::Delete("NotificationTime");
  NotificationController::instance->GetTimeNSetNotification();
  RunFrames(6);
  EXPECT_TRUE(Posts().empty());
}

TEST_F(NotificationTest, ADueNotificationShowsAndPaysItsCoinsOnceWhenOpened) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UseLaterLaunchOffline();
  const auto due = [](const char* coins) {
    return Json::Object{{"contents", Json::Object{{"en", "Supplies dropped"}}},
                        {"send_after", Calendar::ToUniversalText(Calendar::Now() - hours(1))},
                        {"data", Json::Object{{"coins", coins}}}};
  };
  // The folder has to be open before the file is saved, and the file has to be there before the
  // client starts, so that it finds a post one hour overdue.
  engine::OpenDataFolder(folder.Path());
  engine::SaveStandInFile("notifications.json",
                          Json::Object{{"device_id", "d"}, {"posts", Json::Array{due("250")}}});
  Start();
  ASSERT_EQ(screens.notices, std::vector<std::string>{"Supplies dropped"});
  screens.answerNotice(true);
  RunFrames(2);
  EXPECT_EQ(balance, 250);
  EXPECT_EQ(CoinsAddedPopUp::instance->Desc->text, "Thank you for Watching!");
  EXPECT_EQ(log.Count("phone: push clear tray"), 1);
  RunFrames(3);
  EXPECT_EQ(screens.notices.size(), 1u);

  // Coins that are no number, a negative amount and missing data all leave the balance at 250. The
  // tray is still cleared for each, which makes 4 with the first opening, while the missing data
  // alone is logged.
  NotificationController::instance->HandleNotificationOpened({"Supplies", due("lots")["data"]});
  NotificationController::instance->HandleNotificationOpened({"Supplies", due("-500")["data"]});
  NotificationController::instance->HandleNotificationOpened({"Supplies", Json()});
  EXPECT_EQ(balance, 250);
  EXPECT_EQ(log.Count("phone: push clear tray"), 4);
  EXPECT_EQ(log.Count("[HandleNotificationOpened] Additional Data == null"), 1);
}

}  // namespace
}  // namespace services
