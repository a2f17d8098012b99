/*
 * Puts sign-in checks in front of the platform's game services. The hub's menu report starts the
 * automatic sign-in, and a success stores a flag that later launches read. Scores and achievements
 * that arrive while the player is signed out are dropped, not queued.
 */
#include "services/game_services/play_services_controller.h"

#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "services/configuration/service_settings.h"
#include "services/hub/stored_flags.h"

namespace services {
namespace {

constexpr double kComplete = 100;  ///< Per cent.

engine::GameServicesClient& Client() { return *engine::ThePhone().gameServices; }

}  // namespace

void PlayServicesController::OnCreate() {
  instance = this;
  IsCheckedSignIn = false;
}

void PlayServicesController::OnStart() {
  Client().Activate(ServiceSettings::LeaderboardId(), /*debugLog=*/true);
  engine::Log("---------- play services authenticated={}",
              Client().IsSignedIn() ? "True" : "False");
  AchievementIds = ServiceSettings::AchievementIds();
}

void PlayServicesController::CheckAutoSignIn() {
  // The exchange marks the check as done and returns the old value, so later visits to the menu
  // stop here even if the first sign-in failed.
  if (std::exchange(IsCheckedSignIn, true)) return;
  if (IsFlagClear(kSignedInBefore)) return SignIn();
  Client().SignIn(/*silent=*/true, engine::Bind(this, &PlayServicesController::SignInCallback));
}

void PlayServicesController::SignIn() {
  if (Client().IsSignedIn()) return;
  Client().SignIn(/*silent=*/false, engine::Bind(this, &PlayServicesController::SignInCallback));
}

void PlayServicesController::SignInCallback(bool success) {
  if (!success) return engine::Log(" Sign-in failed");
  engine::Log(" Signed in!");
  // Set on success alone, so a refused prompt does not make the next launch silent.
  SetFlag(kSignedInBefore);
}

void PlayServicesController::ShowLeaderBoards() {
  if (Client().IsSignedIn()) return Client().ShowLeaderboard();
  // The board does not open once the sign-in succeeds; the player has to ask again.
  SignIn();
  engine::Log("Cannot show leaderboard: not authenticated");
}

void PlayServicesController::ShowAchievements() {
  if (Client().IsSignedIn()) return Client().ShowAchievements();
  SignIn();
  engine::Log("Cannot show Achievements, not logged in");
}

void PlayServicesController::Check_UnlockAchievement(int LvlNo) {
  // The level's position selects the id: with levels 5 and 10, completing 10 gives position 1 and
  // so the second id. A position beyond the last id is refused below.
  const int position = UnlockAchievementsInLvls.IndexOf(LvlNo);
  if (!AchievementIds.HasIndex(position) || !Client().IsSignedIn()) return;
  Client().ReportProgress(AchievementIds[position], kComplete,
                          [](bool success) { engine::Log("Achievement unlocked {}", success); });
}

void PlayServicesController::SubmitScoreToLB(int score) {
  if (!Client().IsSignedIn()) return;
  Client().ReportScore(ServiceSettings::LeaderboardId(), score,
                       [](bool success) { engine::Log("Score submitted to LB {}", success); });
}

}  // namespace services
