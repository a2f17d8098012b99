/*
 * Walks characters over floors, stairs, ramps, hills and clutter and checks where they get to and
 * whether they keep to the ground. The first group moves a CharacterController through Walker,
 * which adds its own gravity and calls Move once a step; the second lets a CharacterMotor do so
 * from its input fields. A standing character floats 0.03 above the floor, and that gap is part of
 * many expected heights. Steps are 0.02 s long, so a speed times 0.02 gives the distance of one
 * step.
 */
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_scene.h"

namespace test {
namespace {

/// Walks with gravity, its controller on during its own step only.
class Walker : public Witness {
 public:
  // The controller must be on before it is asked or moved, and goes off again at the end, so
  // between steps others don't meet it.
  void OnPhysicsStep() override {
    controller->SetEnabled(true);
    // IsGrounded still tells of the last Move here. On the ground a small constant push of 0.4, or
    // 0.008 a step, keeps contact; in the air the same 0.4 is added every step.
    fall = controller->IsGrounded() ? 0.4f : fall + 20 * Time::Delta();
    controller->Move((velocity + kDown * fall) * Time::Delta());
    // Asked again after the move, so it counts the steps that end off the ground.
    stepsInAir += !controller->IsGrounded();
    controller->SetEnabled(false);
  }
  Vec3 At() const { return node().Position(); }

