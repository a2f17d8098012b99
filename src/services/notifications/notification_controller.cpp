/*
 * Starts the push client, keeps the reminder schedule filled and pays the coins of an opened
 * reminder. Scheduling is a chain of callbacks: SetNotification asks for the device's ids,
 * PostScheduled posts one text, and OnScheduledPosted moves on and asks again until the count is
 * used up. The chain shares `currentTime`, `lasttime` and `nextTime`, so one run should end before
 * another begins. The end of the schedule and the index of the next text are kept in the
 * preferences, from which a later run carries on.
 */
#include "services/notifications/notification_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/preferences.h"
#include "services/configuration/service_settings.h"
#include "services/hub/callbacks_controller.h"

namespace services {
namespace {

using engine::Bind;
using engine::Calendar;
using engine::Json;
using engine::Preferences;
using Self = NotificationController;

constexpr char kFirstTimeKey[] = "firstTime";
constexpr char kIndexKey[] = "LastUsedNotificationID";
/// Which of the built-in ids each game category has; Action, Tapping and Other share one.
constexpr int kIdOfCategory[] = {0, 1, 2, 3, 4, 2, 5, 2};

engine::PushClient& Push() { return *engine::ThePhone().push; }

// Empty when the stored text cannot be read as a time. It must stay the counterpart of
// StoreScheduleEnd, which writes local time.
std::optional<engine::DateTime> StoredScheduleEnd() {
  return Calendar::FromLocalText(Preferences::GetString(Self::keyy));
}

void StoreScheduleEnd() {
  Preferences::SetString(Self::keyy, Calendar::ToLocalText(Self::lasttime));
}

}  // namespace

// Only logs; the client starts and the schedule is looked at when one of the init methods is
// called.
void NotificationController::OnStart() {
  engine::Log("----- Today is {}", Calendar::ToLocalText(Calendar::Now()));
  Push().LogVerbosely();
}

void NotificationController::initPushwellLocally() {
  if (!PushwellAppID.empty()) {
    engine::Log("----- init pushwell with external values");
    return initPushwellWithDisID(PushwellAppID, GoogleProjectID);
  }
  // A negative category would turn into a huge number here, so the one comparison below catches
  // both ends, and push is then not started. Category 6, for example, takes entry 6 of the table,
  // which is 5, and so the application id at index 5.
  const auto category = static_cast<std::size_t>(AdManager::instance->Game_Category);
  if (category >= std::size(kIdOfCategory)) return;
  initPushwellWithDisID(ServiceSettings::PushApplicationIds()[kIdOfCategory[category]],
                        ServiceSettings::PushSenderNumber());
}

void NotificationController::initPushwellWithDisID(const std::string& appID,
                                                   const std::string& googleId) {
  // The client has to be started before the schedule is looked at, because posting goes through
  // the same client. Of the handlers, only the one for opened notifications does more than log.
  Push().Start({.applicationId = appID,
                .senderNumber = googleId,
                .showsWhileInFront = true,
                .onReceived = Bind(this, &Self::HandleNotificationReceived),
                .onOpened = Bind(this, &Self::HandleNotificationOpened),
                .onPermission = Bind(this, &Self::Pushwell_permissionObserver),
                .onSubscription = Bind(this, &Self::Pushwell_subscriptionObserver),
                .onEmailSubscription = Bind(this, &Self::Pushwell_emailSubscriptionObserver)});
  engine::Log("----- push subscribed={} device={}", Push().IsSubscribed(), Push().DeviceId());
  GetTimeNSetNotification();
}

void NotificationController::GetTimeNSetNotification() {
  currentTime = Calendar::Now();
  if (!Preferences::Has(kFirstTimeKey)) {
    // Only the key's presence counts, not its text.
    Preferences::SetString(kFirstTimeKey, "false");
    StartSchedule();
    // Gives the end a value even if no post ever reports back: it is then the present moment, so
    // the next run finds the schedule run out and starts it again. A chain that does report stores
    // its own end later.
    return StoreScheduleEnd();
  }
  // An unreadable end counts as now, which makes `ahead` zero and starts a new schedule.
  lasttime = StoredScheduleEnd().value_or(currentTime);
  // Hours with a fraction, so that an end 30 minutes away is 0.5 and not yet over. An end at most
  // one period away falls through both branches below and is left alone until it has passed.
  const std::chrono::duration<double, std::ratio<3600>> ahead = lasttime - currentTime;
  if (ahead.count() <= 0) {
    StartSchedule();
  } else if (ahead > Period()) {
    TopUpSchedule(ahead.count());
  }
}

void NotificationController::StartSchedule() {
  NoOfNotificationsToSet = TotalNotivationsCount;
  // Has to be set before the ids are asked for, since PostScheduled counts from it: the first
  // reminder falls one period from now.
  lasttime = currentTime;
  SetNotification(NoOfNotificationsToSet);
}

void NotificationController::TopUpSchedule(double hoursAhead) {
  const int total = TotalNotivationsCount;
  // Works out how many reminders are missing and where the present ones end. With a period of 48
  // hours, a full schedule of 5 and 100 hours ahead, `intoPeriod` is 4 and `extra` 44; (240 - 100)
  // / 48 gives 2 to post, and `lasttime` becomes now + 3 * 48 - 44, which is 100 hours again. The
  // new ones then follow at 148 and 196 hours. `duration` must not be zero, as it divides here.
  const int intoPeriod = static_cast<int>(std::nearbyint(hoursAhead)) % duration;
  const std::chrono::hours extra(intoPeriod == 0 ? 0 : duration - intoPeriod);
  NoOfNotificationsToSet =
      std::clamp((duration * total - static_cast<int>(hoursAhead)) / duration, 0, total);
  lasttime = currentTime + Period() * (total - NoOfNotificationsToSet) - extra;
  SetNotification(NoOfNotificationsToSet);
}

void NotificationController::SetNotification(int count) {
  // A count of zero ends the chain. The count travels inside the callback, so no member keeps
  // track of what is left.
  if (count > 0) Push().RequestIds(Bind(this, &Self::PostScheduled, count));
}

void NotificationController::PostScheduled(int count, const engine::PushIds& ids) {
  // Kept apart from `lasttime` until the post has succeeded, so a failed one does not move the end
  // of the schedule. In a new schedule with a 48 hour period the delays are 48 hours, then 96, and
  // so on.
  nextTime = lasttime + Period();
  PostCurrentText(ids, nextTime - currentTime, Bind(this, &Self::OnScheduledPosted, count));
}

void NotificationController::OnScheduledPosted(int count, bool succeeded) {
  if (!succeeded) {
    engine::Log("Notification Falied to post");
    // The chain stops here, but what was posted before still counts: the stored end is that of the
    // last success, and a later run goes on from there.
    return StoreScheduleEnd();
  }
  GoToNextNotification();
  // Must come before the end is stored below and before the next request, both of which work from
  // `lasttime`.
  lasttime = nextTime;
  engine::Log("Notification Posted Successful NotificationCount={}", --count);
  if (count <= 0) StoreScheduleEnd();
  SetNotification(count);
}

void NotificationController::PostCurrentText(const engine::PushIds& ids, std::chrono::seconds delay,
                                             std::function<void(bool)> onDone) {
  // This return and the next leave `onDone` uncalled, so a chain stops without storing a new end.
  if (ids.token.empty()) return engine::Log("Error Device not recognised");
  if (LocalNotifications.empty()) return;
  const int stored = Preferences::GetInt(kIndexKey);
  // The list may have become shorter since the index was stored; one that no longer fits starts
  // again at the first text. The member is set too, because GoToNextNotification counts on from
  // it.
  const int index = NotificationIndex = LocalNotifications.HasIndex(stored) ? stored : 0;
  Json::Object post{{"contents", Json::Object{{"en", LocalNotifications[index]}}},
                    {"include_player_ids", Json::Array{ids.deviceId}},
                    {"send_after", Calendar::ToUniversalText(Calendar::Now() + delay)}};
  // The reward lists may be shorter than the texts. With three texts and one reward entry, the
  // texts at 1 and 2 go out without coins.
  const bool hasReward = RewardTypeList.HasIndex(index) && RewardCoins.HasIndex(index);
  if (hasReward && RewardTypeList[index] == RewardType::Coins) {
    post["data"] = Json::Object{{"coins", std::to_string(RewardCoins[index])}};
  }
  Push().Post(post, std::move(onDone));
}

void NotificationController::GoToNextNotification() {
  // After the last text comes the first: with three texts, 2 becomes 3, which does not fit, and so
  // 0. Storing it lets the next post, in this run or a later one, take the following text.
  if (!LocalNotifications.HasIndex(++NotificationIndex)) NotificationIndex = 0;
  Preferences::SetInt(kIndexKey, NotificationIndex);
}

void NotificationController::HandleNotificationReceived(
    const engine::PushNotification& notification) {
  engine::Log("[HandleNotificationReceived] {} {}", notification.body, notification.data.ToText());
}

void NotificationController::HandleNotificationOpened(const engine::PushNotification& result) {
  engine::Log("[HandleNotificationOpened] {}", result.body);
  // The amount is taken as text, the way PostCurrentText sends it, or else as the value's own
  // text, so a plain number is read as well. Text that is no number leaves `coins` empty, and an
  // empty optional is not greater than 0.
  const Json& sent = result.data["coins"];
  if (result.data.IsNull()) {
    engine::Log("[HandleNotificationOpened] Additional Data == null");
  } else if (const auto coins = engine::ParseInt(sent.AsString().value_or(sent.ToText()));
             coins > 0) {
    // Anyone who knows the device's id can post to it, so a reward never takes coins away.
    CallbacksController::instance->AddCoins(*coins, AdManager::RewardDescType::WatchVideo,
                                            AdManager::RewardType::Coins);
    engine::Log("coins={}", *coins);
  }
  Push().ClearTray();
}

void NotificationController::Pushwell_permissionObserver(const std::string& from,
                                                         const std::string& to) {
  engine::Log("----- push permission: {} -> {}", from, to);
}

void NotificationController::Pushwell_subscriptionObserver(const std::string& from,
                                                           const std::string& to) {
  engine::Log("----- push subscription: {} -> {}", from, to);
}

void NotificationController::Pushwell_emailSubscriptionObserver(const std::string& from,
                                                                const std::string& to) {
  engine::Log("----- push e-mail subscription: {} -> {}", from, to);
}

void NotificationController::sendTestNotification(int seconds) {
  Push().RequestIds(Bind(this, &Self::PostTest, seconds));
}

void NotificationController::PostTest(int seconds, const engine::PushIds& ids) {
  PostCurrentText(ids, std::chrono::seconds(seconds), Bind(this, &Self::OnTestPosted));
}

// A test takes its text from the same rotation, so a success moves that on, while `lasttime` and
// the stored end stay as they are.
void NotificationController::OnTestPosted(bool succeeded) {
  if (!succeeded) return engine::Log("Notification Falied to post");
  GoToNextNotification();
}

std::chrono::seconds NotificationController::GetFromLastTimer() const {
  // Negative while the schedule still runs: an end 10 hours ahead gives minus 10 hours. Without a
  // readable end the result is zero, the same as for one that ends right now.
  if (const auto end = StoredScheduleEnd()) return Calendar::Now() - *end;
  engine::Log("Not saved time..");
  return {};
}

void NotificationController::checkNotificationTime(int count) {
  // Counts from `lasttime` in memory, not from the stored end, so GetTimeNSetNotification must
  // have run first. With a 48 hour period, a count of 2 adds 96 hours.
  lasttime += Period() * count;
  StoreScheduleEnd();
}

}  // namespace services
