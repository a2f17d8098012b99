#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace engine {

/// The platform's sign-in, leaderboards and achievements.
class GameServicesClient {
 public:
  /// Hears whether it succeeded.
  using Callback = std::function<void(bool)>;

  virtual ~GameServicesClient() = default;

  virtual void Activate(const std::string& defaultLeaderboard, bool debugLog) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(bool silent, Callback onDone) = 0;
  /// 100 per cent unlocks it.
  virtual void ReportProgress(const std::string& achievement, double percent, Callback onDone) = 0;
  virtual void ReportScore(const std::string& leaderboard, int score, Callback onDone) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;
};

/// A local profile, which keeps the best scores and the achievements in `profile.json`.
class DesktopGameServices : public GameServicesClient {
 public:
  struct Achievement {
    std::string id;
    std::string title;
    std::string description;
  };

  void Activate(const std::string& defaultLeaderboard, bool debugLog) override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(bool silent, Callback onDone) override;
  void ReportProgress(const std::string& achievement, double percent, Callback onDone) override;
  void ReportScore(const std::string& leaderboard, int score, Callback onDone) override;
  void ShowLeaderboard() override;
  void ShowAchievements() override;

  bool fails = false;
  std::vector<Achievement> achievements;  ///< What the service's console would hold.

 private:
  void Unlock(const Achievement& achievement);
  void Save() const;

  bool signedIn_ = false;
  std::string defaultLeaderboard_;
  Json::Object bestScores_;
  Json::Object unlocked_;
};

}  // namespace engine
