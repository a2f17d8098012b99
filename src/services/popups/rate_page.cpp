/*
 * Asks for stars, remembers that the player has rated, and tells the buttons that lead here.
 * RatePage raises one shared event after either answer, and every enabled RateBtnHandler switches
 * its button off on hearing it. The stored mark does the same for later runs.
 */
#include "services/popups/rate_page.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "engine/ui/controls.h"
#include "services/hub/ad_manager.h"
#include "services/hub/stored_flags.h"

namespace services {
namespace {

constexpr int kFewestStarsForStore = 4;

// A type of its own, so that `Immortal` keeps this event apart from other events of the same kind.
struct RateListeners {
  RatePage::RateSuccessCheck success;
};

}  // namespace

RatePage::RateSuccessCheck& RatePage::RateSuccessCallBack() {
  return engine::Immortal<RateListeners>().success;
}

void RatePage::Open() {
  Show();
  for (const Ref<Node>& star : FillStars) star->SetActive(false);
  RateBtn->SetActive(false);
  ThankYouBtn->SetActive(false);
  if (!AdManager::instance->RateDesc.empty()) Desc->text = AdManager::instance->RateDesc;
  SlideIn(PopUp);
}

void RatePage::StarClick(int StarCount) {
  // The lower bound of the two keeps a count beyond the list from reaching past its end. A count
  // of 3 lights stars 0 to 2 and shows the thank-you button; 4 shows the rate button.
  for (int star = 0; star < std::min(StarCount, FillStars.Count()); ++star) {
    FillStars[star]->SetActive(true);
  }
  RateBtn->SetActive(StarCount >= kFewestStarsForStore);
  ThankYouBtn->SetActive(StarCount < kFewestStarsForStore);
}

void RatePage::RateClick() {
  // Set before the event is raised, so a listener that reads the mark finds it set.
  SetFlag(kRated);
  engine::Device& device = *engine::ThePhone().device;
  device.OpenUrl(engine::StorePageOf(device.ApplicationId()));
  AdManager::instance->PayForLink(AdManager::instance->RateCoins,
                                  AdManager::RewardDescType::Rating);
  RateSuccessCallBack().Raise();
  Close();
}

void RatePage::ThankYouClick() {
  SetFlag(kRated);
  RateSuccessCallBack().Raise();
  Close();
}

void RateBtnHandler::OnEnable() {
  // Added at each enabling, so OnDisable must remove it by this id; otherwise one rating would
  // reach the handler several times.
  listener_ =
      RatePage::RateSuccessCallBack().Add(engine::Bind(this, &RateBtnHandler::OnRateSuccess));
}

void RateBtnHandler::OnDisable() { RatePage::RateSuccessCallBack().Remove(listener_); }

void RateBtnHandler::OnStart() {
  // After a rating in an earlier run the button is switched off and gets no click handler at all.
  SetInteractable(!IsFlagSet(kRated));
  if (IsFlagSet(kRated)) return;
  node().Get<engine::Button>()->onClick.Add(
      engine::Bind(AdManager::instance, &AdManager::ShowRatePopUp));
}

void RateBtnHandler::OnRateSuccess() {
  engine::Log("------ Rating succeeded");
  SetInteractable(false);
}

void RateBtnHandler::OnRateFailure() {
  engine::Log("------ Rating failed");
  SetInteractable(true);
}

void RateBtnHandler::SetInteractable(bool interactable) {
  node().Get<engine::Button>()->interactable = interactable;
}

}  // namespace services
