#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/calendar.h"
#include "engine/platform/json.h"

namespace engine {

struct PushNotification {
  std::string body;
  Json data;  ///< Null without extra data.
};

struct PushIds {
  std::string deviceId;
  std::string token;  ///< Empty when the service does not know the device.
};

struct PushSetUp {
  /// Hears the old state and the new.
  using Observer = std::function<void(const std::string&, const std::string&)>;

  std::string applicationId;
  std::string senderNumber;
  bool showsWhileInFront = false;
  std::function<void(const PushNotification&)> onReceived;
  std::function<void(const PushNotification&)> onOpened;
  Observer onPermission;
  Observer onSubscription;
  Observer onEmailSubscription;
};

/// The push service's client.
class PushClient {
 public:
  virtual ~PushClient() = default;

  /// Logs all that it does, without alerts on the screen.
  virtual void LogVerbosely() = 0;
  virtual void Start(PushSetUp setUp) = 0;
  virtual bool IsSubscribed() const = 0;
  virtual std::string DeviceId() const = 0;
  virtual void RequestIds(std::function<void(const PushIds&)> onAnswer) = 0;
  /// The post has "contents", "include_player_ids", "send_after" and perhaps "data".
  virtual void Post(const Json& post, std::function<void(bool succeeded)> onDone) = 0;
  /// Takes the application's delivered notifications out of the tray.
  virtual void ClearTray() = 0;
};

/// Keeps the posts in `notifications.json`, and shows each as a notice once it is due.
class DesktopPush : public PushClient {
 public:
  void LogVerbosely() override;
  void Start(PushSetUp setUp) override;
  bool IsSubscribed() const override { return started_; }
  std::string DeviceId() const override { return deviceId_; }
  void RequestIds(std::function<void(const PushIds&)> onAnswer) override;
  void Post(const Json& post, std::function<void(bool)> onDone) override;
  void ClearTray() override;

  bool fails = false;  ///< Refuses posts.
  bool hasToken = true;

 private:
  struct Pending {
    DateTime due;
    Json post;
  };

  bool Keep(const Json& post);
  void ShowDueNotice();
  void Save() const;

  PushSetUp setUp_;
  std::string deviceId_;
  std::vector<Pending> pending_;  ///< Soonest first.
  bool started_ = false;
  bool showsNotice_ = false;
};

}  // namespace engine
