#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// The list of missions: those unlocked can be started, the rest show a lock.
class Missionselectionpage : public SlidingPage {
 public:
  static inline Ref<Missionselectionpage> Obj;
  /// The scene in which every mission is played.
  static inline const std::string kMissionScene = "Ingame1";
  /// The mission chosen last, counted from 1. It lasts between visits to the menu and the mission,
  /// and the mission scene plays it as its level.
  static inline int chosenMission = 1;

  List<Ref<Node>> Totallocks;    ///< Entry i belongs to mission i + 1.
  List<Ref<Node>> Totalunlocks;  ///< The playable buttons, as many as the locks.
  Ref<engine::ScrollView> _scrollrectref;
  Color Colorvalue;
  Ref<engine::Text> Availablecash;
  int missionsInList = 30;  ///< The unlocked count over this is how far the list is scrolled.

  void Missionselectionup();
  void MissionselectionDown();
  void Closepopup();
  void CheckAllLevels();
  /// Starts mission `Number`, counted from 1, when it is unlocked.
  void Challengeclicked(int Number);
  void ShowUpgradepage();
  void ShowMenunow();
  void Showmodenow();
  void ShoTeamselectionnow();

  void OnCreate() override;

 private:
  static constexpr float kCloseDelay = 1;
  /// With fewer unlocked, the list stays where it is.
  static constexpr int kFirstScrolledCount = 4;

  static int UnlockedMissions();
  void GotoIngame();
};

}  // namespace offline::menu