  Ref<CharacterController> controller;
  Vec3 velocity;
  float fall = 0;
  int stepsInAir = 0;
};

Ref<Walker> Walk(Vec3 start, Vec3 velocity) {
  const auto walker = CreateNode("Walker", start)->Add<Walker>();
  // The walker uses this reference in its first step, so it has to be set before time runs on.
  walker->controller = walker->node().Add<CharacterController>();
  walker->velocity = velocity;
  return walker;
}

/// Rises along z from the origin of its lane.
void Ramp(float x, float degrees) {
  const Quat tilt = Euler(-degrees, 0, 0);
  // The block's centre is moved half its length forward and half its thickness down in tilted
  // space, so the lower edge of its top face passes through the lane's origin.
  Block(Vec3(x, 0, 0) + tilt * Vec3(0, -0.5f, 20), {6, 1, 40}, tilt);
}

TEST(Controller, ClimbsStairsAndComesDownThemWithoutLeavingTheGround) {
  Floor();
  for (int i = 0; i < 6; ++i) {
    // Each stair is 0.3 high and begins 0.35 behind the last, from z = 2 on. The sixth has its top
    // at 1.8, so a walker on it stands at 1.83. The lane at x = 9 repeats the flight as meshes.
    Block({0, 0.15f + 0.3f * i, 20 + 0.35f * i}, {4, 0.3f, 36});
    CreateNode("Stair")->Add<MeshCollider>(
        MeshOf(Block({9, 0.15f + 0.3f * i, 20 + 0.35f * i}, {4, 0.3f, 36})));
  }
  for (const float speed : {0.7f, 6.0f}) {
    for (const float x : {0, 9}) {
      SCOPED_TRACE(testing::Message() << x << " at " << speed);
      const auto walker = Walk({x, 0, 0}, {0, 0, speed});
      // Dividing by the speed makes both walkers cover 6, so one expected place serves the slow
      // and the fast one.
      Advance(6 / speed);
      EXPECT_TRUE(IsNear(walker->At(), {x, 1.83f, 6}, 0.3f));
      walker->velocity *= -1;
      Advance(6 / speed);
      EXPECT_NEAR(walker->At().y, 0.03f, 0.01f);
      EXPECT_LE(walker->stepsInAir, 1);
    }
  }
}

TEST(Controller, StepsOntoLedgesUpToItsOffsetOnly) {
  Floor();
  for (const float height : {0.1f, 0.39f, 0.46f, 1.0f}) {
    const auto ledge = Block({0, height / 2, 12}, {4, height, 20});
    const auto walker = Walk(kZero, {0, 0, 4});
    Advance(1.5f);
    // The walk is 6 long and the ledge starts at z = 2, so only one who climbs it gets past 5. The
    // limit lies between 0.39 and 0.46, and a ledge that is climbed still counts as bumped into.
    EXPECT_EQ(walker->At().z > 5, height < 0.4f) << height;
    EXPECT_TRUE(walker->bumps.Contains(ledge));
    ledge->SetEnabled(false);
  }
}

TEST(Controller, ClimbsAndStandsOnGentleSlopesAndSlidesOffSteepOnes) {
  Floor();
  Ramp(0, 40);
  Ramp(10, 60);
  const auto climber = Walk({0, 0, -1}, {0, 0, 4});
  const auto blocked = Walk({10, 0, -1}, {0, 0, 4});
  const auto dropped = Walk({12, 8, 4}, kZero);
  Advance(2);
  // From -1 with 4 a second for 2 s makes 7: the slope must not eat into the horizontal speed.
  EXPECT_NEAR(climber->At().z, 7, 0.2f);
  EXPECT_LT(blocked->At().y, 0.1f);
  EXPECT_LT(dropped->At().y, 0.1f);

  climber->velocity = kZero;
  const Vec3 stop = climber->At();
  Advance(3);
  EXPECT_TRUE(IsNear(climber->At(), stop, 0.01f));
  // Going down at 6 a second the slope drops about 0.1 a step, far more than the walker's own push
  // of 0.008, so the controller itself has to hold on to the ground.
  climber->velocity = {0, 0, -6};
  Advance(1);
  EXPECT_EQ(climber->stepsInAir, 0);
}

TEST(Controller, SlidesAlongAWallStandsStillInACornerAndLeavesIt) {
  Floor();
  Block({1, 2, 0}, {1, 4, 40});
  Block({0, 2, 8}, {20, 4, 1}, Euler(0, -40, 0));
  const auto walker = Walk(kZero, {3, 0, 3});
  Advance(1);
  // The wall's face is at x = 0.5 and stops the x part alone. The z part must stay whole, not be
  // shortened by the contact.
  EXPECT_TRUE(IsNear(walker->controller->Velocity(), {0, 0, 3}, 0.02f));
  Advance(3);
  const Vec3 corner = walker->At();
  // The walker still pushes into both walls here, so bouncing between them would show as a
  // tremble.
  for (int i = 0; i < 20; ++i, Steps()) ASSERT_TRUE(IsNear(walker->At(), corner, 0.004f));
  walker->velocity = {0, 0, -3};
  Steps(10);
  EXPECT_TRUE(IsNear(walker->At(), corner + Vec3(0, 0, -0.6f), 0.01f));
}

TEST(Controller, CrossesFarHillsAtAnEvenPaceFromAStartInTheGround) {
  const auto land = Land([](float x, float z) { return 5 * std::sin(x / 15) * std::cos(z / 20); });
  const auto height = [&](Vec3 at) { return land->Field()->HeightAt(at.x, at.z); };
  // It starts 0.7 under the surface and must be up by the first check, after a single step.
  const auto walker = Walk(kFarAway + kUp * (height(kFarAway) - 0.7f), {6, 0, 3});
  // The walker's own hit box overlaps its capsule and must neither block nor lift it.
  walker->node().AddChild("HitBox", kUp)->Add<SphereCollider>();
  for (int i = 0; i < 500; ++i) {
    Steps();
    ASSERT_TRUE(IsNear(Flat(walker->controller->Velocity()), {6, 0, 3}, 0.05f)) << i;
    ASSERT_NEAR(walker->At().y, height(walker->At()) + 0.04f, 0.04f) << i;
  }
  EXPECT_EQ(walker->stepsInAir, 0);
}

TEST(Controller, KeepsItsSkinFromATiltedBoxWhoseEdgeItPasses) {
  // Here the capsule's side and the box's lie almost parallel, where a careless distance search
  // finds points that are not the nearest and lets the capsule in.
  Floor();
  const Ref<Node> box = CreateNode("Box", {-3.8176317f, 0, -6.6759787f},
                                   Quat(-0.7153248f, -0.2636027f, -0.3543253f, 0.5415511f));
  box->SetLocalScale({1.96498f, 1.265759f, 0.6361635f});
  box->Add<BoxCollider>();
  const Ref<Node> node = CreateNode("Walker", {-2.9415829f, 0.030004978f, -5.8416843f});
  const auto controller = node->Add<CharacterController>(0.3f);
  for (int step = 0; step < 10; ++step) {
    controller->Move({-0.03886f, 0, -0.033785f});
    for (const float height : {0.3f, 0.9f, 1.5f}) {
      // The spheres are slightly thinner than the capsule and lie inside it, so the one hit is the
      // controller itself. A second would mean that it has entered the box or the floor.
      ASSERT_EQ(OverlapSphere(node->Position() + kUp * height, 0.29f).Count(), 1) << step;
    }
  }
}

TEST(Controller, PassesThroughWhatLiesOnLayersThatAreNotSolidToItAndStillStandsOnTheRest) {
  constexpr int kPassed = 9;
  Floor();
  // A wall it walks through, and one it stops at, each in its lane; then a post that lies where
  // it stands, which would push it out were it solid.
  Block({0, 1, 3}, {2, 2, 0.4f})->node().SetLayer(kPassed);
  Block({4, 1, 3}, {2, 2, 0.4f});
  const auto through = Walk(kZero, {0, 0, 3});
  const auto stopped = Walk({4, 0, 0}, {0, 0, 3});
  through->controller->solidLayers = kAllLayers & ~Layers(kPassed);
  Advance(2);
  EXPECT_GT(through->At().z, 5) << "through the wall of its layer";
  EXPECT_LT(stopped->At().z, 3 - 0.2f - 0.4f + 0.01f) << "at the other";
  EXPECT_EQ(through->stepsInAir, 0) << "on the floor all along";

  through->velocity = kZero;
  Block(through->At() + Vec3(0.2f, 1, 0), {0.3f, 2, 0.3f})->node().SetLayer(kPassed);
  const Vec3 standing = through->At();
  Advance(0.5f);
  EXPECT_TRUE(IsNear(through->At(), standing, 0.001f)) << "a post inside it does not push it";
}

TEST(Controller, TriggersNoticeItButRaysDoNotWhileItIsOnInItsOwnStepOnly) {
  Floor();
  Block({0, 1, 3}, Vec3(2))->SetTrigger(true);
  const auto walker = Walk(kZero, {0, 0, 3});
  Advance(1);
  // The walker stands at z = 3 now, in the middle of the zone, so triggers are left out of the ray
  // or the zone itself would be hit.
  EXPECT_FALSE(Raycast(walker->At() + Vec3(5, 1, 0), kLeft, 9, kAllLayers, Triggers::kIgnore));
  Advance(1);
  EXPECT_EQ(walker->entries.Count(), 1);
  // At 0.06 a step the centre alone is inside for about 33 steps; more than 40 needs the capsule's
  // width as well. Switching off between steps must not break the visit into several entries.
  EXPECT_GT(walker->stays, 40);
  EXPECT_EQ(walker->exits, 1);
}

TEST(Motor, WalksJumpsItsHeightAndCrouchesUnderABeam) {
  Floor();
  Block({0, 1.8f, 8}, {4, 1, 1});
  const Ref<Node> node = CreateNode("Player");
  node->Add<CharacterController>();
  const auto motor = node->Add<CharacterMotor>();
  motor->presets.push_back({.Center = {0, 0.5f, 0}, .Height = 1});
  Advance(0.2f);
  // The press lasts one frame of 0.001 s, much shorter than a step, so it must not be lost when no
  // step falls within that frame.
  motor->inputJump = true;
  FrameLoop::RunFrame(0.001f);
  motor->inputJump = false;
  float peak = 0;
  for (int i = 0; i < 50; ++i, Steps()) peak = std::max(peak, node->Position().y);
  EXPECT_NEAR(peak, motor->jumpHeight + 0.03f, 0.02f);
  EXPECT_TRUE(motor->grounded);

  motor->inputMoveDirection = {0, 0, 5};
  Advance(3);
  // The beam's underside is at 1.3 and its face at z = 7.5, so the standing player is held just
  // before it. The added preset is 1 high and fits under.
  EXPECT_NEAR(node->Position().z, 7.17f, 0.05f);
  motor->MovementIndex = 1;
  Advance(1);
  EXPECT_GT(node->Position().z, 11);
}

TEST(Motor, WandersThroughClutterWithoutEnteringItOrGettingStuck) {
  Floor();
  const MeshPtr cube = CubeMesh();
  // A fixed seed makes the same field and walk on every run, so a failing leg can be repeated.
  Random random(5);
  for (int i = 0; i < 300; ++i) {
    const Quat turn = i % 3 ? random.Rotation() : Quat();
    const Ref<Node> rock =
        CreateNode("Rock", Flat(random.InsideUnitSphere()) * 35.0f + kRight, turn);
    rock->SetLocalScale(
        {random.Range(0.1f, 3.f), random.Range(0.1f, 3.f), random.Range(0.1f, 3.f)});
    // The casts give both branches the same type, which the conditional needs.
    i % 4 ? void(rock->Add<MeshCollider>(cube, i % 4 == 1)) : void(rock->Add<BoxCollider>());
  }
  const Ref<Node> node = CreateNode("Player", kUp * 5.0f);
  node->Add<CharacterController>();
  const auto motor = node->Add<CharacterMotor>();
  for (int leg = 0; leg < 60; ++leg) {
    float walked = 0;
    for (int step = 0; step < 200; ++step) {
      const Vec3 before = node->Position();
      if (step % 25 == 0) {
        // The pull towards the middle grows with distance and at 30 equals the random part, which
        // keeps the player among the rocks.
        motor->inputMoveDirection = Normalize(Flat(random.OnUnitSphere() - before / 30.f)) * 6.f;
      }
      motor->inputJump = random.Chance(0.01f);
      Steps();
      walked += Distance(before, node->Position());
      // Walking covers 0.12 a step, so a larger leap means that it was thrown out of something.
      ASSERT_LT(Distance(before, node->Position()), 0.7f) << leg;
      for (const float height : {0.3f, 0.9f, 1.5f}) {
        ASSERT_EQ(OverlapSphere(node->Position() + kUp * height, 0.29f).Count(), 1) << leg;
      }
    }
    // A free leg would cover 24 in its 4 s; less than 2 means that it is stuck.
    ASSERT_GT(walked, 2) << leg;
  }
}

TEST(Motor, KeepsTheHeightThatALadderLiftsItTo) {
  Floor();
  const Ref<Node> node = CreateNode("Climber");
  const auto controller = node->Add<CharacterController>();
  const auto motor = node->Add<CharacterMotor>();
  Advance(0.2f);
  const float standing = node->Position().y;
  for (int step = 0; step < 50; ++step) {
    controller->Move({0, 0.01f, 0});
    // Set before each step and not reset here, yet the climber falls once this stops: the motor
    // uses the flag up.
    motor->climb = true;
    Steps();
  }
  EXPECT_NEAR(node->Position().y, standing + 0.5f, 0.01f);
  Advance(1);
  EXPECT_NEAR(node->Position().y, standing, 0.01f) << "off the ladder it falls again";
}

TEST(Motor, ACopyFeelsTheGroundWithoutMoving) {
  Floor();
  const Ref<Node> node = CreateNode("Copy");
  node->Add<CharacterController>();
  const auto motor = node->Add<CharacterMotor>();
  motor->isEnabled = false;
  for (const float height : {-0.05f, 0.1f, 2.0f}) {
    node->SetPosition(kUp * height);
    Steps(3);
    EXPECT_EQ(motor->grounded, height < 1) << height;
    // Compared exactly, as a disabled motor may not even push the copy out of the floor at -0.05.
    // At 0.1 above the floor it still counts as grounded.
    EXPECT_EQ(node->Position().y, height);
  }
}

}  // namespace
}  // namespace test
