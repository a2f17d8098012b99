/*
 * Reads service addresses and ids from the engine's settings, each with a built-in default.
 * Nothing is kept between calls, so each call asks the settings again. Only the endpoint has its
 * form checked here; the other values are returned as the settings give them.
 */
#include "services/configuration/service_settings.h"

#include <fmt/core.h>

#include "engine/platform/settings.h"

namespace services {
namespace {

using engine::Settings;

constexpr char kBundledEndpoint[] = "bundled:services/";

/// The game-services console numbers a game's resources after one prefix.
std::string ResourceId(int number) { return fmt::format("HarrowmarchLocal{:02}", number); }

}  // namespace

// Adds a slash only where the endpoint lacks one: "bundled:x" and "a.xml" give "bundled:x/a.xml".
std::string ServiceSettings::DocumentUrl(std::string_view document) {
  std::string endpoint = Settings::GetString("services.endpoint", kBundledEndpoint);
  // The comparison is case-sensitive. A value with another beginning is reported and replaced, so
  // the caller still gets a usable bundled address.
  if (!endpoint.starts_with("http://") && !endpoint.starts_with("https://") &&
      !endpoint.starts_with("bundled:")) {
    Settings::ReportBadValue("services.endpoint", "an http or https address");
    endpoint = kBundledEndpoint;
  }
  return fmt::format("{}{}{}", endpoint, endpoint.ends_with('/') ? "" : "/", document);
}

std::string ServiceSettings::ShareUrl() {
  return Settings::GetString("services.share_url", "https://harrowmarch.example.com/");
}

std::string ServiceSettings::SocialPage(std::string_view network) {
  // The network's name completes both the key and the default: "youtube" reads
  // "services.social_pages.youtube".
  return Settings::GetString(fmt::format("services.social_pages.{}", network),
                             fmt::format("https://social.example.com/{}/harrowmarch", network));
}

std::vector<std::string> ServiceSettings::PushApplicationIds() {
  return Settings::GetStrings(
      "services.push_application_ids",
      {"6d1f0a10-52c4-4e0b-9a01-000000000001", "6d1f0a10-52c4-4e0b-9a01-000000000002",
       "6d1f0a10-52c4-4e0b-9a01-000000000003", "6d1f0a10-52c4-4e0b-9a01-000000000004",
       "6d1f0a10-52c4-4e0b-9a01-000000000005", "6d1f0a10-52c4-4e0b-9a01-000000000006"});
}

std::string ServiceSettings::PushSenderNumber() {
  return Settings::GetString("services.push_sender_number", "100200300400");
}

std::string ServiceSettings::LeaderboardId() {
  return Settings::GetString("services.leaderboard_id", ResourceId(0));
}

std::vector<std::string> ServiceSettings::AchievementIds() {
  std::vector<std::string> ids;
  // Starts at 1, since number 0 is the leaderboard's default; the ids end in 01 to 10.
  for (int number = 1; number <= kAchievementCount; ++number) ids.push_back(ResourceId(number));
  return Settings::GetStrings("services.achievement_ids", ids);
}

}  // namespace services
