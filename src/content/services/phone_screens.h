#pragma once

#include "engine/platform/phone/overlays.h"

namespace content {

/// The screens that a phone would show over the game, drawn in the game's own look: the sponsor's
/// video, alerts and questions, the web view's pages, reminders, and the local profile's boards.
/// Each is modal, runs on real time and frees the mouse.
class PhoneScreens : public engine::Overlays {
 public:
  void ShowVideo(float seconds, std::function<void(bool)> onEnd) override;
  void ShowToast(const std::string& text) override;
  void ShowDialog(const engine::OverlayDialog& dialog) override;
  void ShowWebPage(const engine::OverlayWebPage& page) override;
  void HideWebPage() override;
  void ShowNotice(const std::string& text, std::function<void(bool)> onEnd) override;
  void HideNotice() override;
  void ShowLeaderboard(const std::vector<engine::OverlayRow>& rows) override;
  void ShowAchievements(const std::vector<engine::OverlayRow>& rows) override;
};

}  // namespace content
