/*
 * Connects a soldier's AI scripts to the mission. Creation looks up the scripts on the same node
 * and tunes the gun and the agent; start enters the soldier in the HUD's agent list. `SetTeamsNow`
 * needs those references and a chosen `AIteamtype`, and schedules the hunt for the player. The
 * behaviour setters write an idle behaviour into the base script, while pause and resume share
 * `paused_` and the stored agent speed. Death takes the soldier off the map and the list.
 */
#include "offline/battle/soldiers/ai_properties.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/soldiers/check_map_object.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/cover_finder_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "offline/ostrel/sound_script.h"
#include "offline/ostrel/target_script.h"

namespace offline::battle {
namespace {

using Idle = ostrel::BaseScript::IdleBehaviour;

constexpr float kSearchDelay = 2;          ///< Seconds from the team to the hunt for the player.
constexpr float kFootstepInterval = 2;     ///< Seconds.
constexpr float kStoppingSpread = 5;       ///< Metres beyond `Stopingdistance`.
constexpr float kWanderMargin = 2;         ///< Metres beyond the stopping distance.
// A template health of 100 gives 5 damage a bullet, so twenty bullets use it up.
constexpr float kDamageShare = 1.0f / 20;  ///< Of the template's health, per bullet.

// Indexed by the numeric value of `Bullettype`, so the order must follow that enum: Shotgun is 3
// and gives pool 1.
constexpr int kPoolIndices[] = {0, 2, 3, 1, 11, 4, 5, 6, 7, 19, 8, 20};

struct TeamIds {
  int mine;
  List<int> enemies;
};

// Skips an empty reference, so a soldier that lacks one of the scripts can still be paused and
// resumed.
void Switch(const Ref<Component>& component, bool on) {
  if (component) component->SetEnabled(on);
}

}  // namespace

int AIproperties::PoolIndexOf(Bullettype type) {
  const int entry = static_cast<int>(type);
  // A value beyond the table gives -1, on which `OnCreate` leaves the gun's own bullet type as it
  // is.
  return entry >= 0 && entry < static_cast<int>(std::size(kPoolIndices)) ? kPoolIndices[entry] : -1;
}

void AIproperties::ListMessages(engine::MessageTable& table) const {
  table.Add("Disableallcomponents", &AIproperties::Disableallcomponents);
  table.Add("Enableallcomponents", &AIproperties::Enableallcomponents);
  table.Add("Dying", &AIproperties::Dying);
}

void AIproperties::OnCreate() {
  _Basescriptref = node().Get<ostrel::BaseScript>();
  _Rotatetoaimref = node().Get<ostrel::RotateToAimGunScript>();
  _Soundscriptref = node().Get<ostrel::SoundScript>();
  _Coverfinderref = node().Get<ostrel::CoverFinderScript>();
  _Gunscript = node().Get<ostrel::GunScript>();
  _Animationscriptref = node().Get<ostrel::AnimationScript>();
  _Targetscriptref = node().Get<ostrel::TargetScript>();
  _Healthscriptref = node().Get<ostrel::HealthScript>();
  if (_Gunscript) {
    if (const int pool = PoolIndexOf(_Currentbullettype); pool >= 0) {
      _Gunscript->Bullettypevalue = pool;
    }
    _Gunscript->Guneffects = Guneffects;
  }
  if (_Basescriptref) {
    _Basescriptref->OffsetZvalue = 0;
    _Basescriptref->OffsetXvalue = 0;
    _Basescriptref->Runnow = false;
  }
  _Thisagent = (_Basescriptref ? _Basescriptref->node() : node()).Get<engine::NavAgent>();
  // The upper bound is exclusive, so this is a valid index, and the soldier keeps that one sound.
  // With no sounds it stays 0, which the count check in `CheckBotMoveSound` turns away.
  if (!Movesounds.empty()) Randomnum = engine::RandomRange(0, Movesounds.Count());
  if (_Thisagent) {
    // With the default 0.5 the agent stops somewhere from 0.5 to 5.5 m away, so soldiers after the
    // same target do not all halt at one distance.
    _Thisagent->stoppingDistance =
        engine::RandomRange(Stopingdistance, Stopingdistance + kStoppingSpread);
    if (_Basescriptref) {
      // Kept larger than the stopping distance: an agent that halts 4 m short of its wander point
      // is already within the 6 m at which it picks a new one.
      _Basescriptref->distToChooseNewWanderPoint = _Thisagent->stoppingDistance + kWanderMargin;
    }
  }
}

void AIproperties::OnStart() {
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    hud->AllAIagents.push_back(this);
    // A soldier that lands while the fight stands still joins it standing still.
    if (hud->Isresumepageopened ||
        (playercontroller::Obj && playercontroller::Obj->Finalbulletnow)) {
      Disableallcomponents();
    }
  }
  if (IsHuman) return;
  // Checked on a timer, so the sound can start or stop up to 2 seconds after the soldier does.
  CallRepeating(kFootstepInterval, kFootstepInterval, &AIproperties::CheckBotMoveSound);
  if (BotAudiosource) {
    BotAudiosource->volume = 0.1f;
    BotAudiosource->minDistance = 5;
    BotAudiosource->maxDistance = 10;
  }
}

