/*
 * Pays coins into the offline game through `addCash`, then confirms them and has the store
 * refreshed. A rewarded video pays by what the hub holds when the callback comes, so the hub's
 * stored type and amount must still be those of that video.
 */
#include "services/hub/callbacks_controller.h"

#include "engine/core/log.h"
#include "services/popups/pop_ups.h"

namespace services {

using RewardType = AdManager::RewardType;

void CallbacksController::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                   RewardType rewardType) {
  // Without the offline game's balance there is nowhere to pay into, and nothing to confirm.
  if (!addCash) return engine::LogWarning("------ No balance to add {} coins to", coins);
  addCash(coins);
  // One more video is paid for from the open coins pop-up, which closes itself right after;
  // opening it here would only restart its entrance.
  if (rewardType != RewardType::WelcomeGift && rewardType != RewardType::WatchVideoAgain) {
    CoinsAddedPopUp::instance->Open(coins, rewardDescType);
  }
  // Comes after the payment, so that a refresh can read the new balance.
  if (refreshStore) refreshStore();
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
  if (!isRewarded) return;
  const AdManager& hub = *AdManager::instance;
  switch (hub.VideoRewardType) {
    case RewardType::Coins:
      engine::Log("------ Give coins as reward");
      return AddCoins(hub.VideoRewardCoins, AdManager::RewardDescType::WatchVideo,
                      RewardType::Coins);
    case RewardType::DoubleCoins:
      return engine::Log("----- Give Double coins as reward");
    case RewardType::Resume:
      return engine::Log("----- Resume Game play");
    case RewardType::WelcomeGift:
    case RewardType::WatchVideoAgain:
      return;
  }
}

}  // namespace services
