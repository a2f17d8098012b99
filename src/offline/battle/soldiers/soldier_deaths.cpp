/*
 * Tallies soldier deaths and decides from them whether the mission is won, lost or due another
 * helicopter pass. While it exists it supplies the health scripts' rules and the bullets' test of
 * whether the fight has begun. A fatal shot passes through `FatalHit`, which may hand the last
 * victim to the kill-cam; `AfterDeath` and `AfterAirKill` then judge the outcome. The tallies are
 * static members of `UIcontrol`, shared with the HUD.
 */
#include "offline/battle/soldiers/soldier_deaths.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "offline/battle/soldiers/ai_player_fly_controller.h"
#include "offline/battle/soldiers/ai_properties.h"
#include "offline/ostrel/bullet_script.h"
#include "offline/ostrel/health_script.h"

namespace offline::battle {
namespace {

int MissionEnemyCount() {
  const Ref<UIcontrol> hud = UIcontrol::Obj;
  const int entry = UIcontrol::Levelselected - 1;
  if (!hud || entry < 0 || entry >= hud->LevelEnemycountvalues.Count()) return 0;
  return hud->LevelEnemycountvalues[entry];
}

}  // namespace

void SoldierDeaths::OnCreate() {
  Obj = this;
  // The handlers capture nothing and look up `Obj` at each call, so without an instance they do
  // nothing and `fatalHit` answers false.
  ostrel::HealthScript::rules = {
      .fatalHit = [](ostrel::HealthScript& soldier,
                     bool Isshot) { return Obj && Obj->FatalHit(soldier, Isshot); },
      .afterDeath =
          [](ostrel::HealthScript& soldier, bool grenades) {
            if (Obj) Obj->AfterDeath(soldier, grenades);
          },
  };
  // Soldiers who land before the player spar without harm, and are all there when it comes down.
  ostrel::BulletScript::fightHasBegun = [] {
    return playercontroller::Obj && playercontroller::Obj->node().IsActive();
  };
}

void SoldierDeaths::OnDestroy() {
  // If a newer instance has taken over `Obj`, the old one must not clear the handlers in use.
  if (Obj != this) return;
  Obj = nullptr;
  ostrel::HealthScript::rules = {};
  ostrel::BulletScript::fightHasBegun = [] { return true; };
}

bool SoldierDeaths::FatalHit(ostrel::HealthScript& soldier, bool Isshot) {
  // Deaths not caused by a shot are not counted here; `AfterDeath` adds the grenade kills, so no
  // kill counts twice.
  if (!soldier.CheckIsAIteam || !Isshot) return false;
  // Once a soldier: at 0 its health script takes no more pellets or shots.
  ++UIcontrol::Noofenemieskilled;
  // Equality rather than "at least": with a target of 10 only the tenth kill can start the
  // kill-cam, not an eleventh.
  if (UIcontrol::Noofenemieskilled != UIcontrol::Leveltarget) return false;
  const Ref<playercontroller> player = playercontroller::Obj;
  // Without a kill-cam to finish it, the soldier simply dies.
  if (!player || !player->Finalset) return false;
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) hud->DisEngageallAgents();
  UIcontrol::Enablezoom = false;
  // Set before the kill-cam starts, so the victim is already known when it does.
  Finalvictim = soldier;
  player->Enablefinalbulletnow();
  engine::Log("11111");
  return true;
}

void SoldierDeaths::AfterDeath(ostrel::HealthScript& soldier, bool Deathbygrenades) {
  (void)soldier;
  ++UIcontrol::Noofenemiesdead;
  if (Deathbygrenades) ++UIcontrol::Noofenemieskilled;
  const int dead = UIcontrol::Noofenemiesdead;
  if (dead >= 1 && dead % kDeathsPerPass == 0 && MissionEnemyCount() > kOnePass) {
    engine::Log("Exists in second wave...");
    CallNextPass();
  }
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    hud->Settarget();
    hud->CheckAliveCountfunc();
  }
  // Follows the HUD's updates, because the decision reads the shared tallies.
  DecideIfOver();
  CallNextPassWhenNobodyIsLeft();
}

void SoldierDeaths::AfterAirKill() {
  // While enemies are still alive, an air kill leaves the outcome open.
  if (UIcontrol::Numberofenemiesalive < 1) DecideIfOver();
  CallNextPassWhenNobodyIsLeft();
}

void SoldierDeaths::DecideIfOver() {
  const Ref<UIcontrol> hud = UIcontrol::Obj;
  if (!hud) return;
  // Victory is tested first, so a kill that reaches the target wins even when it leaves nobody
  // alive.
  if (UIcontrol::Leveltarget <= UIcontrol::Noofenemieskilled) {
    hud->Hidecontrols();
    hud->DisEngageallAgents();
    hud->CallAfter(kCompleteDelay, &UIcontrol::ShowLevelComplete);
  } else if (UIcontrol::Numberofenemiesalive < 1) {
    hud->ShowLiveplayersless();
    hud->CallAfter(kFailDelay, &UIcontrol::ShowLevelFail);
  }
}

void SoldierDeaths::CallNextPass() {
  if (const Ref<CreateAIfromchopper> helicopter = CreateAIfromchopper::Obj) {
    helicopter->ResetChopperForMorePlayers();
  }
}

void SoldierDeaths::CallNextPassWhenNobodyIsLeft() {
  // A pass is called only if soldiers remain for a later wave, none are still to be let go in this
  // one, and nobody lives.
  const Ref<CreateAIfromchopper> helicopter = CreateAIfromchopper::Obj;
  // Air kills are no ground deaths: enough of them would leave the rest waiting for good.
  if (!helicopter || helicopter->Playerstogerneratefornextwave <= 0 ||
      helicopter->Noofplayerstoinstantiate > 0 || LivingSoldiers() > 0) {
    return;
  }
  CallNextPass();
}

// Adds up three groups: divers waiting aboard, ground soldiers and divers in the air.
int SoldierDeaths::LivingSoldiers() {
  int living = static_cast<int>(std::ranges::count_if(
      AIplayerflycontroller::Aboard, [](const auto& diver) { return bool(diver); }));
  for (const Ref<AIproperties>& soldier : engine::FindAll<AIproperties>()) {
    const auto health = soldier->_Healthscriptref;
    // A soldier held for the kill-cam counts as dead already.
    if (health && !health->Isdead && !health->deathHeld) ++living;
  }
  for (const Ref<AIplayerflycontroller>& diver : engine::FindAll<AIplayerflycontroller>()) {
    // `IsFalling` is false once the ground soldier is created, so a landed soldier is not counted
    // twice.
    if (diver->IsFalling()) ++living;
  }
  return living;
}

}  // namespace offline::battle
