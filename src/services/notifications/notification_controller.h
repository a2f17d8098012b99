#pragma once

#include <chrono>
#include <string>

#include "engine/platform/phone/push.h"
#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// Keeps a rolling schedule of reminders, which the device posts to itself through the push
/// service, and pays the coins that an opened one carries.
class NotificationController : public Component {
 public:
  enum class RewardType { None, Coins };

  static constexpr char keyy[] = "NotificationTime";  ///< Stores the end of the schedule.
  static inline Ref<NotificationController> instance;
  static inline engine::DateTime lasttime;     ///< Of the last notification scheduled so far.
  static inline engine::DateTime currentTime;  ///< When this scheduling run began.

  /// Used in turn. The lists run in parallel; a text without an entry carries no reward.
  List<std::string> LocalNotifications;
  List<RewardType> RewardTypeList;
  List<int> RewardCoins;
  int duration = 48;              ///< Hours between two notifications.
  int TotalNotivationsCount = 1;  ///< In a full schedule.
  std::string PushwellAppID;      ///< Empty for the built-in id of the game's category.
  std::string GoogleProjectID;    ///< The sender number that goes with it.

  int NotificationIndex = 0;
  engine::DateTime nextTime;
  int NoOfNotificationsToSet = 0;

  void initPushwellLocally();
  void initPushwellWithDisID(const std::string& appID, const std::string& googleId);
  /// Tops the schedule up, or starts a new one when it has run out.
  void GetTimeNSetNotification();
  /// Posts that many, one after the other, each a period after `lasttime`.
  void SetNotification(int count);
  void GoToNextNotification();

  void HandleNotificationReceived(const engine::PushNotification& notification);
  void HandleNotificationOpened(const engine::PushNotification& result);
  void Pushwell_permissionObserver(const std::string& from, const std::string& to);
  void Pushwell_subscriptionObserver(const std::string& from, const std::string& to);
  void Pushwell_emailSubscriptionObserver(const std::string& from, const std::string& to);

  /// Posts the current text once, outside the schedule.
  void sendTestNotification(int seconds);
  /// The time since the stored end of the schedule.
  std::chrono::seconds GetFromLastTimer() const;
  /// Moves the end of the schedule on by that many periods, without posting.
  void checkNotificationTime(int count);

  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  std::chrono::hours Period() const { return std::chrono::hours(duration); }
  void StartSchedule();
  void TopUpSchedule(double hoursAhead);
  void PostScheduled(int count, const engine::PushIds& ids);
  void OnScheduledPosted(int count, bool succeeded);
  void PostTest(int seconds, const engine::PushIds& ids);
  void OnTestPosted(bool succeeded);
  void PostCurrentText(const engine::PushIds& ids, std::chrono::seconds delay,
                       std::function<void(bool)> onDone);
};

}  // namespace services
