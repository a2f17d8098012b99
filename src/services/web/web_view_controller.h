#pragma once

#include <string>

#include "engine/platform/phone/java.h"
#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// A static call on the maker's web-view activity. Throws `engine::JavaError`.
void CallWebView(std::string_view method, const engine::JavaArguments& arguments = {});
/// The same for a caller that cannot act on a failure: it is logged, and reported as false.
bool TryCallWebView(std::string_view method, const engine::JavaArguments& arguments = {});

/// The application's side of the web-view activity, which finds its node by name. It knows which
/// page is on the screen. A page that fails to show throws, and changes nothing here; the preloads
/// and toasts only log a failure.
class WebViewController : public Component {
 public:
  static inline Ref<WebViewController> instance;

  bool showWebView = false;   ///< The more-games page.
  bool showExitView = false;  ///< The exit page.

  bool ShowsPage() const { return showWebView || showExitView; }
  /// Has both pages loaded ahead of time.
  void LoadDummyUrls();
  void ShowToastMsg(const std::string& msg);
  void ShowMoreGames();
  /// Hides the page that is shown, or else shows the exit page.
  void BackPressedAction();

  /// The activity's replies. `OpenLink` gets an application's identifier.
  void OpenLink(const std::string& str);
  void ExitApp(const std::string& str);
  void hostahideWebView(const std::string& str);

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void ListMessages(engine::MessageTable& table) const override;
};

}  // namespace services