void AIproperties::OnDestroy() {
  // Covers a soldier destroyed without dying; one that died has already left the list in
  // `Disablemapicon`.
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) hud->AllAIagents.Remove(Ref<Component>(this));
}

void AIproperties::CheckBotMoveSound() {
  if (!BotAudiosource || !_Thisagent || !_Basescriptref) return;
  // Creeping does not count as walking: with an idle speed of 2 the agent must move faster than 1.
  if (engine::Length(_Thisagent->Velocity()) > _Basescriptref->idleSpeed / 2 &&
      Randomnum < Movesounds.Count()) {
    BotAudiosource->clip = Movesounds[Randomnum];
    // Started only when silent, so a clip still playing is not cut short at each check.
    if (!BotAudiosource->IsPlaying()) BotAudiosource->Play();
  } else {
    BotAudiosource->Stop();
  }
}

// A soldier of the player's team skips the first block and keeps the team ids and flags of its
// template.
void AIproperties::SetTeamsNow() {
  if (AIteamtype != Teamtype::Playerteam) {
    if (_Gunscript) _Gunscript->IsAITeam = true;
    if (_Healthscriptref) {
      _Healthscriptref->CheckIsAIteam = true;
      for (const Ref<engine::Collider>& part : _Healthscriptref->collidersToEnable) {
        if (!part) continue;
        if (const auto box = part->node().Get<ostrel::HitBox>()) box->IsAITeam = true;
      }
    }
    if (_Targetscriptref) {
      // Each AI team is hostile to the other as well as to the rest: AIteam1 is id 2 and fights 1,
      // 0 and 3; AIteam2 is id 1 and fights 0, 2 and 3.
      const TeamIds ids =
          AIteamtype == Teamtype::AIteam1 ? TeamIds{2, {1, 0, 3}} : TeamIds{1, {0, 2, 3}};
      _Targetscriptref->myTeamID = ids.mine;
      _Targetscriptref->alliedTeamsIDs = {ids.mine};
      _Targetscriptref->enemyTeamsIDs = ids.enemies;
      if (_Gunscript) _Gunscript->enemyTeams = ids.enemies;
    }
  }
  // Comes after the ids are written, since it registers whichever id the soldier now holds.
  if (_Targetscriptref) _Targetscriptref->SetNewTeam(_Targetscriptref->myTeamID);
  // The template's health, before the mission's own is written: bullets keep their template's bite.
  if (_Healthscriptref) Damagevalue = _Healthscriptref->health * kDamageShare;
  if (_Gunscript) {
    _Gunscript->Applydamagevalue = Damagevalue;
    _Gunscript->Applydamagetoplayer = Damagetoplayer;
  }
  CallAfter(kSearchDelay, &AIproperties::SetSearchbehaviournow);
}

// Callers check `_Basescriptref` and write `myIdleBehaviour` first. The running override goes
// before the defaults are fetched again, so that the new choice takes hold.
void AIproperties::RebuildBehaviours() {
  _Basescriptref->KillOverrideBehaviour();
  _Basescriptref->GetDefaultBehaviours();
}

