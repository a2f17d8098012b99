/*
 * Measures the mean physics step as one scene grows: first static boxes on a terrain, then
 * animated soldiers, then rays. Nothing is removed between measurements, so each figure includes
 * the load before it, and only the last, with everything present, is given a limit. The soldiers
 * and the shooter do their work in the step hook, so their cost falls inside the time measured.
 */
#include "bench/benchmark.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr int kStaticColliders = 5'000;
constexpr int kSoldiers = 100;
constexpr int kHitBoxes = 11;
constexpr int kRays = 200;
constexpr int kSteps = 500;
constexpr float kFieldSize = 512;

Vec3 AnyPlace() { return {RandomRange(0.0f, kFieldSize), 1, RandomRange(0.0f, kFieldSize)}; }

/// Runs in circles and swings every bone.
class Soldier : public Component {
 public:
  void OnPhysicsStep() override {
    node().Rotate({0, 1, 0});
    node().Translate(kForward * 0.1f);
    // The turn is local to each bone, so it adds up along the chain: bone 3 hangs from 1, which
    // hangs from 0, and is swung three times over.
    const Quat swing = Euler(30 * std::sin(Time::Now() * 6), 0, 0);
    for (const Ref<Node>& bone : bones) bone->SetLocalRotation(swing);
  }

  List<Ref<Node>> bones;
};

/// Shoots endless rays: every other one at a soldier, the rest level in any direction.
class Shooter : public Component {
 public:
  void OnPhysicsStep() override {
    for (int i = 0; i < kRays; ++i) {
      const Vec3 origin = AnyPlace();
      // Odd rays take a soldier's position as their target, which needs a filled list; subtracting
      // the origin makes the target point a direction.
      Raycast(origin, (i % 2 ? targets.RandomItem()->Position() : AnyPlace()) - origin);
    }
  }

  List<Ref<Node>> targets;
};

Ref<Node> AddSoldier() {
  const auto soldier = CreateNode("Soldier", AnyPlace())->Add<Soldier>();
  for (int i = 0; i < kHitBoxes; ++i) {
    // Builds a binary tree: bones 1 and 2 hang from 0, 3 and 4 from 1, and 9 and 10 from 4. A
    // parent is therefore in the list before its children.
    const Ref<Node> parent = i == 0 ? soldier->node() : soldier->bones[(i - 1) / 2];
    const Ref<Node> bone = parent->AddChild("Bone", SharedRandom().OnUnitSphere() * 0.3f);
    bone->Add<CapsuleCollider>(0.08f, 0.4f);
    bone->Add<RigidBody>()->SetKinematic(true);
    // Bone 0 gets no joint, as its parent is the soldier's own node, which has no rigid body.
    if (i > 0) bone->Add<BallJoint>()->connectedBody = parent->Get<RigidBody>();
    soldier->bones.push_back(bone);
  }
  return soldier->node();
}

void MeasurePhysicsStep() {
  CreateNode("Land")->Add<TerrainCollider>(std::make_shared<HeightField>(129, 129, 4));
  for (int i = 0; i < kStaticColliders; ++i) {
    const Quat turn = Euler(0, RandomRange(0, 360), 0);
    CreateNode("Crate", AnyPlace(), turn)->Add<BoxCollider>(Vec3(2));
  }
  const auto measure = [] { return bench::MeanFrameMilliseconds(kSteps, Time::StepLength()); };
  bench::Report("a step with 5,000 static colliders", measure());
  List<Ref<Node>> soldiers;
  for (int i = 0; i < kSoldiers; ++i) soldiers.push_back(AddSoldier());
  bench::Report("with 100 animated bodies of 11 hit boxes", measure());
  CreateNode("Shooter")->Add<Shooter>()->targets = soldiers;
  bench::Report("with 200 rays as well", measure(), 2.5);
}

const bench::Benchmark kPhysicsStep("physics-step", MeasurePhysicsStep);

}  // namespace
