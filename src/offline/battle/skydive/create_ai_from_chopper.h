#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// The helicopter: it flies a straight line along its own forward and drops the mission's soldiers
/// as sky-divers, at most 15 a pass. A later pass flies the same line again.
class CreateAIfromchopper : public Component {
 public:
  static inline Ref<CreateAIfromchopper> Obj;

  static constexpr int kPassSize = 15;
  static constexpr int kDiverKinds =
      10;  ///< Templates "InitialCharacter1" to "InitialCharacter10".
  static constexpr float kRideSpeed = 2;  ///< Metres a physics step: 100 a second.

  List<Ref<Node>> Points;             ///< Drop points, carried along.
  int Noofplayerstoinstantiate = 10;  ///< Sky-divers left in this pass.
  int Playerstogerneratefornextwave = 0;
  int count = 1;  ///< The next sky-diver's team, 1 or 2.
  float Speed = kRideSpeed;
  bool Movechopper = false;
  Vec3 Initilpos;

  /// Next pass; the soldiers' death check calls it on every 10th ground death.
  void ResetChopperForMorePlayers();
  void CreateAIplayersNow();

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
};

/// Puts the helicopter at the chosen mission's start point.
class Levelshandler : public Component {
 public:
  static inline Ref<Levelshandler> Obj;

  List<Ref<Node>> Alllevels;  ///< One start point per mission.
  Ref<Node> Chopperobj;

  void OnCreate() override;
  void OnDestroy() override;
};

/// Switches the level's full graphics on once the diver is low enough to see them.
class Enableallgraphics : public Component {
 public:
  List<Ref<Node>> Enableset;
  List<Ref<Node>> Disableset;

  void Showgraphicsnow();
};

}  // namespace offline::battle
