/*
 * Carries requests to the web-view activity as static Java calls and takes its replies through the
 * message table. Two flags mirror which page is up: a show sets its flag once the call has
 * returned, and the back action or the activity's own hide message clears it. The back action
 * reads them to choose between hiding a page and showing the exit page.
 */
#include "services/web/web_view_controller.h"

#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "engine/scene/frame_loop.h"
#include "services/hub/ad_manager.h"

namespace services {

using engine::ThePhone;

void CallWebView(std::string_view method, const engine::JavaArguments& arguments) {
  ThePhone().java->CallStatic(engine::JavaClasses::kWebViewActivity, method, arguments);
}

bool TryCallWebView(std::string_view method, const engine::JavaArguments& arguments) {
  // Catches only JavaError; any other exception still reaches the caller.
  try {
    CallWebView(method, arguments);
    return true;
  } catch (const engine::JavaError& error) {
    engine::LogWarning("---------- The web view cannot {}: {}", method, error.what());
    return false;
  }
}

void WebViewController::OnStart() { TryCallWebView("SetToastObj"); }

void WebViewController::ListMessages(engine::MessageTable& table) const {
  table.Add("OpenLink", &WebViewController::OpenLink);
  table.Add("ExitApp", &WebViewController::ExitApp);
  table.Add("hostahideWebView", &WebViewController::hostahideWebView);
}

// Each call catches its own failure, so a failed exit page does not stop the other from loading.
void WebViewController::LoadDummyUrls() {
  TryCallWebView("LoadDummyExitView", {AdManager::instance->ExitLink});
  TryCallWebView("LoadDummyMoreGamesView", {AdManager::instance->MgLink});
}

void WebViewController::ShowToastMsg(const std::string& msg) {
  engine::Log("----------- callToShowToastMsg");
  TryCallWebView("ShowToastMessage", {msg});
}

void WebViewController::ShowMoreGames() {
  CallWebView("showMoreGamesView",
              {AdManager::instance->MgLink, ThePhone().device->ApplicationId()});
  showWebView = true;
}

void WebViewController::BackPressedAction() {
  if (ShowsPage()) {
    // Comes before the flag changes: if it throws, the page still counts as shown and the next
    // press tries again to hide it.
    CallWebView("hideWebView");
    (showWebView ? showWebView : showExitView) = false;
    return;
  }
  CallWebView("showExitView", {AdManager::instance->ExitLink, ThePhone().device->ApplicationId()});
  showExitView = true;
}

void WebViewController::OpenLink(const std::string& str) {
  engine::Log("---------- OpenLink={}", str);
  ThePhone().device->OpenUrl(engine::StorePageOf(str));
}

void WebViewController::ExitApp(const std::string&) {
  engine::Log("----------ExitApp---");
  engine::FrameLoop::RequestQuit();
}

void WebViewController::hostahideWebView(const std::string&) {
  engine::Log("----------hostahidewebview---");
  // The message's text is ignored, so both flags are cleared, whichever page was up.
  showWebView = false;
  showExitView = false;
}

}  // namespace services
