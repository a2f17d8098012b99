#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/phone/overlays.h"

namespace services {

/// Stands in for the phone's own screens: it remembers what it was asked to show, and a test ends
/// the video or answers the notice.
class ScriptedOverlays : public engine::Overlays {
 public:
  /// Puts a new one in place for the run.
  static ScriptedOverlays& Install() {
    auto overlays = std::make_unique<ScriptedOverlays>();
    ScriptedOverlays& installed = *overlays;
    engine::TheOverlays() = std::move(overlays);
    return installed;
  }

  void ShowVideo(float, std::function<void(bool)> onEnd) override {
    ++videos;
    endVideo = std::move(onEnd);
  }
  void EndVideo(bool watched) { std::exchange(endVideo, nullptr)(watched); }

  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  void ShowDialog(const engine::OverlayDialog& dialog) override { dialogs.push_back(dialog); }
  void ShowWebPage(const engine::OverlayWebPage& page) override { webPages.push_back(page); }
  void HideWebPage() override { ++hiddenWebPages; }
  void ShowNotice(const std::string& text, std::function<void(bool)> onEnd) override {
    notices.push_back(text);
    answerNotice = std::move(onEnd);
  }
  void ShowLeaderboard(const std::vector<engine::OverlayRow>& rows) override { leaderboard = rows; }
  void ShowAchievements(const std::vector<engine::OverlayRow>& rows) override {
    achievements = rows;
  }

  int videos = 0;
  std::function<void(bool)> endVideo;
  std::vector<std::string> toasts;
  std::vector<engine::OverlayDialog> dialogs;
  std::vector<engine::OverlayWebPage> webPages;
  int hiddenWebPages = 0;
  std::vector<std::string> notices;
  std::function<void(bool)> answerNotice;
  std::vector<engine::OverlayRow> leaderboard;
  std::vector<engine::OverlayRow> achievements;
};

}  // namespace services
