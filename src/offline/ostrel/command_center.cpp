/*
 * Turns a threat to a defended place into squad orders. At intervals the command center looks for
 * targets near that place and, if there are some, asks soldiers near the attacking position until
 * a captain accepts. The captain shares out flanking and suppressing among his followers, and each
 * follower hands the brain a new tactical behaviour. Orders end when the threat has gone, or on
 * the captain's death if he is set to cancel them.
 */
#include "offline/ostrel/command_center.h"

#include "engine/core/random.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/message.h"
#include "offline/ostrel/action_behaviours.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

void FlankingRoute::OnLateFrame() {
  if (!showPath || !engine::IsDebugDrawEnabled()) return;
  const engine::Color color = engine::Color::Hex(0x60D060);
  // A route of fewer than two nodes draws nothing, and an unset node drops the lines on both sides
  // of it.
  for (int i = 0; i + 1 < route.Count(); ++i) {
    if (route[i] && route[i + 1]) {
      engine::DebugLine(route[i]->Position(), route[i + 1]->Position(), color);
    }
  }
}

void FormationFollower::OnCreate() { baseScript = node().Get<BaseScript>(); }

// Adds a new behaviour for each order and keeps it in flankBehave, which is how EndOrders finds it
// again.
void FormationFollower::Flank(const List<Ref<Node>>& route) {
  if (!baseScript) return;
  flankBehave = node().Add<FlankBehaviour>();
  baseScript->SetTacticalBehaviour(flankBehave);
  flankBehave->SetNodes(route);
}

void FormationFollower::Suppress(Ref<Node> position) {
  if (!baseScript) return;
  suppressBehave = node().Add<SuppressBehaviour>();
  baseScript->SetTacticalBehaviour(suppressBehave);
  suppressBehave->SetTransformPos(position);
}

// Can be called repeatedly, as after a captain's death and again when the command stops: the
// exchange empties the field, so a second call finds no order and returns.
void FormationFollower::EndOrders() {
  Ref<CustomAIBehaviour> order;
  if (flankBehave) {
    order = std::exchange(flankBehave, nullptr);
  } else if (suppressBehave) {
    order = std::exchange(suppressBehave, nullptr);
  } else {
    return;
  }
  // The brain's slot is cleared only if it still holds this order, so a tactical behaviour set
  // since then is kept.
  if (baseScript && baseScript->tacticalBehaviour == order) baseScript->tacticalBehaviour = nullptr;
  order->KillBehaviour();
}

void CaptainScript::OnCreate() { baseScript = node().Get<BaseScript>(); }

void CaptainScript::ListMessages(engine::MessageTable& table) const {
  // The name must match the message that is sent on death, or the handler is not reached.
  table.Add("OnAIDeath", &CaptainScript::OnAIDeath);
}

// False sends the command center on to the next soldier. True means that the captain took the
// command, even if no follower could be given an order.
bool CaptainScript::AskForCaptain(Ref<CommandCenter> center, const List<Ref<FlankingRoute>>& routes,
                                  const List<Ref<Node>>& suppressingPositions) {
  if (!baseScript || !baseScript->CanStartCommand()) return false;
  currentCommandCenter = center;
  DistributeOrders(routes, suppressingPositions);
  return true;
}

void CaptainScript::DistributeOrders(const List<Ref<FlankingRoute>>& routes,
                                     const List<Ref<Node>>& suppressingPositions) {
  int flankers = 0;
  int suppressors = 0;
  for (const Ref<FormationFollower>& member : squadMembers) {
    if (!member || !member->canAcceptCommands) continue;
    // Suppressors may not outnumber flankers. Four able members with two positions and a route
    // become flanker, suppressor, flanker, suppressor, and further ones flank. A member who can
    // only suppress gets no order while the numbers are equal, so a squad without flankers stays
    // idle.
    if (suppressors < flankers && suppressors < suppressingPositions.Count() &&
        member->canSuppress) {
      member->Suppress(suppressingPositions[suppressors]);
      ++suppressors;
    } else if (member->canFlank && !routes.empty()) {
      // Routes are drawn at random and may be shared, whereas each suppressing position is given
      // out once. Drawing an unset route leaves this member without an order.
      const Ref<FlankingRoute>& route = routes[engine::RandomRange(0, routes.Count())];
      if (!route) continue;
      member->Flank(route->GetRoute());
      ++flankers;
    }
  }
}

void CaptainScript::EndOrders() {
  for (const Ref<FormationFollower>& member : squadMembers) {
    if (member) member->EndOrders();
  }
}

void CaptainScript::OnAIDeath() {
  if (shouldCancelOrdersOnDeath) EndOrders();
}

void CommandCenter::OnFrame() {
  timeTillNextCheck -= engine::Time::Delta();
  if (timeTillNextCheck >= 0) return;
  Check();
  timeTillNextCheck = checkInterval;
}

void CommandCenter::Check() {
  const auto controller = ControllerScript::currentController;
  if (!controller || !defendingStartingPos) return;
  const bool threatened = controller->TargetOnTeamsInRadius(targetTeams, targetAreaRadius,
                                                            defendingStartingPos->Position());
  // If no captain accepts, currentlyCommanding stays false and the next check tries again while
  // the threat lasts.
  if (!currentlyCommanding && threatened) TryToCommand();
  if (currentlyCommanding && !threatened) StopCommanding();
}

void CommandCenter::TryToCommand() {
  if (!attackingStartingPos) return;
  const auto controller = ControllerScript::currentController;
  for (const Target& soldier : controller->GetCurrentAIsWithinRadius(
           commandTeams, commandAreaRadius, attackingStartingPos->Position())) {
    // Targets without a soldier's brain are passed over.
    if (!soldier.targetScript || !soldier.targetScript->myAIBaseScript) continue;
    const auto captain = soldier.targetScript->myAIBaseScript->node().Get<CaptainScript>();
    if (captain && captain->AskForCaptain(this, flankingRoutes, suppressingPositions)) {
      currentCaptain = captain;
      currentlyCommanding = true;
      return;
    }
  }
}

void CommandCenter::StopCommanding() {
  currentlyCommanding = false;
  // A captain who has fallen since gave his last orders; they end all the same.
  if (currentCaptain) currentCaptain->EndOrders();
  currentCaptain = nullptr;
}

void CommandCenter::OnLateFrame() {
  if (!showGizmos || !engine::IsDebugDrawEnabled()) return;
  const auto mark = [&](const Ref<Node>& at, float radius, engine::Color color) {
    if (at) engine::DebugSphere(at->Position(), radius, color);
  };
  const engine::Color attack = engine::Color::Hex(0x4080F0);
  const engine::Color defend = engine::Color::Hex(0xF04040);
  mark(attackingStartingPos, visualizationRadius, attack);
  mark(defendingStartingPos, visualizationRadius, defend);
  for (const Ref<Node>& position : suppressingPositions) {
    mark(position, visualizationRadius, engine::Color::Hex(0xF0C040));
  }
  if (!visualizeInfluenceSpheres) return;
  // These are the radii that the checks use: captains are sought within the first, threats within
  // the second.
  mark(attackingStartingPos, commandAreaRadius, attack);
  mark(defendingStartingPos, targetAreaRadius, defend);
}

}  // namespace ostrel
