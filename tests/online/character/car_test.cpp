/*
 * Seats riders in a networked car, drives it and lets them out again, checking wheels, seats,
 * positions and damage. The fixture registers the car and rider templates, spawns one car and lets
 * it run two frames before its components are used. Seating and drive input take effect over the
 * frames that follow, so tests run frames between acting and checking. Tests that measure whether
 * the car was pushed first let it settle on its springs, then compare against that parked
 * position.
 */
#include "online/framework/vehicles/car.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "online/character/yard.h"
#include "online/framework/vehicles/car_control.h"
#include "online/framework/vehicles/car_damage.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/seat.h"

namespace online {
namespace {

using namespace engine;

// Builds a drivable two-seater in code: body, four wheels, a driver's and a passenger's seat, and
// a bumper that deals damage.
void BuildCar(Ref<Node> root) {
  root->Add<NetIdentity>();
  root->Add<RigidBody>(1200);
  root->Add<BoxCollider>(Vec3(1.8f, 0.8f, 4), Vec3(0, 0.8f, 0));
  root->Add<AudioSource>();
  root->Add<Car>();
  const Ref<CarControl> control = root->Add<CarControl>();
  control->GearRatio = {2, 1.2f};
  // This list and the hub positions below are matched by index, so both must keep the order front
  // left, front right, rear left, rear right. Negative x is left and positive z is ahead.
  Ref<Wheel>* wheels[] = {&control->Wheel_FL, &control->Wheel_FR, &control->Wheel_RL,
                          &control->Wheel_RR};
  const Vec3 hubs[] = {
      {-0.8f, 0.7f, 1.4f}, {0.8f, 0.7f, 1.4f}, {-0.8f, 0.7f, -1.4f}, {0.8f, 0.7f, -1.4f}};
  for (int i = 0; i < 4; ++i) *wheels[i] = root->AddChild("Wheel", hubs[i])->Add<Wheel>();
  // The driver's seat is added before the passenger's; the tests address them as seats 0 and 1.
  root->AddChild("Driver", {-0.4f, 0.6f, 0})->Add<Seat>()->IsDriver = true;
  root->AddChild("Passenger", {0.4f, 0.6f, 0})->Add<Seat>();
  const Ref<Node> bumper = root->AddChild("Bumper", {0, 0.9f, 2.3f});
  // The body ends at z = 2 and this trigger spans 2.0 to 2.6, so it meets things just ahead of the
  // body without pushing them itself.
  bumper->Add<BoxCollider>(Vec3(1.8f, 0.6f, 0.6f))->SetTrigger(true);
  bumper->Add<CarDamage>()->ClashDamage = 5;
}

class Driving : public Yard {
 protected:
  Driving() {
    RegisterTemplate("Car", BuildCar);
    // Both templates are registered and declared spawnable before anything is spawned from them.
    Network::RegisterSpawnable("Car");
    RegisterTemplate("Rider", [](Ref<Node> root) {
      BuildFighter(root);
      root->SetTag("Player");
      root->Add<CharacterDriver>();
    });
    Network::RegisterSpawnable("Rider");
    const Ref<Node> node = Instantiate(LoadTemplate("Car"), {0, 0.3f, 0}, Quat());
    Network::Spawn(node);
    test::RunFrames(2);
    car = node->Get<Car>();
    control = node->Get<CarControl>();
  }

  // Puts the local player in seat 0 and gives the seating three frames to take hold. Tests that
  // need a driver call this before giving any input.
  void SeatDriver() {
    driver = SpawnCharacter("Rider", "me", 1, {-3, 0, 0})->Get<CharacterDriver>();
    car->GetInTheVehicle(driver, 0);
    test::RunFrames(3);
  }

  Ref<CharacterDriver> AddRider(const std::string& userID, Vec3 at) {
    return SpawnCharacter("Rider", userID, -1, at)
        ->Get<CharacterDriver>();  // Driven by the server.
  }

  float Torque(const Ref<Wheel>& wheel) const { return wheel->motorTorque; }

