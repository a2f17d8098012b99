/*
 * Turns the back key into a way out of the game. The key is asked for early in the frame while the
 * panel or a web page shows, and late for a press that is still untaken. HandleBack gives it to
 * the web view or else toggles the panel, whose state is `isNativeExtiOpened`.
 */
#include "services/popups/exit_pop_up.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "services/hub/ad_manager.h"
#include "services/popups/service_page.h"
#include "services/web/web_view_controller.h"

namespace services {
namespace {

constexpr float kYesDelay = 0.4f;  ///< Seconds.
constexpr float kNoDelay = 0.5f;

}  // namespace

void ExitPopUp::OnCreate() {
  instance = this;
  ExitInNoNet->SetActive(false);
}

// What is on top has the key before the scene; this component is older, so it is asked first.
void ExitPopUp::OnFrame() {
  const bool isOnTop = isNativeExtiOpened || WebViewController::instance->ShowsPage();
  if (isOnTop && engine::Input::TakeBack()) HandleBack();
}

void ExitPopUp::OnLateFrame() {
  if (engine::Input::TakeBack()) HandleBack();
}

void ExitPopUp::HandleBack() {
  const AdManager& hub = *AdManager::instance;
  const bool reachesExitPage = hub.isWifi_OR_Data_Availble() && !hub.ExitLink.empty();
  // A showing web page comes first, even over an open panel. If the web view throws, control goes
  // on to the panel below.
  if (WebViewController::instance->ShowsPage() || (reachesExitPage && !isNativeExtiOpened)) {
    try {
      return WebViewController::instance->BackPressedAction();
    } catch (const engine::JavaError& error) {
      // The player still wants a way out.
      engine::LogWarning("------ The web view cannot take the back key: {}", error.what());
    }
  }
  if (isNativeExtiOpened) {
    NoClick();
  } else {
    OpenPanel();
  }
}

void ExitPopUp::OpenPanel() {
  // The last sibling is drawn in front of the others.
  node().SetSiblingIndex(std::numeric_limits<int>::max());
  ExitInNoNet->SetActive(true);
  SlideIn(PopUp);
  GrowIn(YesBtn, kYesDelay);
  GrowIn(NoBtn, kNoDelay);
  isNativeExtiOpened = true;
}

void ExitPopUp::YesClick() { engine::FrameLoop::RequestQuit(); }

void ExitPopUp::NoClick() {
  ExitInNoNet->SetActive(false);
  isNativeExtiOpened = false;
}

}  // namespace services