void AIproperties::SetSearchbehaviournow() {
  if (!_Basescriptref || !_Basescriptref->IsEnabled()) return;
  _Basescriptref->myIdleBehaviour = Idle::MoveToTransform;
  // Without a player the previous `keyTransform` stays.
  if (playercontroller::Obj)
    _Basescriptref->keyTransform = Ref<Node>(playercontroller::Obj->node());
  RebuildBehaviours();
}

void AIproperties::SetWanderNow() {
  if (IsDrone || !_Basescriptref || !_Basescriptref->IsEnabled()) return;
  _Basescriptref->myIdleBehaviour = Idle::Wander;
  RebuildBehaviours();
}

void AIproperties::SetPatrolbehaviournow() {
  if (!_Basescriptref || !_Basescriptref->IsEnabled()) return;
  _Basescriptref->myIdleBehaviour = Idle::Patrol;
  RebuildBehaviours();
  engine::Log("Patrol");
}

void AIproperties::SetEngageNow() {
  if (_Basescriptref && _Basescriptref->IsEnabled()) _Basescriptref->StartEngage();
}

void AIproperties::SetSearchnow() {
  // Writes the field alone, without the enabled check or the rebuild of the other setters, so the
  // running behaviour is not replaced here.
  if (_Basescriptref) _Basescriptref->myIdleBehaviour = Idle::Search;
}

// Pause and resume both go through this one list, so whatever is switched off comes back on. The
// base script is not in it because it has its own `SetPaused`.
void AIproperties::SetPausableScripts(bool on) {
  Switch(_Rotatetoaimref, on);
  Switch(_Soundscriptref, on);
  Switch(_Coverfinderref, on);
  Switch(_Gunscript, on);
  Switch(_Animationscriptref, on);
  Switch(_Targetscriptref, on);
  Switch(AIanim, on);
}

void AIproperties::Disableallcomponents() {
  // Without this guard a second pause would store the speed of 0 set by the first, and the soldier
  // would never walk again.
  if (std::exchange(paused_, true)) return;
  // Must be read before the speed is zeroed below, as `Enableallcomponents` restores it.
  if (_Thisagent) StoreNavigationspeed = _Thisagent->speed;
  if (_Basescriptref) _Basescriptref->SetPaused(true);
  if (_Thisagent) _Thisagent->speed = 0;
  SetPausableScripts(false);
  // Resuming does not switch this back on; the next shot does.
  if (Guneffects) Guneffects->SetActive(false);
}

void AIproperties::Enableallcomponents() {
  if (!std::exchange(paused_, false)) return;
  // A soldier that died, or whose death is being held, during the pause keeps its scripts off and
  // its agent still.
  if (_Healthscriptref && (_Healthscriptref->Isdead || _Healthscriptref->deathHeld)) return;
  if (_Basescriptref) _Basescriptref->SetPaused(false);
  if (_Thisagent) _Thisagent->speed = StoreNavigationspeed;
  SetPausableScripts(true);
}

void AIproperties::Disablemapicon() {
  if (const auto icon = node().Get<CheckMapobject>()) {
    if (icon->Iconobj) icon->Iconobj->SetActive(false);
    if (icon->Nametext) icon->Nametext->SetActive(false);
    // Without this flag `CheckMapobject::OnLateFrame` would show the icon again on the next frame.
    icon->DontChecknow = true;
  }
  if (Guneffects) Guneffects->SetActive(false);
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) hud->AllAIagents.Remove(Ref<Component>(this));
}

void AIproperties::Dying() {
  Disablemapicon();
  if (Botdeadparticle) Botdeadparticle->SetActive(true);
  // A robot plays one of its four deaths rather than falling limp.
  if (!_Animationscriptref || !_Animationscriptref->Botfireanimator1 || !AIanim) return;
  if (_Healthscriptref) _Healthscriptref->useDeathAnimation = true;
  // Pausing switches the animator off, so a soldier killed while paused needs it back on to play
  // its death.
  AIanim->SetEnabled(true);
  AIanim->SetBool("Dead", true);
  // The upper bound is exclusive: the trigger is one of "Dead1" to "Dead4".
  AIanim->SetTrigger("Dead" + std::to_string(engine::RandomRange(1, 5)));
  engine::Log("Exist in dead trigger...");
}

}  // namespace offline::battle
