/*
 * Drives a four-wheeled car over generated ground and compares its motion with worked values. Car
 * hangs four wheels on one rigid body; Drive writes torque, brake and steering to them, and these
 * hold while Advance and Steps run time on, until the next call to Drive.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/physics_scene.h"

namespace test {
namespace {

struct Car {
  explicit Car(Vec3 position) : body(Body<BoxCollider>(position, Vec3(1.8f, 0.9f, 4.2f))) {
    body->SetMass(1200);
    // The z = 1.4 pair is added first, so wheels 0 and 1 are the ones Drive steers.
    for (const float z : {1.4f, -1.4f}) {
      for (const float x : {-0.8f, 0.8f}) {
        wheels.push_back(body->node().AddChild("Wheel", {x, -0.2f, z})->Add<Wheel>());
      }
    }
  }

  void Drive(float torque, float brake, float steering) {
    for (int i = 0; i < wheels.Count(); ++i) {
      wheels[i]->motorTorque = torque;
      wheels[i]->brakeTorque = brake;
      wheels[i]->steerAngle = i < 2 ? steering : 0;
    }
  }
  float Speed() const { return Length(body->Velocity()); }

  Ref<RigidBody> body;
  List<Ref<Wheel>> wheels;
};

TEST(Wheels, ACarSettlesAcceleratesSteersAndBrakesWithoutRollingOver) {
  FlatLand();
  Car car(Vec3(2000, 1.5f, 2000));
  const Node& node = car.body->node();
  Advance(3);
  EXPECT_TRUE(IsNear(Flat(node.Position()), {2000, 0, 2000}, 0.01f));
  // An even share of the weight: 1200 * 9.81 / 4 = 2943.
  EXPECT_NEAR(car.wheels[0]->GroundHit().value().force, 1200 * 9.81f / 4, 50);
  EXPECT_NEAR(car.wheels[0]->HubPosition().y, 0.4f, 0.01f);

  car.Drive(500, 0, 0);
  Advance(6);
  EXPECT_NEAR(car.body->Velocity().z, 23, 1.5f);
  EXPECT_NEAR(node.Position().x, 2000, 0.1f);
  // Turns a second times the circumference of a 0.4 wheel gives the ground speed, so the wheels
  // roll without spinning.
  EXPECT_NEAR(car.wheels[0]->Rpm() / 60 * 2 * kPi * 0.4f, car.Speed(), 0.3f);

  car.Drive(150, 0, 30);
  Advance(1.5f);
  EXPECT_GT(Heading(car.body->Velocity()), 15);
  EXPECT_GT(std::abs(car.wheels[0]->GroundHit().value().sidewaysSlip), 0.05f);
  for (int i = 0; i < 400; ++i, Steps()) {
    // The steering flips every 50 steps, starting opposite to the turn just made.
    car.Drive(150, 0, i / 50 % 2 ? 30 : -30);
    ASSERT_GT(node.Up().y, 0.95f);
  }

  car.Drive(0, 2000, 0);
  EXPECT_TRUE(AdvanceUntil([&] { return car.Speed() < 0.01f; }, 4));
}

TEST(Wheels, ABrakedCarHoldsOnASlopeAndAFreeOneRolls) {
  Land([](float x, float z) { return (x - 100) * 0.15f + (z - 100) * 0.2f; });
  Car car(Vec3(100, 1.3f, 100));
  car.Drive(0, 1000, 0);
  Advance(3);
  const Vec3 parked = car.body->node().Position();
  // Woken at every step, the body cannot hold its place merely by sleeping.
  for (int i = 0; i < 500; ++i, Steps()) car.body->WakeUp();
  EXPECT_TRUE(IsNear(car.body->node().Position(), parked, 0.02f));

  Advance(2);
  car.Drive(0, 0, 0);
  Advance(3);
  EXPECT_LT(car.body->node().Position().z, parked.z - 4);
}

}  // namespace
}  // namespace test
