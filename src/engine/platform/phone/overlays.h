#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A text to read, or with `onYes` a question.
struct OverlayDialog {
  std::string name;
  std::string title;
  std::string text;
  std::function<void()> onYes;
};

/// A page of the maker's other applications.
struct OverlayWebPage {
  std::function<void(std::string applicationId)> onTile;
  std::function<void()> onClose;
  std::function<void()> onQuit;  ///< Makes it the exit page.
};

struct OverlayRow {
  std::string title;
  std::string detail;
  bool isAchieved = false;
};

/// Shows over the game what a phone's own screens would. The application supplies one in its own
/// look; this one shows nothing. Each screen goes away before it reports a choice.
class Overlays {
 public:
  virtual ~Overlays() = default;

  /// Takes the place of one that is playing. `onEnd` hears whether it was watched to its end.
  virtual void ShowVideo(float /*seconds*/, std::function<void(bool)> onEnd) { onEnd(false); }
  virtual void ShowToast(const std::string& /*text*/) {}
  virtual void ShowDialog(const OverlayDialog&) {}
  virtual void ShowWebPage(const OverlayWebPage&) {}
  virtual void HideWebPage() {}
  /// `onEnd` hears whether it was opened rather than dismissed.
  virtual void ShowNotice(const std::string& /*text*/, std::function<void(bool)> /*onEnd*/) {}
  virtual void HideNotice() {}
  virtual void ShowLeaderboard(const std::vector<OverlayRow>&) {}
  virtual void ShowAchievements(const std::vector<OverlayRow>&) {}
};

std::unique_ptr<Overlays>& TheOverlays();

}  // namespace engine