  Ref<Car> car;
  Ref<CarControl> control;
  Ref<CharacterDriver> driver;
};

// Requests are raised straight on the riders, as a client could send them, so the server's own
// checks on distance, existence and free seats decide the outcome.
TEST_F(Driving, AForgedRequestForACarGetsASeatOnlyBesideItAndOnlyOneThatIsFree) {
  const auto seats = [&] {
    std::vector<std::string> taken;
    for (const Ref<Seat>& seat : car->Seats) taken.push_back(seat->PassengerID);
    return taken;
  };
  const std::vector<std::string> empty{"none", "none"};
  const Ref<CharacterDriver> far = AddRider("far", {30, 0, 0});
  far->Raise(&CharacterDriver::CmdRequstToGetCar, car->NetId());
  far->Raise(&CharacterDriver::CmdRequstToGetCar, 9999);  // No such object.
  test::RunFrames(2);
  EXPECT_EQ(seats(), empty) << "the car is thirty metres off";
  EXPECT_FALSE(far->CurrentVehicle);

  const Ref<CharacterDriver> near = AddRider("near", {-2, 0, 0});
  near->Raise(&CharacterDriver::CmdRequstToGetCar, car->NetId());
  test::RunFrames(2);
  EXPECT_EQ(seats(), (std::vector<std::string>{"near", "none"}));
  // The same rider asks again while already seated; the second seat must stay free for somebody
  // else.
  near->Raise(&CharacterDriver::CmdRequstToGetCar, car->NetId());
  test::RunFrames(2);
  EXPECT_EQ(seats(), (std::vector<std::string>{"near", "none"})) << "one seat a rider";

  const Ref<CharacterDriver> second = AddRider("second", {2, 0, 0});
  const Ref<CharacterDriver> third = AddRider("third", {2, 0, 1});
  second->Raise(&CharacterDriver::CmdRequstToGetCar, car->NetId());
  // Both stand within reach and ask before the next frame. The one that asked first gets the last
  // seat.
  third->Raise(&CharacterDriver::CmdRequstToGetCar, car->NetId());
  test::RunFrames(2);
  EXPECT_EQ(seats(), (std::vector<std::string>{"near", "second"}));
  EXPECT_FALSE(third->CurrentVehicle) << "the car is full";
}

TEST_F(Driving, WithoutADriverTheEngineIsOffAndTheRearBrakesHold) {
  // Full throttle is applied to an empty car, and it must have no effect.
  car->Drive(Vec2(0, 1), false);
  test::RunFrames(2);
  EXPECT_FALSE(control->IsEngineStarted);
  EXPECT_EQ(Torque(control->Wheel_RL), 0);
  EXPECT_EQ(control->Wheel_RR->brakeTorque, 1000);
  EXPECT_EQ(control->Wheel_FL->brakeTorque, 0);
}

TEST_F(Driving, TheDriversThrottleTurnsTheRearWheelsByTheGearAndSteersTheFront) {
  SeatDriver();
  ASSERT_TRUE(car->hasDriver);
  // The first component steers and the second is the throttle; the flag is the brake.
  driver->Drive(Vec2(1, 1), false);
  test::RunFrames();
  EXPECT_TRUE(control->IsEngineStarted);
  EXPECT_FLOAT_EQ(Torque(control->Wheel_RL), 300);
  EXPECT_FLOAT_EQ(Torque(control->Wheel_RR), 300);
  EXPECT_EQ(Torque(control->Wheel_FL), 0);
  EXPECT_EQ(control->Wheel_RR->brakeTorque, 0);
  EXPECT_FLOAT_EQ(control->Wheel_FL->steerAngle, 10);
  EXPECT_FLOAT_EQ(control->steerAngleTemp, 10);
  // No new input is given during this second.
  test::Advance(1);
  EXPECT_GT(control->Speed, 3) << "the last input holds until the next";
  EXPECT_LE(car->node().Get<AudioSource>()->pitch, 2);

  driver->Drive(Vec2(0), true);
  test::RunFrames();
  EXPECT_EQ(control->Wheel_RL->brakeTorque, 1000);
  driver->Drive(Vec2(0), false);
  test::RunFrames(2);
  EXPECT_EQ(control->Wheel_RL->brakeTorque, 0) << "let go, the brakes are off while it runs";
}

TEST_F(Driving, AboveItsTopSpeedTheEngineGivesNothingAndThePitchStaysCapped) {
  SeatDriver();
  // 45 m/s is 162 km/h, which puts the speed reading above 150, where the engine must cut out.
  car->node().Get<RigidBody>()->SetVelocity({0, 0, 45});
  driver->Drive(Vec2(0, 1), false);
  test::RunFrames();
  EXPECT_GT(control->Speed, 150);
  EXPECT_EQ(Torque(control->Wheel_RL), 0);
  EXPECT_LE(control->audiopitch, 2);
}

/// Frames between the driver's getting out and the passenger's.
class GettingOut : public Driving, public testing::WithParamInterface<int> {};

TEST_P(GettingOut, RidersStandBesideTheirSeatsAndTheParkedCarStaysWhereItStood) {
  SeatDriver();
  const Ref<CharacterDriver> passenger = AddRider("passenger", {3, 0, 0});
  passenger->character->isServerControl = true;  // Its motor walks it, as a bot's does.
  car->GetInTheVehicle(passenger, 1);
  test::Advance(2);  // Seated, and the car settled on its springs.
  const Node& body = car->node();
  const Vec3 parked = body.Position();
  driver->OutVehicle();
  // The parameter staggers the two exits, so the second rider gets out at a different moment of
  // the first one's exit in each case.
  test::RunFrames(GetParam());
  passenger->OutVehicle();
  float lowestUp = 1;
  for (float waited = 0; waited < 2; waited += Time::StepLength()) {
    test::RunFrames();
    // The lowest value over two seconds is kept, so a car that tips and falls back is caught too.
    // 0.99 allows a lean of about 8 degrees.
    lowestUp = std::min(lowestUp, body.Up().y);
  }
  EXPECT_LT(Distance(body.Position(), parked), 0.05f) << "not thrown off its riders";
  EXPECT_GT(lowestUp, 0.99f) << "nor tipped up between them";
  // The body is 1.8 m wide; a rider's capsule reaches 0.3 m from its axis.
  for (const auto& [rider, side] : {std::pair{driver, -1.0f}, std::pair{passenger, 1.0f}}) {
    EXPECT_FALSE(rider->CurrentVehicle);
    // Measured in the car's own frame, so the result holds whichever way the car faces.
    // Multiplying by the side makes outwards positive for both: a driver at -1.3 counts as 1.3,
    // inside the allowed 1.2 to 1.5.
    const Vec3 at = body.InverseTransformPoint(rider->node().Position());
    EXPECT_GT(at.x * side, 0.9f + 0.3f) << "on its seat's side, clear of the body";
    EXPECT_LT(at.x * side, 1.5f) << "and close by";
    EXPECT_NEAR(rider->node().Position().y, 0, 0.1f) << "standing on the ground";
  }
}

// Capsules switched on inside the body would throw the car aside, stand it on two wheels, lay it on
// its side or press it into the ground, as the frames between the two fall.
INSTANTIATE_TEST_SUITE_P(Driving, GettingOut, testing::Values(0, 4, 7, 10));

TEST_F(Driving, ARiderWhoseDoorIsAgainstAWallGetsOutOnTheOtherSide) {
  SeatDriver();
  test::Advance(2);  // The car settled on its springs.
  const Node& body = car->node();
  const Vec3 parked = body.Position();
  // 0.2 m from the driver's side of the 1.8 m body, where a rider would be set down.
  CreateNode("Wall", body.TransformPoint({-1.3f, 1, 0}), body.Rotation())
      ->Add<BoxCollider>(Vec3(0.2f, 2, 6));
  test::RunFrames(2);
  driver->OutVehicle();
  test::Advance(1);
  EXPECT_FALSE(driver->CurrentVehicle);
  // Positive x is the passenger's side, so the rider has crossed over, with the same clearance
  // from the body as usual.
  EXPECT_GT(body.InverseTransformPoint(driver->node().Position()).x, 0.9f + 0.3f)
      << "out on the free side";
  EXPECT_LT(Distance(body.Position(), parked), 0.05f) << "and the car not shoved";
}

TEST_F(Driving, ARiderLetOutIsNotSeatedAgainByAListOfRidersThatComesLater) {
  SeatDriver();
  test::Advance(2);  // The car settled on its springs.
  const Node& body = car->node();
  const Vec3 parked = body.Position();
  // Called on the rider alone, so the car still lists it in seat 0 for the next ten frames. That
  // stale entry must not pull the rider back in.
  driver->RpcOutVehicle();  // Word of it comes before the list that frees its seat.
  test::RunFrames(10);
  EXPECT_FALSE(driver->CurrentVehicle) << "out";
  EXPECT_FALSE(driver->node().Parent());
  EXPECT_LT(body.InverseTransformPoint(driver->node().Position()).x, -1.2f) << "beside the car";
  EXPECT_LT(Distance(body.Position(), parked), 0.05f);
  // Now the car frees the seat as well. Getting in after that must work, so the guard against the
  // stale list may not outlast it.
  car->GetOutTheVehicle(driver);
  test::RunFrames(2);
  car->GetInTheVehicle(driver, 0);
  test::RunFrames(2);
  EXPECT_EQ(driver->CurrentVehicle, car) << "seated again once it gets in";
  EXPECT_EQ(driver->node().Parent(), &car->Seats[0]->node());
}

TEST_F(Driving, ABumperHurtsWhatItMeetsByTheCarsSpeed) {
  const auto bumper = car->node().Find("Bumper")->Get<CarDamage>();
  // Damage is the clash damage of 5 times the speed: 10 gives 50 and 2 gives 10. 80 would give 400
  // and is held at 255.
  EXPECT_EQ(bumper->DamageAt(10), 50);
  EXPECT_EQ(bumper->DamageAt(2), 10);
  EXPECT_EQ(bumper->DamageAt(80), 255) << "a hard clash must not wrap into a light one";

  SeatDriver();
  const auto victim = Spawn("them", 4, {0, 0, 6});
  car->node().Get<RigidBody>()->SetVelocity({0, 0, 4});
  EXPECT_TRUE(test::AdvanceUntil([&] { return victim->HP < 100; }, 2));
  // The car starts at 4 m/s, worth 20 points; 4.5 leaves a little room. Falling below this bound
  // would mean that the victim was hurt more than once or too hard.
  EXPECT_GE(victim->HP, 100 - bumper->DamageAt(4.5f));
  EXPECT_EQ(driver->character->HP, 100) << "a car does not run over its own driver";
}

}  // namespace
}  // namespace online
