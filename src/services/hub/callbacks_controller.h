#pragma once

#include "services/hub/ad_manager.h"

namespace services {

/// The one way in which the services pay coins.
class CallbacksController : public Component {
 public:
  static inline Ref<CallbacksController> instance;

  /// The offline game's side, which the boot scene connects: the games call the services, so the
  /// services cannot include them.
  std::function<void(int coins)> addCash;
  std::function<void()> refreshStore;

  /// Confirms them in the coins pop-up, unless they are the welcome gift or for one more video.
  void AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                AdManager::RewardType rewardType);
  /// Pays what the hub has stored for the last video.
  void VideoRewardCallback(bool isRewarded);

  void OnCreate() override { instance = this; }
};

}  // namespace services
