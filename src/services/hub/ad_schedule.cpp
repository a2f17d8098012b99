// The hub's page schedule, its two rotations and its rewarded videos.

#include "engine/core/log.h"
#include "engine/platform/phone/stand_in.h"
#include "services/ads/advertising_system.h"
#include "services/game_services/play_services_controller.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"

namespace services {
namespace {

using engine::Time;

constexpr int kNetworkCount = 3;
constexpr int kLongestSearch = 3;  ///< Steps, however long the rotation is.

std::string NameOf(AdManager::PageType page) {
  constexpr const char* kNames[] = {"Menu", "LvlSelection", "Upgrade", "InGame",
                                    "LC",   "LF",           "PreLF"};
  // A number outside the table is logged as digits instead of being used to index the names.
  const int number = static_cast<int>(page);
  return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

/// 0, for switched off, where the rotation has no such position.
int EntryAt(const List<int>& rotation, int position) {
  // Covers the -1 of an empty rotation, and a position left past the end after a shorter list has
  // replaced the old one.
  return rotation.HasIndex(position) ? rotation[position] : 0;
}

// Values such as 4 count as no network, yet Advance skips only zeros, so such an entry still takes
// its turn.
bool IsNetwork(int entry) { return entry >= 1 && entry <= kNetworkCount; }

// Moves at least one step, wraps at the end and passes over zeros; checkCount returns the steps
// taken. In {1, 0, 3} from position 0 it passes position 1 and stops at 2 after two steps. In {1,
// 0, 0, 0, 2} it gives up after three steps on position 3, a zero, so that turn has no network.
void Advance(const List<int>& rotation, int& position, int& checkCount) {
  checkCount = 0;
  if (rotation.empty()) {
    // ShowAd and PlayVideo take a negative position to mean that there is nothing to show.
    // Returning here also keeps the loop from indexing an empty list.
    position = -1;
    return;
  }
  do {
    ++checkCount;
    if (++position >= rotation.Count()) position = 0;
  } while (rotation[position] == 0 && checkCount < kLongestSearch);
}

}  // namespace

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
  engine::Log("----- RunActions pageType={}", NameOf(CurrentPage));
  switch (CurrentPage) {
    case PageType::Menu:
      PlayServicesController::instance->CheckAutoSignIn();
      // The menu shows no scheduled interstitial itself; it asks ahead for the two pages that
      // follow it. InGame does the same for the ways a level can end.
      if (IsOn(AdSlot::kLevelSelection) || IsOn(AdSlot::kUpgrade)) RequestAd();
      return RequestRewardVideo();
    case PageType::LvlSelection:
      RequestRewardVideo();
      return ScheduleAd(AdSlot::kLevelSelection, LsAdDelay);
    case PageType::Upgrade:
      RequestRewardVideo();
      return ScheduleAd(AdSlot::kUpgrade, LsAdDelay);
    case PageType::InGame:
      RequestRewardVideo();
      if (IsOn(AdSlot::kComplete) || IsOn(AdSlot::kBeforeFail) || IsOn(AdSlot::kFailed))
        RequestAd();
      return;
    case PageType::LC:
      // True once a pop-up is scheduled, before it is visible. The ad below is scheduled either
      // way: with the default delays it is called after 0 seconds and the pop-up after 1.
      isPopUpOpened = CheckAndDisplayPopUp(LvlNo);
      ScheduleAd(AdSlot::kComplete, LcAdDelay);
      UnlockAchievements(LvlNo);
      // A score of zero or less is not sent to the leaderboard.
      if (score > 0) SubmitScore(score);
      return;
    case PageType::LF:
      return ScheduleAd(AdSlot::kFailed, LfAdDelay);
    case PageType::PreLF:
      return ScheduleAd(AdSlot::kBeforeFail, PreLfAdDelay);
  }
}

bool AdManager::IsOn(AdSlot slot) const {
  const int index = static_cast<int>(slot);
  // The order of AdSlot must match the positions in AdInPages: kComplete is 3, so it is on only
  // when that position holds 4. Any other number there switches it off.
  return AdInPages[index] == index + 1;
}

void AdManager::ScheduleAd(AdSlot slot, float delay) {
  // ShowAd tests the time again when the call comes, so a scheduled ad can still be refused.
  if (IsOn(slot)) CallAfter(delay, &AdManager::ShowAd);
}

void AdManager::SetInitialAdIndex() {
  engine::Log("---- SetInitialAdIndex");
  // Starting from -1 makes the first step land on position 0, so the first entry gets its turn.
  // After a rotation list is replaced, the positions refer to the old list until this runs again.
  AdIndexAtRAdsList = -1;
  AdIndexAtVideoRAdsList = -1;
  Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
  Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

void AdManager::RequestAd() {
  engine::Log("-------Gameconcontroller RequestAd");
  if (!isWifi_OR_Data_Availble()) return;
  // Drops a request that is still waiting, so several page reports in a row leave one pending
  // call.
  CancelCall(&AdManager::RequestAdWithDelay);
  const float gap = NextAdTime() - Time::Now();
  if (gap > 0) {
    // Waits for half of the remaining time. With the last ad at 100, a delay of 90 and the time
    // now 130, the gap is 60 and the request runs at 160, ahead of the ad's due time of 190.
    CallAfter(gap / 2, &AdManager::RequestAdWithDelay);
  } else {
    RequestAdWithDelay();
  }
}

void AdManager::RequestAdWithDelay() {
  const int entry = EntryAt(RotationAdsList, AdIndexAtRAdsList);
  if (IsNetwork(entry)) engine::Log("------- Next interstitial: network {}", entry);
}

void AdManager::RequestRewardVideo() {
  const int entry = EntryAt(RotationVideoAdsList, AdIndexAtVideoRAdsList);
  if (IsNetwork(entry)) engine::Log("------- Next rewarded video: network {}", entry);
}

void AdManager::ShowAd() {
  const int entry = EntryAt(RotationAdsList, AdIndexAtRAdsList);
  engine::Log("------------ Show Ad ----------- AdIndexAtRAdsList={}", AdIndexAtRAdsList);
  engine::Log("ShowAd time={}ReqTime To AdDisplay={}:::Adindex={}:::AdType={}:::count={}",
              Time::Now(), NextAdTime(), AdIndexAtRAdsList, entry, RotationAdsList.Count());
  // Returns before the time and the position are touched, so a refused call neither lengthens the
  // wait nor uses up a turn.
  if (AdIndexAtRAdsList < 0 || RotationAdsList.empty() || Time::Now() < NextAdTime()) {
    return engine::LogError("------- Wait for addelay or Ads Not Activated");
  }
  if (IsNetwork(entry)) {
    engine::Log("----------- Interstitial of ad network {}", entry);
  } else {
    engine::LogError("----------- Ads Not Activated");
  }
  // Reached even when the entry was no network, so a switched-off entry costs its turn and starts
  // the full delay again.
  LastAdShownTime = Time::Now();
  Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
}

void AdManager::ShowRewardVideo(int coins, RewardType type) {
  engine::Log("------------ ShowRewardVideo Ad ----------- AdIndexAtVideoRAdsList={}",
              AdIndexAtVideoRAdsList);
  // The end of the video reports only whether it was rewarded, so the amount and the kind are kept
  // in the hub until then.
  VideoRewardCoins = coins;
  VideoRewardType = type;
  PlayVideo();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
  engine::Log("------------ ShowRewardVideoWithCallback Ad ----------- AdIndexAtVideoRAdsList={}",
              AdIndexAtVideoRAdsList);
  RewardSuccessEvent = std::move(SuccessCallback);
  PlayVideo();
}

void AdManager::PlayVideo() {
  // Read before the rotation advances, so this video uses the current entry and the next one the
  // entry after it, whatever the outcome.
  const int entry = EntryAt(RotationVideoAdsList, AdIndexAtVideoRAdsList);
  if (AdIndexAtVideoRAdsList >= 0 && !RotationVideoAdsList.empty()) {
    Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
  }
  // A callback left waiting would take the end of some later video for its own. The answer comes
  // in a later frame, as a network's would.
  if (!IsNetwork(entry)) {
    return engine::ReplyLater(engine::Bind(this, &AdManager::VideoWatchedSuccessfully, false));
  }
  engine::Log("----------- Rewarded video of ad network {}", entry);
  const VideoCallback report = engine::Bind(this, &AdManager::VideoWatchedSuccessfully);
  AdvertisingSystem::Control(AD::Video, "coin", report);
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  // Emptied before it is called, so the callback can request another video and register itself
  // again without being wiped. An empty one means that the hub pays the reward itself.
  if (const RewardVideoCallback callback = std::exchange(RewardSuccessEvent, nullptr)) {
    callback(isRewarded);
  } else {
    CallbacksController::instance->VideoRewardCallback(isRewarded);
  }
}

}  // namespace services
