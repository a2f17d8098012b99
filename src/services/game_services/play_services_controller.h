#pragma once

#include <string>

#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// Signs the player in to the platform's game services, and reports scores and achievements while
/// that holds. Failures are logged and dropped.
class PlayServicesController : public Component {
 public:
  static inline Ref<PlayServicesController> instance;

  List<int> UnlockAchievementsInLvls;  ///< The level at position i unlocks achievement i.
  List<std::string> AchievementIds;
  bool IsCheckedSignIn = false;

  /// Once in a launch: interactive until a sign-in has succeeded on this device, then silent.
  void CheckAutoSignIn();
  void SignIn();
  void SignInCallback(bool success);
  /// Both sign in instead when the player is signed out.
  void ShowLeaderBoards();
  void ShowAchievements();
  void Check_UnlockAchievement(int LvlNo);
  void SubmitScoreToLB(int score);

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace services
