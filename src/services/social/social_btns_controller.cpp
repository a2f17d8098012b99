/*
 * Rotates through four social offers, with at most one button shown at a time. A preference keeps
 * the place where the next search starts, so the turn carries on from one opening to the next, and
 * stored flags take used pages out of it. Opening the strip and clicking a button both end in
 * GetBtnDisplay, which picks a button and moves the turn on.
 */
#include "services/social/social_btns_controller.h"

#include "services/hub/ad_manager.h"
#include "services/hub/stored_flags.h"

namespace services {
namespace {

using engine::Preferences;

constexpr char kNextButtonKey[] = "ScocialBtnType";
// In the order of `buttons` in GetBtnDisplay: one index serves both arrays.
constexpr const char* kUsedKeys[] = {kFacebookUsed, kYoutubeUsed, kTwitterUsed, kInstagramUsed};
constexpr int kButtonCount = std::size(kUsedKeys);

}  // namespace

void SocialBtnsController::OnCreate() {
  instance = this;
  Close();
}

void SocialBtnsController::Open() {
  // Showing a hidden strip enables it, which makes this opening's one offer.
  const bool wasRunning = IsRunning();
  node().SetActive(true);
  if (wasRunning) Offer();
}

void SocialBtnsController::Offer() {
  FBCoinsTxt->text = std::to_string(FBRewardCoins);
  YoutubeCoinsTxt->text = std::to_string(YoutubeRewardCoins);
  TwitterCoinsTxt->text = std::to_string(TwitterRewardCoins);
  InstagramCoinsTxt->text = std::to_string(InstagramRewardCoins);
  BtnType = Preferences::GetInt(kNextButtonKey);
  GetBtnDisplay();
}

void SocialBtnsController::GetBtnDisplay() {
  const Ref<Node> buttons[] = {FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn};
  for (const Ref<Node>& button : buttons) button->SetActive(false);
  IsFoundPossibility = std::ranges::any_of(kUsedKeys, IsFlagClear);
  // With no clear flag the search below would never end.
  if (!IsFoundPossibility) return;
  BtnType = Preferences::GetInt(kNextButtonKey);
  if (BtnType < 0 || BtnType >= kButtonCount) BtnType = 0;
  while (!IsFlagClear(kUsedKeys[BtnType])) BtnType = (BtnType + 1) % kButtonCount;
  buttons[BtnType]->SetActive(true);
  // Showing the fourth button stores 4, which the range check turns back into 0 at the next call.
  Preferences::SetInt(kNextButtonKey, BtnType + 1);
}

void SocialBtnsController::FacebookBtnClick() {
  AdManager::instance->FBLike(FBRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
  AdManager::instance->YoutubeSubscribe(YoutubeRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
  AdManager::instance->TwitterFollow(TwitterRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
  AdManager::instance->InstagramFollow(InstagramRewardCoins);
  GetBtnDisplay();
}

}  // namespace services
