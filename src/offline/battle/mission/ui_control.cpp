/*
 * Runs the HUD of one mission from its start to its end panel. The static counters and flags are
 * its link to the player and the soldiers: OnCreate clears them, OnStart fills the target and
 * enemy count from the mission tables, and the buttons mostly just flip a flag that others read.
 * Both endings must pass Decide before they may fill the shared end panel. A death leads to
 * ShowResuemPage, whose countdown runs in OnPhysicsStep and ends in ShowLevelFail unless
 * Resumegame closes the offer first.
 */
#include "offline/battle/mission/ui_control.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/time.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/player/virtualjoystick.h"
#include "offline/battle/skydive/player_fly_controller.h"
#include "offline/battle/tutorial/tutorialnew.h"
#include "offline/menu/upgradepage.h"
#include "services/ads/ad_show.h"
#include "services/ads/advertising_system.h"
#include "services/hub/ad_manager.h"

namespace offline::battle {
using menu::Upgradepage;

namespace {

using Page = services::AdManager::PageType;

// The values are indexes into Othersoundclips, so a name inserted in the middle would shift the
// sounds after it.
enum Clip { kAimOff, kAimOn, kComplete, kFailed, kResumeOffer, kCrouch, kStandUp };

constexpr float kTargetDelay = 1;
constexpr float kFlyControlsDelay = 3;
constexpr float kResumeSeconds = 5;
constexpr float kRevivedHitPoints = 50;
constexpr float kFullHitPoints = 100;
constexpr char kNextLabel[] = "下一关";
constexpr char kRetryLabel[] = "再试一次";
constexpr char kHomeScene[] = "Menu";

void ReportPage(Page page, int score = 0) {
  if (services::AdManager::instance) {
    services::AdManager::instance->RunActions(page, UIcontrol::Levelselected, score);
  }
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

/// The entry of a per-mission table for this mission, or 0 when the table has none.
int MissionEntry(const List<int>& table, int index) {
  return index >= 0 && index < table.Count() ? table[index] : 0;
}

}  // namespace

// The counters are static and outlive the component, so they still hold the last mission's numbers
// until they are cleared here.
void UIcontrol::OnCreate() {
  Obj = this;
  Leveltarget = 0;
  Noofenemieskilled = 0;
  Noofheadshots = 0;
  Numberofenemiesalive = 0;
  Noofenemiesdead = 0;
  CheckCrouch = false;
  Enablezoom = false;
  Enableshoot = false;
  // A jump button held as the last mission ended would go on jumping here.
  CheckJump = false;
}

void UIcontrol::OnDestroy() {
  // A newer HUD may already have put itself in Obj, and clearing it then would leave that mission
  // without one.
  if (Obj == this) Obj = nullptr;
}

void UIcontrol::OnStart() {
  if (Sniperscope) {
    Sniperscope->node().SetActive(false);
    const int gun = Upgradepage::Gunindexvalue;
    if (gun >= 0 && gun < Allsniperscopes.Count()) {
      Sniperscope->sprite = Allsniperscopes[gun];
      Sniperscope->SetNativeSize();
    }
  }
  // Leveltarget is filled further down, so a direct call at this point would print a target of 0.
  CallAfter(kTargetDelay, &UIcontrol::Settarget);
  if (Ambiencesource) Ambiencesource->Play();
  Show(Chopperalertmessageobj, false);
  Show(Launcherobj, true);
  Show(Weaponobj, false);
  Show(Levelcompletstarset, false);
  Show(Levelfailstarset, false);
  SetText(Availablegrenadestext,
          std::to_string(engine::Preferences::GetInt(Upgradepage::Grenadesavailable)));
  Show(Flycontrolset, false);
  Show(Shootingcontrolset, false);
  // GroundStart cancels this pending call for a player who begins on foot.
  CallAfter(kFlyControlsDelay, &UIcontrol::ShowFlycontrolsnow);
  // Mission 1 reads entry 0. A mission beyond the table gets a target of 0, which TargetReached
  // treats as no target at all.
  const int entry = Levelselected - 1;
  Leveltarget = MissionEntry(LevelTargetValues, entry);
  Numberofenemiesalive = MissionEntry(LevelEnemycountvalues, entry);
  SetText(Alivetext, std::to_string(Numberofenemiesalive));
  ReportPage(Page::InGame);
}

void UIcontrol::PlayClip(int index) {
  if (Othersoundsource && index < Othersoundclips.Count()) {
    Othersoundsource->PlayOneShot(Othersoundclips[index]);
  }
}

// The label does not follow the counter by itself; with 3 kills of 10 it reads "3 / 10" until the
// next call.
void UIcontrol::Settarget() {
  SetText(Targettext, std::to_string(Noofenemieskilled) + " / " + std::to_string(Leveltarget));
}

void UIcontrol::ShowFlycontrolsnow() { Show(Flycontrolset, true); }

void UIcontrol::CheckAliveCountfunc() {
  --Numberofenemiesalive;
  SetText(Alivetext, std::to_string(Numberofenemiesalive));
}

// Swaps the controls for the notice that too few enemies are left, without deciding an ending.
// ShowEndPanel takes the notice down again.
void UIcontrol::ShowLiveplayersless() {
  engine::Time::SetScale(1);
  Show(Pauseset, false);
  DisEngageallAgents();
  Show(Allcontrols, false);
  Show(Aliveenemieslesstext, true);
}

void UIcontrol::Hidecontrols() { Show(Allcontrols, false); }

void UIcontrol::DisEngageallAgents() {
  // The loop runs over a copy of the list, so a soldier that adds or removes an entry while
  // answering does not disturb it.
  for (const Ref<Component>& agent : List<Ref<Component>>(AllAIagents)) {
    if (agent) agent->node().Send("Disableallcomponents");
  }
}

void UIcontrol::EnableEngageallAgents() {
  for (const Ref<Component>& agent : List<Ref<Component>>(AllAIagents)) {
    if (agent) agent->node().Send("Enableallcomponents");
  }
}

// Without the first test a target of 0 would count as reached before any kill, since 0 >= 0.
bool UIcontrol::TargetReached() { return Leveltarget > 0 && Noofenemieskilled >= Leveltarget; }

bool UIcontrol::Decide(Outcome outcome) {
  // A repeat of the recorded ending passes; the opposite one is refused.
  if (outcome_ != Outcome::kUndecided && outcome_ != outcome) return false;
  // The panel of a win follows the winning kill by a few seconds; a failure asked for in between,
  // by a death or a resume offer running out, would put itself in its place.
  if (outcome_ == Outcome::kUndecided && outcome == Outcome::kFailed && TargetReached()) {
    return false;
  }
  outcome_ = outcome;
  return true;
}

void UIcontrol::ShowEndPanel(bool won) {
  services::AdShow::AdWin();
  CloseHints();
  Show(Levelfailstarset, !won);
  Show(Levelcompletstarset, won);
  // This also sets the time scale back to 1, so the panel does not open in a frozen game.
  Hidepauseset();
  Show(Resumepageset, false);
  // Clearing the flag stops the countdown in OnPhysicsStep, which would otherwise run on behind
  // the panel.
  Isresumepageopened = false;
  Show(Allcontrols, false);
  // The notice that too few enemies are left has had its say; it would show through the panel.
  Show(Aliveenemieslesstext, false);
  Show(Levelcompleteset, true);
  SetText(Nextbuttontext, won ? kNextLabel : kRetryLabel);
  SetText(Totalkills, std::to_string(Noofenemieskilled));
  SetText(Totalheadshots, std::to_string(Noofheadshots));
}

void UIcontrol::CloseHints() {
  // A hint left open would show through the offer or the end panel.
  if (Tutorialnew::Obj) Tutorialnew::Obj->Hideshootcontrolset();
}

void UIcontrol::ShowLevelComplete() {
  // A win that comes after the mission was lost, or the reverse, changes nothing.
  if (!Decide(Outcome::kComplete)) return;
  ShowEndPanel(true);
  engine::Log("Show levelcomplete page...");
  // The rewards are indexed by the mission number itself, unlike the target and enemy tables.
  const int reward = MissionEntry(LevelRewardvalues, Levelselected);
  SetText(Totalreward, std::to_string(reward));
  // As the mission list reads it: the first mission is always open.
  const int unlocked = std::max(engine::Preferences::GetInt(Upgradepage::Totalmissionsunlocked), 1);
  // With 4 missions unlocked, winning mission 4 opens the fifth and pays the reward. Replaying
  // mission 2 still shows its reward on the panel but adds no cash. A second call for mission 4
  // then compares 4 with 5 and pays nothing more.
  if (Levelselected >= unlocked) {
    engine::Preferences::SetInt(Upgradepage::Totalmissionsunlocked, unlocked + 1);
    Upgradepage::Addcash(reward);
  }
  PlayClip(kComplete);
  if (Ambiencesource) Ambiencesource->Stop();
  // Comes after Addcash so that the total shown includes the reward.
  CheckCash();
  ReportPage(Page::LC, Upgradepage::CheckCash());
}

void UIcontrol::ShowLevelFail() {
  if (!Decide(Outcome::kFailed)) return;
  ShowEndPanel(false);
  DisEngageallAgents();
  SetText(Totalreward, "0");
  PlayClip(kFailed);
  if (Ambiencesource) Ambiencesource->Stop();
  CheckCash();
  ReportPage(Page::LF);
}

void UIcontrol::ShowResuemPage() {
  // Once the target is reached the win panel is on its way, so a death in that gap gets no offer.
  if (outcome_ != Outcome::kUndecided || TargetReached()) return;
  DisEngageallAgents();
  // Each offer starts with the full time, whatever the last one left over.
  timervalue = kResumeSeconds;
  CloseHints();
  Show(Resumepageset, true);
  Isresumepageopened = true;
  PlayClip(kResumeOffer);
  ReportPage(Page::PreLF);
}

void UIcontrol::OnPhysicsStep() {
  if (!Isresumepageopened) return;
  timervalue -= engine::Time::Delta();
  // With 2 of the 5 seconds left the ring is filled to 0.4.
  if (Resumefillimg) Resumefillimg->SetFillAmount(timervalue / kResumeSeconds);
  if (timervalue > 0) return;
  timervalue = kResumeSeconds;
  // The offer is closed here because ShowLevelFail returns without touching it when Decide refuses
  // the failure.
  Show(Resumepageset, false);
  Isresumepageopened = false;
  ShowLevelFail();
}

void UIcontrol::Shootnow() {
  Enableshoot = true;
  Virtualjoystick::StoreFingerId1();
  // The player controller reads this flag to start and end the camera's "Shoot" animation;
  // Stopshootnow is the other half of the pair.
  playercontroller::Isshootingstopped = false;
}

void UIcontrol::Stopshootnow() {
  playercontroller::Isshootingstopped = true;
  Enableshoot = false;
  Virtualjoystick::Fingerid1 = -1;
}

void UIcontrol::CheckZoomstatus() {
  Enablezoom = !Enablezoom;
  if (Crosshair) Crosshair->node().SetActive(!Enablezoom);
  PlayClip(Enablezoom ? kAimOn : kAimOff);
}

// Besides the camera trigger, the flag itself matters: the player controller walks at its slow
// speed while it is set.
void UIcontrol::CheckCrouchStatus() {
  CheckCrouch = !CheckCrouch;
  if (playercontroller::Obj && playercontroller::Obj->Playercamanim) {
    playercontroller::Obj->Playercamanim->SetTrigger(CheckCrouch ? "Crouchmode" : "Normalmode");
  }
  PlayClip(CheckCrouch ? kCrouch : kStandUp);
}

// A crouching player only stands up, and CheckJump stays false so that the same press does not
// jump as well. Otherwise the flag stays set until DisableJumpe, and the player keeps jumping
// while it is held.
void UIcontrol::CheckJumpfunc() {
  if (CheckCrouch) {
    CheckCrouchStatus();
    return;
  }
  CheckJump = true;
}

void UIcontrol::DisableJumpe() { CheckJump = false; }

void UIcontrol::Throwgrenade() {
  const Ref<playercontroller> player = playercontroller::Obj;
  // A tap while a grenade is still on its way would spend one that is never thrown.
  if (!player || player->IsThrowingGrenade) return;
  const int grenades = engine::Preferences::GetInt(Upgradepage::Grenadesavailable);
  if (grenades < 1) return;
  // This raises IsThrowingGrenade, the flag tested above, so a second tap during the throw costs
  // nothing.
  player->EnableGrenadeset();
  engine::Preferences::SetInt(Upgradepage::Grenadesavailable, grenades - 1);
  SetText(Availablegrenadestext, std::to_string(grenades - 1));
}

void UIcontrol::EnableLauncher() {
  if (playercontroller::Obj) playercontroller::Obj->EnableLauncher();
  Show(Launcherobj, false);
  Show(Weaponobj, true);
}

void UIcontrol::DisableLauncher() {
  if (playercontroller::Obj) playercontroller::Obj->DisableLauncher();
  Show(Launcherobj, true);
  Show(Weaponobj, false);
}

void UIcontrol::Showpauseset() {
  engine::Time::SetScale(0);
  Show(Pauseset, true);
}

void UIcontrol::Hidepauseset() {
  engine::Time::SetScale(1);
  Show(Pauseset, false);
}

void UIcontrol::Jumpfromchopper() {
  if (!Playerflycontroller::Obj) return;
  Playerflycontroller::Obj->Jumpnow();
  Show(Jumpbutton, false);
}

void UIcontrol::Gotohomenow() {
  // A second tap must not start a second load.
  if (std::exchange(leaving_, true)) return;
  // The pause page leads here too, and the menu must not open frozen.
  engine::Time::SetScale(1);
  if (!RandomLoadingtexts.empty()) {
    SetText(Loadingtext, RandomLoadingtexts[engine::RandomRange(0, RandomLoadingtexts.Count())]);
  }
  Show(Loadingset, true);
  // A build without a scene of that name falls back to scene 0.
  if (engine::HasScene(kHomeScene)) {
    engine::LoadSceneInSlices(kHomeScene);
  } else {
    engine::LoadSceneInSlices(0);
  }
}

void UIcontrol::Watchvideobuttonclicked() {
  engine::Time::SetScale(0);
  // The answer comes later, when the HUD may be gone, so the callback holds its own reference and
  // tests it. The time scale is restored whether or not the video was watched; otherwise the game
  // would stay frozen.
  const Ref<UIcontrol> self = this;
  services::AdvertisingSystem::Control(services::AD::Video, "coin", true, [self](bool watched) {
    if (watched && self) self->Resumegame();
    engine::Time::SetScale(1);
  });
}

void UIcontrol::Resumegame() {
  // A reward that arrives after the mission is decided must not bring soldiers and player back to
  // life behind the end panel.
  if (outcome_ != Outcome::kUndecided) return;
  Show(Resumepageset, false);
  Isresumepageopened = false;
  EnableEngageallAgents();
  if (playercontroller::Obj) {
    // DamagePlayer ignores hits while this is set, so the revived player could not be hurt if it
    // stayed true. The bar is refilled to 50 / 100, or half.
    playercontroller::Obj->IsDead = false;
    playercontroller::Obj->hitpoints = kRevivedHitPoints;
  }
  if (Healthvalue) Healthvalue->SetFillAmount(kRevivedHitPoints / kFullHitPoints);
  ReportPage(Page::InGame);
}

void UIcontrol::CheckCash() { SetText(Totalcoinstext, std::to_string(Upgradepage::CheckCash())); }

void UIcontrol::Showmoregamesfunc() {
  if (services::AdManager::instance) services::AdManager::instance->ShowMoreGames();
}

void UIcontrol::CheckSlidervalue() {
  engine::Log("Sensitivityvalue{}", _slidervalue ? _slidervalue->Value() : 0.0f);
}

void Setplayerposition::OnStart() {
  // The player fills Obj in its OnCreate, so the move waits for OnStart. Only the position is
  // taken, not the facing.
  if (playercontroller::Obj) playercontroller::Obj->node().SetPosition(node().Position());
}

}  // namespace offline::battle
