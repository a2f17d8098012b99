/*
 * Checks the figure that BuildPerson hangs under a node, along with its meshes and clips. Two
 * tests sample clips straight onto the skeleton and measure the bones with no frame run, and
 * others read mesh or key data alone. The animator and ragdoll tests advance the game first and
 * then read where the bones ended up.
 */
#include <set>
#include "content/art/people/motions.h"
#include "content/art/people/person.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "support/frames.h"

namespace art {
namespace {

class PersonTest : public testing::Test {
 protected:
  Person Build(Outfit outfit = Outfit::kRifleman, PersonPhysics physics = PersonPhysics::kNone) {
    return BuildPerson(root, outfit, physics);
  }
  void Pose(Motion motion, Hold hold, float seconds) {
    engine::SampleClip(*PersonClip(motion, hold), root, seconds);
  }

  Ref<Node> root = engine::CreateNode("Person");
};

TEST_F(PersonTest, EveryAimingClipPointsTheGunAlongTheFigure) {
  const Person person = Build();
  constexpr std::pair<Motion, Hold> kAiming[] = {
      {Motion::kAimIdle, Hold::kLongGun},       {Motion::kAimIdle, Hold::kPistol},
      {Motion::kAimIdle, Hold::kLauncher},      {Motion::kCrouchIdle, Hold::kLongGun},
      {Motion::kProneIdle, Hold::kLongGun},     {Motion::kCoverLeanLeft, Hold::kLongGun},
      {Motion::kCoverLeanRight, Hold::kLongGun}};
  // Sampled at 0.3 s, not at the first key. Gun and spine are both checked, since a gun can point
  // ahead from a twisted body.
  for (const auto& [motion, hold] : kAiming) {
    SCOPED_TRACE(MotionName(motion));
    Pose(motion, hold, 0.3f);
    EXPECT_TRUE(test::IsNear(person.gunSocket->Forward(), engine::kForward, 0.02f));
    EXPECT_TRUE(test::IsNear(person[Bone::kSpine]->Forward(), engine::kForward, 0.02f));
  }
}

TEST(PersonMeshTest, EveryOutfitKeepsItsBudgetAndHasAShapeOfItsOwn) {
  std::set<std::tuple<int, int, int>> shapes;
  // Runs up to and including kSuki, so an outfit placed after it in the enum goes unchecked.
  for (int index = 0; index <= static_cast<int>(Outfit::kSuki); ++index) {
    const auto outfit = static_cast<Outfit>(index);
    SCOPED_TRACE(OutfitName(outfit));
    const engine::MeshPtr near = PersonMesh(outfit);
    EXPECT_LE(near->TriangleCount(), 1200);
    EXPECT_LE(PersonMesh(outfit, PersonDetail::kFar)->TriangleCount(), 250);
    const engine::Bounds bounds = near->ComputeBounds();
    EXPECT_NEAR(bounds.max.y, kPersonHeight, 0.09f);
    // Triangle count, width and depth stand for the shape, the sizes in rounded hundredths: 0.514
    // becomes 51. Outfits that agree in the three share one entry and leave the set short of 16.
    shapes.insert({near->TriangleCount(), engine::RoundToInt(bounds.Size().x * 100),
                   engine::RoundToInt(bounds.Size().z * 100)});
  }
  EXPECT_EQ(shapes.size(), 16u);
}

TEST_F(PersonTest, AStrideKeepsTheFootOnTheGroundStill) {
  const Person person = Build();
  // A sprint's stance is short: fewer samples fall well inside it.
  for (const auto& [motion, speed, samplesDown] :
       {std::tuple{Motion::kWalk, kWalkSpeed, 5}, std::tuple{Motion::kRun, kRunSpeed, 5},
        std::tuple{Motion::kSprint, kSprintSpeed, 1},
        std::tuple{Motion::kCrouchWalk, kCrouchWalkSpeed, 5}}) {
    SCOPED_TRACE(MotionName(motion));
    const engine::ClipPtr clip = PersonClip(motion, Hold::kLongGun);
    const Ref<Node> foot = person[Bone::kLeftFoot];
    constexpr float kStep = 0.02f;
    int planted = 0;
    // Poses the figure anew at each call and returns the position by value, so two calls can be
    // subtracted. Repeat wraps times outside the clip, such as -0.04 on the first pass.
    const auto footAt = [&](float time) {
      engine::SampleClip(*clip, root, engine::Repeat(time, clip->length));
      return foot->Position();
    };
    for (float time = 0; time < clip->length; time += kStep) {
      // Well inside the stance, away from where the foot lands and lifts.
      const auto isDown = [&](float at) { return footAt(at).y < kAnkleHeight + 0.002f; };
      // The later side reaches further because the speed below is measured over the step after
      // this time.
      if (!isDown(time - 2 * kStep) || !isDown(time) || !isDown(time + 3 * kStep)) continue;
      ++planted;
      const float speedThere = (footAt(time + kStep).z - footAt(time).z) / kStep;
      // The clip moves on the spot, so a planted foot slides back at the figure's speed. For a
      // speed of 2 the slope must lie between -2.3 and -1.7.
      EXPECT_NEAR(speedThere, -speed, speed * 0.15f) << time;
    }
    // Keeps a clip whose foot never comes down from passing unchecked. The comparison is strict,
    // so 5 asks for 6 samples.
    EXPECT_GT(planted, samplesDown);
  }
}

TEST_F(PersonTest, EveryClipOfEveryHoldIsWholeAndLoopsWithoutAJump) {
  for (int hold = 0; hold < kHoldCount; ++hold) {
    for (int index = 0; index < kMotionCount; ++index) {
      const auto motion = static_cast<Motion>(index);
      const engine::ClipPtr clip = PersonClip(motion, static_cast<Hold>(hold));
      ASSERT_EQ(clip->tracks.size(), static_cast<std::size_t>(kBoneCount));
      for (const engine::Track& track : clip->tracks) {
        for (const auto& key : track.rotation)
          ASSERT_TRUE(engine::IsFinite(key.value)) << MotionName(motion);
        // A loop goes from its last key to its first, so the two must nearly agree; a clip that
        // plays once may end anywhere.
        if (!clip->loops) continue;
        EXPECT_LT(engine::Angle(track.rotation.front().value, track.rotation.back().value), 2)
            << MotionName(motion) << " " << track.node;
      }
    }
  }
}

TEST_F(PersonTest, AnAnimatorMovesTheFigureInEveryDirectionWithAnAimingUpperBody) {
  const Person person = Build();
  engine::AnimatorLayer legs{.states = {MoveState("Move", {.side = "X", .forward = "Z"})}};
  // Masked to the upper body and placed after the legs, so the gun keeps its aim while X and Z
  // steer the legs.
  engine::AnimatorLayer arms{.states = {MotionState("Aim", Motion::kAimIdle)},
                             .mask = UpperBodyMask()};
  const auto animator = root->Add<engine::Animator>(
      engine::Share(engine::AnimatorGraph{.layers = {std::move(legs), std::move(arms)}}));
  for (Vec2 velocity : {Vec2(0, 1.5f), Vec2(-1.5f, 0), Vec2(2, -2), Vec2(0, 6)}) {
    animator->SetFloat("X", velocity.x);
    animator->SetFloat("Z", velocity.y);
    test::Advance(0.5f);
    EXPECT_TRUE(test::IsNear(person.gunSocket->Forward(), engine::kForward, 0.05f));
    EXPECT_GT(person[Bone::kHead]->Position().y, 1.3f);
  }
  EXPECT_EQ(engine::TakeFaultCount(), 0);
}

TEST_F(PersonTest, AnArmedFigureHasItsSocketsAndHitBoxesAndFallsLimpInOnePiece) {
  // The box is 1 thick and centred at -0.5, which puts the floor's top at height 0.
  const Ref<Node> floor = engine::CreateNode("Floor", {0, -0.5f, 0});
  floor->Add<engine::BoxCollider>(Vec3(40, 1, 40));
  const Person person = Build(Outfit::kHeavy, PersonPhysics::kRagdoll);
  for (const Ref<Node>& socket : {person.gunSocket, person.leftHandSocket, person.headSocket,
                                  person.chestSocket, person.backSocket}) {
    EXPECT_TRUE(socket);
  }
  EXPECT_NEAR(person.headSocket->Position().y, 1.67f, 0.03f);
  ASSERT_EQ(person.hitBoxes.Count(), 11);
  EXPECT_EQ(person.hitBoxes[0]->node().Name(), "Pelvis");
  EXPECT_EQ(person.bodies.Count(), 11);
  EXPECT_EQ(person.renderer->node().Name(), "Skin");

  GoLimp(person, {0, 0, 2});
  test::Advance(4);
  const float pelvis = person[Bone::kPelvis]->Position().y;
  EXPECT_LT(pelvis, 0.4f);
  // Above 0 means that the body lies on the floor and has not sunk through it.
  EXPECT_GT(pelvis, 0);
  for (Bone bone : {Bone::kHead, Bone::kLeftShin, Bone::kRightForearm}) {
    EXPECT_LT(engine::Distance(person[bone]->Position(), person[Bone::kPelvis]->Position()), 1.1f);
  }
}

}  // namespace
}  // namespace art
