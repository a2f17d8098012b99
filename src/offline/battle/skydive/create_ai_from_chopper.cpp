/*
 * Splits a mission's soldier count into helicopter passes and drops the soldiers one by one at
 * random points; two small helpers place the helicopter and swap scene graphics. Start-up fills
 * the first pass and keeps the rest in reserve, and each reset draws the next pass from that
 * reserve. Dropping is a chain of delayed calls that ends when the pass's counter reaches zero.
 */
#include "offline/battle/skydive/create_ai_from_chopper.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"

namespace offline::battle {
namespace {

constexpr float kShortestDropGap = 1;
constexpr float kLongestDropGap = 1.25f;

}  // namespace

void CreateAIfromchopper::OnCreate() { Obj = this; }

void CreateAIfromchopper::OnDestroy() {
  if (Obj == this) Obj = nullptr;
}

void CreateAIfromchopper::OnStart() {
  int soldiers = 0;
  if (const auto hud = UIcontrol::Obj) {
    // Missions count from 1 and the list from 0; an entry out of range leaves zero soldiers, so
    // nothing is dropped.
    const int entry = UIcontrol::Levelselected - 1;
    if (entry >= 0 && entry < hud->LevelEnemycountvalues.Count()) {
      soldiers = hud->LevelEnemycountvalues[entry];
    }
  }
  // 40 soldiers give 15 now and 25 in reserve; later passes take 15 and then 10.
  Playerstogerneratefornextwave = std::max(soldiers - kPassSize, 0);
  Noofplayerstoinstantiate = std::min(soldiers, kPassSize);
  CreateAIplayersNow();
  Initilpos = node().Position();
  Movechopper = true;
}

void CreateAIfromchopper::OnPhysicsStep() {
  if (Movechopper) node().Move(node().Forward() * Speed);
}

void CreateAIfromchopper::CreateAIplayersNow() {
  if (Noofplayerstoinstantiate <= 0) return;
  // Counted and rescheduled before the checks below, so a missing point or template costs one
  // diver and not the rest of the pass.
  --Noofplayerstoinstantiate;
  CallAfter(engine::RandomRange(kShortestDropGap, kLongestDropGap),
            &CreateAIfromchopper::CreateAIplayersNow);
  if (Points.empty()) return;
  const Ref<Node> point = Points[engine::RandomRange(0, Points.Count())];
  const int kind = engine::RandomRange(1, kDiverKinds + 1);
  const Ref<Node> diver = engine::LoadTemplate("InitialCharacter" + std::to_string(kind));
  if (!diver || !point) return;
  const Ref<Node> instance = engine::Instantiate(diver, point->Position(), point->Rotation());
  // The soldier's own set-up answers this when it has one; teams alternate across all passes.
  instance->Send("Currentplayerteamtype", count);
  count = count == 1 ? 2 : 1;
}

void CreateAIfromchopper::ResetChopperForMorePlayers() {
  if (Playerstogerneratefornextwave <= 0) return;
  engine::Log("Exists in this...");
  Noofplayerstoinstantiate = std::min(Playerstogerneratefornextwave, kPassSize);
  Playerstogerneratefornextwave -= Noofplayerstoinstantiate;
  CreateAIplayersNow();
  node().SetPosition(Initilpos);
  node().SkipInterpolation();
  // The player's jump raises the speed and later stops the helicopter, so both are put back.
  Movechopper = true;
  Speed = kRideSpeed;
}

void Levelshandler::OnCreate() {
  Obj = this;
  const int entry = UIcontrol::Levelselected - 1;
  if (!Chopperobj || entry < 0 || entry >= Alllevels.Count() || !Alllevels[entry]) return;
  Chopperobj->SetPosition(Alllevels[entry]->Position());
}

void Levelshandler::OnDestroy() {
  if (Obj == this) Obj = nullptr;
}

void Enableallgraphics::Showgraphicsnow() {
  for (const Ref<Node>& each : Enableset) {
    if (each) each->SetActive(true);
  }
  for (const Ref<Node>& each : Disableset) {
    if (each) each->SetActive(false);
  }
}

}  // namespace offline::battle
