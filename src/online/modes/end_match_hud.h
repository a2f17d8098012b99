#pragma once

#include "engine/ui/graphic.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/save/character_save_data.h"

namespace online {

class ExpSlider;
class NetworkGameplayManager;

/// The end screen of a player's match: place, kills and score, paid into the profile as coins and
/// experience, with the grade that follows; and the ways on, to watch the rest or to leave.
class EndMatchHUD : public engine::Component {
 public:
  static constexpr float kGradeUpDelay = 2.2f;  ///< Seconds from the screen to the grade banner.

  engine::Ref<engine::Text> NikeName;
  engine::Ref<engine::Image> PlayerShorcut;
  engine::Ref<engine::Text> KillCount;
  engine::Ref<engine::Text> RankSmallLabel;
  engine::Ref<engine::Text> RankBigLabel;
  engine::Ref<engine::Text> ScoreLabel;
  engine::Ref<engine::Text> GradeLabel;
  engine::Ref<ExpSlider> expSlider;
  engine::Ref<engine::Image> curGradeIcon;
  engine::Ref<engine::Image> nextGradeIcon;
  engine::Ref<engine::Image> _characterTypeIcon;
  CharacterSaveData characterSaveData;
  PlayerInfo playerInfo;
  int killCount = 0;
  int ranking = 0;
  int gradeUpScore = 1000;  ///< Experience for each grade; kept above 0.
  bool gradeUp = false;

  void OnEnable() override;

  void ShowGradeUpEffect();
  /// Watches the rest of the match from the free camera, with this screen closed, or goes back to
  /// the character's view.
  void EnableSpectre(bool enable);
  /// Leaves the match for the front end.
  void QutGame();

  /// Raises `info`'s grade for as far as its experience reaches; whether it rose.
  static bool RaiseGrade(PlayerInfo& info, int gradeUpScore);

 private:
  /// Pays the match's score into the profile, once for each match however often this shows.
  void Reward();
  void ShowResult();

  engine::Ref<NetworkGameplayManager> paidFor_;
  int score_ = 0;
};

}  // namespace online
