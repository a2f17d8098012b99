/*
 * Keeps a local profile of best scores and unlocked achievements, and answers sign-in and reports
 * through `ReplyLater`. `Activate` loads the profile and has to come before any report, since
 * `Save` writes both maps whole and would replace the stored ones. Reports count only while signed
 * in; the two screens do not ask for that.
 */
#include "engine/platform/phone/game_services.h"

#include "engine/core/log.h"
#include "engine/platform/phone/overlays.h"
#include "engine/platform/phone/stand_in.h"

namespace engine {
namespace {

constexpr char kFile[] = "profile.json";
constexpr double kComplete = 100;

}  // namespace

void DesktopGameServices::Activate(const std::string& defaultLeaderboard, bool) {
  Log("phone: game services activate");
  defaultLeaderboard_ = defaultLeaderboard;
  const Json profile = LoadStandInFile(kFile);
  bestScores_ = profile["best_scores"].Members();
  unlocked_ = profile["achievements"].Members();
}

void DesktopGameServices::SignIn(bool silent, Callback onDone) {
  Log("phone: game services {} sign-in", silent ? "silent" : "interactive");
  ReplyLater([this, silent, onDone] {
    // `fails` is read when the reply runs, not at the call. A failed attempt also ends an earlier
    // sign-in.
    signedIn_ = !fails;
    if (signedIn_ && !silent) TheOverlays()->ShowToast("Signed in to your local profile");
    onDone(signedIn_);
  });
}

void DesktopGameServices::ReportProgress(const std::string& achievement, double percent,
                                         Callback onDone) {
  Log("phone: game services progress {} {}", achievement, percent);
  // An id that is not in `achievements` is refused. Progress of 40 is accepted but not stored; 100
  // or more unlocks.
  const auto known = std::ranges::find(achievements, achievement, &Achievement::id);
  const bool accepted = signedIn_ && !fails && known != achievements.end();
  if (accepted && percent >= kComplete) Unlock(*known);
  ReplyLater([=] { onDone(accepted); });
}

void DesktopGameServices::ReportScore(const std::string& leaderboard, int score, Callback onDone) {
  Log("phone: game services score {} {}", leaderboard, score);
  // Decided at the call and only delivered later, so a sign-in still waiting for its reply does
  // not count yet.
  const bool accepted = signedIn_ && !fails;
  if (accepted) {
    Json& best = bestScores_[leaderboard];
    // Without a stored integer the score is compared with itself, so a first score of -5 stays -5.
    // After 300, a report of 200 leaves 300.
    best = std::max(score, best.AsInt().value_or(score));
    Save();
  }
  ReplyLater([=] { onDone(accepted); });
}

void DesktopGameServices::ShowLeaderboard() {
  Log("phone: game services leaderboard");
  if (fails) return;
  std::vector<OverlayRow> rows;
  if (const auto best = bestScores_.find(defaultLeaderboard_); best != bestScores_.end()) {
    rows.push_back({"You", best->second.ToText(), true});
  }
  TheOverlays()->ShowLeaderboard(rows);
}

void DesktopGameServices::ShowAchievements() {
  Log("phone: game services achievements");
  if (fails) return;
  std::vector<OverlayRow> rows;
  for (const Achievement& achievement : achievements) {
    rows.push_back(
        {achievement.title, achievement.description, unlocked_.contains(achievement.id)});
  }
  TheOverlays()->ShowAchievements(rows);
}

void DesktopGameServices::Unlock(const Achievement& achievement) {
  // `emplace` inserts nothing for an id that is already there, so a repeated report neither writes
  // the file nor shows the toast again.
  if (!unlocked_.emplace(achievement.id, true).second) return;
  Save();
  TheOverlays()->ShowToast("Achievement unlocked: " + achievement.title);
}

void DesktopGameServices::Save() const {
  SaveStandInFile(kFile, Json::Object{{"best_scores", bestScores_}, {"achievements", unlocked_}});
}

}  // namespace engine
