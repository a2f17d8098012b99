#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

class BaseScript;
class CaptainScript;
class CommandCenter;
class FlankBehaviour;
class SuppressBehaviour;

/// A way round the enemy's side, node by node, for a squad member to flank along.
class FlankingRoute : public engine::Component {
 public:
  List<Ref<Node>> route;
  bool showPath = true;

  void OnLateFrame() override;

  const List<Ref<Node>>& GetRoute() const { return route; }
};

/// A squad member that takes a captain's orders to flank or to hold a position and fire.
class FormationFollower : public engine::Component {
 public:
  bool canAcceptCommands = true;
  bool canFlank = true;
  bool canSuppress = true;

  void OnCreate() override;

  void Flank(const List<Ref<Node>>& route);
  void Suppress(Ref<Node> position);
  void EndOrders();

  Ref<BaseScript> baseScript;
  Ref<FlankBehaviour> flankBehave;
  Ref<SuppressBehaviour> suppressBehave;
};

/// A soldier who may lead a squad: when a command centre asks him, he splits his squad between
/// flankers and suppressors.
class CaptainScript : public engine::Component {
 public:
  List<Ref<FormationFollower>> squadMembers;
  bool shouldCancelOrdersOnDeath = false;  ///< Otherwise the squad carries on without him.

  void OnCreate() override;
  void ListMessages(engine::MessageTable& table) const override;

  /// Takes command when the brain may start one; false otherwise.
  bool AskForCaptain(Ref<CommandCenter> center, const List<Ref<FlankingRoute>>& routes,
                     const List<Ref<Node>>& suppressingPositions);
  void DistributeOrders(const List<Ref<FlankingRoute>>& routes,
                        const List<Ref<Node>>& suppressingPositions);
  void EndOrders();
  /// At the soldier's death.
  void OnAIDeath();

  Ref<BaseScript> baseScript;
  Ref<CommandCenter> currentCommandCenter;
};

/// Watches a defended area: when enemies of `targetTeams` come into it, it picks a captain among
/// its own soldiers near the attacking side and has his squad flank and suppress, until the area
/// is clear again.
class CommandCenter : public engine::Component {
 public:
  Ref<Node> attackingStartingPos;  ///< Where the squad gathers.
  Ref<Node> defendingStartingPos;  ///< The area that the enemies threaten.
  List<Ref<FlankingRoute>> flankingRoutes;
  List<Ref<Node>> suppressingPositions;
  float visualizationRadius = 0.5f;  ///< Metres.
  List<int> targetTeams;
  List<int> commandTeams;
  float checkInterval = 1;       ///< Seconds.
  float targetAreaRadius = 20;   ///< Metres round `defendingStartingPos`.
  float commandAreaRadius = 50;  ///< Metres round `attackingStartingPos`.
  bool showGizmos = false;
  bool visualizeInfluenceSpheres = true;

  void OnFrame() override;
  void OnLateFrame() override;

  float timeTillNextCheck = 1;
  bool currentlyCommanding = false;
  Ref<CaptainScript> currentCaptain;

 private:
  void Check();
  void TryToCommand();
  void StopCommanding();
};

}  // namespace ostrel
