#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "offline/menu/missionselectionpage.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// The mission scene's HUD and mission controller. It takes the mission that the menu chose, sets
/// the kill target and enemy count from the mission tables, owns the HUD's buttons, holds the
/// counters that soldiers, guns and the sky-dive update, and shows how the mission ends: the resume
/// offer after a death, level failed, or level complete with its reward. It never decides by itself
/// that the mission is over; the soldiers' death check, the final-bullet kill-cam and the player's
/// damage call it.
class UIcontrol : public Component {
 public:
  static inline Ref<UIcontrol> Obj;

  // Shared by the whole mission; other parts of the game read and write them directly.
  /// 1-based: the mission that the menu's mission page chose, which lasts between missions.
  static inline int& Levelselected = menu::Missionselectionpage::chosenMission;
  static inline int Leveltarget = 0;  ///< Kills needed to win.
  static inline int Noofenemieskilled = 0;
  static inline int Noofheadshots = 0;
  static inline int Numberofenemiesalive = 0;
  static inline int Noofenemiesdead = 0;   ///< Soldier deaths on the ground.
  static inline bool Enableshoot = false;  ///< The fire button is held.
  static inline bool Enablezoom = false;   ///< Aiming.
  static inline bool CheckCrouch = false;
  static inline bool CheckJump = false;  ///< The jump button is held; the player jumps meanwhile.

  // Per mission, indexed by the mission number less 1; the rewards by the number itself, so that
  // table holds one entry more.
  List<int> LevelTargetValues;
  List<int> LevelEnemycountvalues;
  List<int> LevelHealthvalues;
  List<int> LevelRewardvalues;

  // Groups switched on and off.
  Ref<Node> Allcontrols;
  Ref<Node> Flycontrolset;
  Ref<Node> Shootingcontrolset;
  Ref<Node> Jumpbutton;   ///< Leaves the helicopter.
  Ref<Node> Launcherobj;  ///< Button: switch to the rocket launcher.
  Ref<Node> Weaponobj;    ///< Button: back to the gun.
  Ref<Node> Pauseset;
  Ref<Node> Resumepageset;
  Ref<Node> Levelcompleteset;  ///< The one end panel, for both outcomes.
  Ref<Node> Levelcompletstarset;
  Ref<Node> Levelfailstarset;
  Ref<Node> Loadingset;
  Ref<Node> Mapset;
  Ref<Node> Aliveenemieslesstext;
  Ref<Node> Headshotobj;
  Ref<Node> Chopperalertmessageobj;

  Ref<engine::Image> Crosshair;
  Ref<engine::Image> Sniperscope;
  List<engine::SpritePtr> Allsniperscopes;  ///< One per gun.
  Ref<engine::Image> Healthvalue;           ///< Fill: the player's hit points / 100.
  Ref<engine::Image> Hiteffect;
  engine::SpritePtr Bloodlevel1;
  engine::SpritePtr Bloodlevel2;
  engine::SpritePtr Bloodlevel3;
  Ref<engine::Image> Resumefillimg;  ///< The resume offer's countdown ring.

  Ref<engine::Text> Totalkills;
  Ref<engine::Text> Totalheadshots;
  Ref<engine::Text> Totalreward;
  Ref<engine::Text> Nextbuttontext;
  Ref<engine::Text> Targettext;
  Ref<engine::Text> Alivetext;
  Ref<engine::Text> Availablegrenadestext;
  Ref<engine::Text> Totalcoinstext;
  Ref<engine::Text> Loadingtext;
  List<std::string> RandomLoadingtexts;

  Ref<engine::AudioSource> Ambiencesource;
  Ref<engine::AudioSource> Othersoundsource;
  /// 0 aim off, 1 aim on, 2 level complete, 3 level failed, 4 resume offer, 5 crouch, 6 stand up.
  List<engine::SoundPtr> Othersoundclips;

  Ref<engine::Slider> _slidervalue;

  /// The mission's soldiers; each adds itself when it starts and answers the messages
  /// "Disableallcomponents" and "Enableallcomponents".
  List<Ref<Component>> AllAIagents;
  int Resumecount = 0;  ///< The player's deaths in this mission.
  bool Isresumepageopened = false;
  float timervalue = 5;  ///< Seconds left on the resume offer.

  void Settarget();
  void ShowFlycontrolsnow();
  void CheckAliveCountfunc();
  void ShowLiveplayersless();
  void Hidecontrols();
  void DisEngageallAgents();
  void EnableEngageallAgents();
  void ShowLevelComplete();
  void ShowLevelFail();
  void ShowResuemPage();

  // HUD buttons.
  void Shootnow();
  void Stopshootnow();
  void CheckZoomstatus();
  void CheckCrouchStatus();
  void CheckJumpfunc();
  void DisableJumpe();
  void Throwgrenade();
  void EnableLauncher();
  void DisableLauncher();
  void Showpauseset();
  void Hidepauseset();
  void Jumpfromchopper();
  void Gotohomenow();
  void Watchvideobuttonclicked();
  void Resumegame();
  void CheckCash();
  void Showmoregamesfunc();
  void CheckSlidervalue();
  void WatchvideGetReward_ad() {}
  void CheckTouchStart() {}
  void CheckTouchEnd() {}

  /// Which of the two endings is on the panel; the first one decided stands.
  enum class Outcome { kUndecided, kComplete, kFailed };
  Outcome DecidedOutcome() const { return outcome_; }
  /// Whether the kills have reached the target. The mission is won from that moment, although
  /// its panel comes a little later: a death meanwhile can no longer fail it.
  static bool TargetReached();

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

 private:
  void PlayClip(int index);
  bool Decide(Outcome outcome);
  void ShowEndPanel(bool won);
  void CloseHints();

  Outcome outcome_ = Outcome::kUndecided;
  bool leaving_ = false;
};

/// A marker of the mission scene: the first-person player starts where it stands.
class Setplayerposition : public Component {
 public:
  void OnStart() override;
};

}  // namespace offline::battle
