/*
 * Shows the coin offers, their confirmation and the menu ad, taking amounts, texts and pictures
 * from the hub. Welcome gifts and extra videos are paid through CallbacksController, while a share
 * is paid through the hub. Each page shows itself first and then starts its entrance.
 */
#include "services/popups/pop_ups.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "engine/ui/controls.h"
#include "services/hub/callbacks_controller.h"
#include "services/hub/stored_flags.h"

namespace services {
namespace {

using RewardDescType = AdManager::RewardDescType;
using RewardType = AdManager::RewardType;

constexpr float kMenuAdFadeTime = 1;  ///< Seconds.
constexpr float kMenuAdCloseDelay = 2.5f;
constexpr float kMenuAdCloseGrowTime = 0.4f;

const char* HeadingFor(RewardDescType description) {
  if (description == RewardDescType::WatchVideo) return "Thank you for Watching!";
  if (description == RewardDescType::Sharing) return "Thank you for Sharing!";
  if (description == RewardDescType::Rating) return "Thank you for Rating!";
  return "";
}

}  // namespace

void WelcomeGiftPage::Open() {
  Show();
  SlideIn(PopUp);
}

void WelcomeGiftPage::Close() {
  // Named in full, since a plain Close would call this method again. Close is not virtual, so the
  // hiding in the base's OnCreate does not come through here and loads no scene.
  ServicePage::Close();
  AdManager::instance->LoadFirstScene();
}

void WelcomeGiftPage::claimBtnClick() {
  CallbacksController::instance->AddCoins(AdManager::instance->WelcomeGiftReward,
                                          RewardDescType::WelcomeGift, RewardType::WelcomeGift);
  // Keeps a second press from claiming the gift again.
  ClaimBtn->Get<engine::Button>()->interactable = false;
  Close();
}

void SharePage::Open() {
  Show();
  // Without a text from the hub, the label keeps the one it has.
  if (!AdManager::instance->ShareDesc.empty()) Desc->text = AdManager::instance->ShareDesc;
  SlideIn(PopUp);
  GrowIn(CloseBtn);
}

void SharePage::ShareClick() {
  AdManager& hub = *AdManager::instance;
  try {
    hub.FacebookShare(0);
  } catch (const engine::JavaError& error) {
    // Not marked, so that it is offered again; the pop-up stays for another try.
    return engine::LogWarning("------ The share failed: {}", error.what());
  }
  // Reached only when the share call has not thrown, so the mark and the payment go together.
  SetFlag(kShared);
  hub.PayForLink(hub.ShareCoins, RewardDescType::Sharing);
  Close();
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
  Show();
  if (rewardType != RewardDescType::WelcomeGift) Desc->text = HeadingFor(rewardType);
  RewardDesc->text = fmt::format("Your reward {} Coins", Coins);
  SlideIn(PopUp);
  GrowIn(CloseBtn);
}

void CoinsAddedPopUp::WatchVideoClick() {
  // The pop-up stays open during the video; an unrewarded one leaves it as it was, free for
  // another try.
  AdManager::instance->ShowRewardVideoWithCallback(
      engine::Bind(this, &CoinsAddedPopUp::OnVideoEnded));
}

void CoinsAddedPopUp::OnVideoEnded(bool rewarded) {
  if (!rewarded) return;
  AdManager& hub = *AdManager::instance;
  const int coins = hub.RewardToWatchAnotherVideo;
  CallbacksController::instance->AddCoins(coins, RewardDescType::WatchVideo,
                                          RewardType::WatchVideoAgain);
  hub.ShowToast(fmt::format("{} coins added successfully", coins));
  Close();
  hub.ShowToast(fmt::format("{} Coins added successfully", coins));
}

void MenuAdPage::Open() { CallAfter(AdManager::instance->menuAdDelay, &MenuAdPage::showMenuAd); }

void MenuAdPage::showMenuAd() {
  Show();
  // Holds its own reference to the image, because the tween goes on calling it after this method
  // has returned.
  const auto setAlpha = [image = MenuAdImg](float alpha) { image->color.a = alpha; };
  // Starts from the alpha the image has now, so a picture that is already opaque shows no fade.
  engine::TweenValue(node(), MenuAdImg->color.a, 1, kMenuAdFadeTime, setAlpha,
                     {.useRealTime = true});
  // The button starts to grow 1.5 seconds after the fade has ended and is full size at 2.9
  // seconds.
  GrowIn(CloseBtn, kMenuAdCloseDelay, kMenuAdCloseGrowTime);
}

// Takes the picture the hub has at this moment, so it must be called once that has arrived.
void MenuAdPage::SetMenuAdTexture() { MenuAdImg->sprite = AdManager::instance->menuAdImg; }

void MenuAdPage::MenuAdClick() {
  engine::Log("MenuAdLink={}", AdManager::instance->MenuAdLinkTo);
  engine::ThePhone().device->OpenUrl(AdManager::instance->MenuAdLinkTo);
  Close();
}

}  // namespace services
