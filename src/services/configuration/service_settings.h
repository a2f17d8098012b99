#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

/// The addresses and ids that the "services" object of the settings may replace.
class ServiceSettings {
 public:
  static constexpr int kAchievementCount = 10;

  /// A document at the configuration endpoint, which by default is the bundled folder.
  static std::string DocumentUrl(std::string_view document);
  static std::string ShareUrl();
  /// The maker's page on "facebook", "youtube", "twitter" or "instagram".
  static std::string SocialPage(std::string_view network);
  /// Six ids; `NotificationController` says which category has which.
  static std::vector<std::string> PushApplicationIds();
  static std::string PushSenderNumber();
  static std::string LeaderboardId();
  static std::vector<std::string> AchievementIds();
};

}  // namespace services
