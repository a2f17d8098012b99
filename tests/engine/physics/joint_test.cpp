/*
 * Lets jointed bodies fall or be carried and checks where the joints allow them to end up. The
 * ragdoll is driven by the table kLimbs: BuildSoldier makes the bones, bodies and joints from it,
 * and ExpectWithinLimits reads the same rows to judge the pose. The bodies are built kinematic and
 * let go together, after the starting pose has been set. The other two tests take one hinge and
 * one fixed joint by themselves.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_scene.h"

namespace test {
namespace {

struct Limb {
  const char* name;
  const char* parent;
  // Where the joint sits in the parent's space; the two ends must stay together there.
  Vec3 offset;
  float length;  ///< Upwards; negative for one that hangs.
  float radius;
  float mass;
  float bend = 0;  ///< The far limit of a hinge; 0 for a ball joint.
};

constexpr Limb kLimbs[] = {
    {"Hips", "", {0, 0.95f, 0}, 0.2f, 0.15f, 12},
    {"Chest", "Hips", {0, 0.2f, 0}, 0.35f, 0.16f, 18},
    {"Head", "Chest", {0, 0.38f, 0}, 0.25f, 0.11f, 5},
    {"ArmL", "Chest", {-0.22f, 0.3f, 0}, -0.3f, 0.05f, 2.5f},
    {"HandL", "ArmL", {0, -0.3f, 0}, -0.35f, 0.045f, 2, -130},
    {"ArmR", "Chest", {0.22f, 0.3f, 0}, -0.3f, 0.05f, 2.5f},
    {"HandR", "ArmR", {0, -0.3f, 0}, -0.35f, 0.045f, 2, -130},
    {"ThighL", "Hips", {-0.1f, 0, 0}, -0.45f, 0.08f, 8},
    {"ShinL", "ThighL", {0, -0.45f, 0}, -0.48f, 0.06f, 4, 130},
    {"ThighR", "Hips", {0.1f, 0, 0}, -0.45f, 0.08f, 8},
    {"ShinR", "ThighR", {0, -0.45f, 0}, -0.48f, 0.06f, 4, 130},
};

void BuildSoldier(Ref<Node> root) {
  for (const Limb& limb : kLimbs) {
    const Ref<Node> parent = root->FindDescendant(limb.parent);
    const Ref<Node> bone = (parent ? parent : root)->AddChild(limb.name, limb.offset);
    // The capsule is centred halfway along the limb: a length of -0.3 puts it 0.15 m below the
    // joint.
    bone->Add<CapsuleCollider>(limb.radius, std::abs(limb.length), kUp * limb.length / 2.0f);
    bone->Add<RigidBody>(limb.mass)->SetKinematic(true);
    if (limb.bend != 0) {
      const auto hinge = bone->Add<HingeJoint>();
      // A bend of -130 allows -130 to 0, and one of 130 allows 0 to 130.
      hinge->minAngle = std::min(limb.bend, 0.0f);
      hinge->maxAngle = std::max(limb.bend, 0.0f);
    } else if (parent) {
      bone->Add<BallJoint>()->axis = kUp;
    }
    // A limb with a parent has had one joint or the other added above; the hips have none to
    // connect.
    if (parent) bone->Get<Joint>()->connectedBody = parent->Get<RigidBody>();
  }
}

// `stretch` is in metres and `slack` in degrees. A failed ASSERT leaves only this function, so a
// caller that must stop has to check for it.
void ExpectWithinLimits(const Node& soldier, float stretch, float slack) {
  for (const Limb& limb : std::span(kLimbs).subspan(1)) {
    const Ref<Node> bone = soldier.FindDescendant(limb.name);
    ASSERT_TRUE(IsNear(bone->LocalPosition(), limb.offset, stretch)) << limb.name;
    const Vec3 along = bone->LocalRotation() * kUp;
    if (limb.bend == 0) {
      ASSERT_LT(Angle(kUp, along), 45 + slack) << limb.name;
    } else {
      // Middle and half width of the range: 65 give or take 65 is 0 to 130, and -65 gives -130 to
      // 0.
      ASSERT_NEAR(SignedAngle(kUp, along, kRight), limb.bend / 2, 65 + slack) << limb.name;
    }
  }
}

TEST(Ragdolls, FallInOnePieceWithinTheBindPoseLimitsAndComeToRest) {
  // Rises 15 cm for each metre in x and is at height 0 below the starting point.
  const auto land = Land([](float x, float) { return (x - kFarAway.x) * 0.15f; });
  Random random(3);
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    const bool crashes = trial >= 10;
    const Vec3 start = kFarAway + kUp * (crashes ? 30 : 0.05f);
    const Ref<Node> soldier =
        Instantiate(Template("Soldier", BuildSoldier), start, Euler(0, trial * 50, 0));
    // Posed after the joints are made; the limits must still count from the pose in the table.
    soldier->FindDescendant("ShinL")->SetLocalEulerAngles({70, 0, 0});
    soldier->FindDescendant("ArmR")->SetLocalEulerAngles({-20, 0, -30});
    // Odd trials hold the pose for 20 steps before the fall; even ones are let go at once.
    Steps(trial % 2 * 20);
    const List<Ref<RigidBody>> bodies = soldier->GetAllInChildren<RigidBody>();
    bodies[1]->AddForce(Flat(random.OnUnitSphere()) * 120.0f, ForceMode::kImpulse);
    for (const auto& body : bodies) body->SetKinematic(false);
    for (int step = 0; step < 400 && !bodies[0]->IsSleeping(); ++step) {
      Steps();
      // A crash at 24 m/s overshoots the limits for a moment.
      ASSERT_NO_FATAL_FAILURE(
          ExpectWithinLimits(*soldier, crashes ? 0.25f : 0.1f, crashes ? 60 : 30));
    }
    ExpectWithinLimits(*soldier, 0.02f, 5);
    for (const auto& body : bodies) {
      const Vec3 at = body->WorldCentreOfMass();
      ASSERT_TRUE(body->IsSleeping());
      // Each centre of mass must lie 0.02 to 0.58 m above the ground beneath it, neither sunk in
      // nor left standing.
      EXPECT_NEAR(at.y - land->Field()->HeightAt(at.x, at.z), 0.3f, 0.28f) << body->node().Name();
    }
    // Clears the slope before the next soldier lands on the same spot.
    soldier->Destroy();
    Steps();
  }
}

TEST(Joints, AHingeStopsAtItsLimitCountedFromItsRestRotation) {
  for (const float rest : {0, 25}) {
    // The box sits a metre in front of its node, so its weight turns the flap down to the upper
    // limit: 30, or 25 + 30 = 55.
    const auto flap = Body<BoxCollider>({rest, 0, 0}, kOne, kForward);
    const auto hinge = flap->node().Add<HingeJoint>();
    hinge->minAngle = -10;
    hinge->maxAngle = 30;
    if (rest != 0) hinge->restRotation = AngleAxis(rest, kRight);
    Advance(3);
    EXPECT_NEAR(flap->node().EulerAngles().x, rest + 30, 1);
  }
}

TEST(Joints, AFixedJointFollowsAKinematicBodyAndLetsGoWhenThatIsDestroyed) {
  const auto crane = Body<BoxCollider>(kZero);
  crane->SetKinematic(true);
  // Boxes a metre across with centres 0.8 m apart overlap, so the joined pair must not push each
  // other away.
  const auto load = Body<BoxCollider>({0, -0.8f, 0});
  load->node().Add<FixedJoint>()->connectedBody = crane;
  Advance(2);
  // Fifty moves of 0.1 m, one a step: 5 m in all.
  for (int i = 0; i < 50; ++i, Steps()) crane->node().Move({0.1f, 0, 0});
  Advance(1);
  EXPECT_TRUE(IsNear(load->node().Position(), {5, -0.8f, 0}, 0.02f));
  crane->node().Destroy();
  Advance(1);
  EXPECT_LT(load->node().Position().y, -4);
}

}  // namespace
}  // namespace test
