#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "offline/ostrel/target_script.h"
#include "support/frames.h"

/// A flat yard with a controller, where soldiers without looks can be put down.
namespace ostrel::test {
using ::test::Advance;
using ::test::AdvanceUntil;
using ::test::IsNear;
using ::test::RunFrames;

inline constexpr int kFighterLayer = 9;

struct Soldier {
  Ref<Node> root;
  Ref<Node> bodyNode;
  Ref<Node> spine;
  Ref<Node> muzzle;
  Ref<BaseScript> brain;
  Ref<TargetScript> eyes;
  Ref<GunScript> gun;
  Ref<RotateToAimGunScript> aim;
  Ref<AnimationScript> body;
  Ref<engine::Animator> animator;
};

/// What a test may change before the soldier's components are created.
using SoldierSetup = std::function<void(Soldier&)>;

/// A soldier at rest in that idle behaviour, about the key.
inline SoldierSetup IdleAs(BaseScript::IdleBehaviour idle, Ref<Node> key = nullptr) {
  return [idle, key](Soldier& soldier) {
    soldier.brain->myIdleBehaviour = idle;
    soldier.brain->keyTransform = key;
  };
}

class Yard : public testing::Test {
 protected:
  Yard();

  void AddWall(Vec3 centre, Vec3 size);
  /// Faces +z. Its eyes are the head's node, 1.6 m up; others aim at its chest, 1.3 m up.
  Soldier AddSoldier(Vec3 at, int team, List<int> enemies, const SoldierSetup& setup = {});
  /// Runs the first frame.
  void Begin() {
    MakeController();
    RunFrames();
  }
  /// The controller lists the cover nodes that are its children by then.
  void MakeController();

  Ref<Node> ground = engine::CreateNode("Ground");
  Ref<Node> controllerNode = engine::CreateNode("AI Controller");
  Ref<ControllerScript> controller;
};

}  // namespace ostrel::test
