#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/yard/yard_player.h"
#include "playing/child_process.h"
#include "playing/driving.h"
#include "playing/player_moves.h"

namespace {

using namespace engine;
using test::LookAt;
using test::Me;
using test::Positions;
using test::Press;
using test::WalkTo;
using yard::PositionOf;
using yard::Profile;

/// Where the car is parked that faces away from the boars' corner: one that a boar comes up to is
/// pushed about by it, or held where it stands.
constexpr Vec3 kCar{13, 0, -6};
constexpr Vec3 kCourt{22, 0, 24};  ///< The middle of the court of doors.
/// From the pad, the way between the crates and round the yard's walls.
constexpr Vec3 kPastTheWalls[] = {{-6, 0, 5}, {-6, 0, 18}};

/// What the pistol holds and the rounds that each player of the yard starts with.
constexpr int kRounds = 12 + 36;
constexpr float kShotRange = 12;    ///< Metres within which the hunter fires.
constexpr int kHuntWalks = 5;       ///< Walks after the boar that it gives the hunt up after.
constexpr float kHuntSeconds = 60;  ///< Of the joiner's game time spent watching for a still boar.
constexpr float kStill = 0.1f;      ///< Metres that a standing boar moves between two looks.

/// The number shown beside a bar of the HUD.
int BarValue(test::PlaytestProcess& player, const std::string& bar) {
  const Json shown = player.Do("texts");
  for (const Json& text : shown["texts"].Items()) {
    if (text["name"].AsString() == bar + "Text")
      return std::stoi(text["text"].AsString().value_or("-1"));
  }
  return -1;
}

class WildsYard : public testing::Test {
 protected:
  WildsYard() {
    host.Do("wait 1");
    // The joiner loads the yard, connects, and is given its character beside the host's and sees
    // the host's boars; the time that takes depends on the host too.
    for (float waited = 0; waited < 60; waited += 0.5f) {
      if (Positions(joiner, "HumanCharacter").Count() >= 2 &&
          !Positions(joiner, "AnimalCharacter").empty()) {
        break;
      }
      joiner.Do("wait 0.5");
    }
  }
  ~WildsYard() override {
    EXPECT_EQ(joiner.Do("stats")["faults"], 0);
    EXPECT_EQ(host.Do("stats")["faults"], 0);
  }

  /// Runs the host and then the joiner on for that long of each one's own game time. Each keeps
  /// its own clock, and on a busy machine one falls behind the other: what one asks of the other
  /// needs the time of both to be answered.
  void Step(float seconds) {
    host.Do("wait " + std::to_string(seconds));
    joiner.Do("wait " + std::to_string(seconds));
  }

  const int port = FreePort();
  const Profile hostData{port};
  const Profile joinerData{port};
  test::PlaytestProcess host{{"--data", hostData.Path(), "--scene", "WildsYard", "--speed", "1"}};
  test::PlaytestProcess joiner{
      {"--data", joinerData.Path(), "--scene", "WildsYardJoin", "--speed", "1"}};
};

TEST_F(WildsYard, AJoinerDrivesTheHostAround) {
  ASSERT_TRUE(WalkTo(joiner, kCar + Vec3(-2, 0, 0), 1.2f));
  ASSERT_TRUE(LookAt(joiner, kCar + Vec3(0, 1.2f, 0))) << "the joiner looks at the car";
  Press(joiner, "F");
  bool atTheWheel = false;
  for (int wait = 0; wait < 30 && !atTheWheel; ++wait) {
    Step(0.1f);
    // Seated, the joiner is half a metre from the car's middle; beside it, two or more.
    atTheWheel = Distance(Me(joiner), test::CarNear(joiner, kCar)) < 1;
  }
  ASSERT_TRUE(atTheWheel) << "the joiner sits at the wheel, " << Distance(Me(joiner), kCar)
                          << " m from where the car was parked";
  ASSERT_TRUE(WalkTo(host, kCar + Vec3(-2, 0, 1), 1.2f));
  ASSERT_TRUE(LookAt(host, kCar + Vec3(0, 1.2f, 0))) << "the host looks at the car";
  Press(host, "F");
  host.Do("wait 1");
  const Vec3 parked = test::CarNear(host, kCar);
  EXPECT_LT(Distance(Me(host), parked), 2) << "the host sits in the car";

  // Driven as far as the host has seen it go, the car is let go short of whatever stands in the
  // way, and a car still rolling is seen a few tenths of a metre apart by the two.
  const test::Drive drive = test::DriveCar(host, joiner, parked, 3.5f);
  EXPECT_TRUE(drive.stands) << "the brakes stopped the car";
  const Vec3 drivenOnJoiner = test::CarNear(joiner, drive.driven);
  joiner.Do("key Space up");
  yard::Shoot(joiner, "driven", "WILDS_SHOTS");
  EXPECT_GT(Distance(drive.driven, parked), 3) << "the joiner drove the car: " << drive.seen;
  EXPECT_LT(Distance(drive.driven, drivenOnJoiner), 0.5f) << "both see it in one place";
  EXPECT_LT(Distance(Me(host), drive.driven), 2) << "the passenger rode along";

  Press(joiner, "F");
  Press(host, "F");
  Step(1);
  EXPECT_GT(Distance(Flat(Me(joiner)), Flat(drivenOnJoiner)), 0.5f) << "out of the car";
}

TEST_F(WildsYard, EachKindOfDoorLetsAPlayerThrough) {
  ASSERT_TRUE(WalkTo(joiner, kCourt + Vec3(0, 0, -7), 1));
  ASSERT_TRUE(WalkTo(joiner, kCourt, 1));
  // The walk-in door on the left opens as one walks up to it.
  EXPECT_TRUE(WalkTo(joiner, kCourt + Vec3(-7, 0, 0), 1)) << "through the walk-in door";
  ASSERT_TRUE(WalkTo(joiner, kCourt, 1));
  EXPECT_TRUE(WalkTo(joiner, kCourt + Vec3(0, 0, 7), 1)) << "through the double door";
  ASSERT_TRUE(WalkTo(joiner, kCourt, 1));
  ASSERT_TRUE(WalkTo(joiner, kCourt + Vec3(2.6f, 0, 0), 0.5f));
  LookAt(joiner, kCourt + Vec3(4.5f, 1.2f, 0));
  yard::Shoot(joiner, "key_door_shut", "WILDS_SHOTS");
  Press(joiner, "F");
  joiner.Do("wait 1.2");
  yard::Shoot(joiner, "key_door_open", "WILDS_SHOTS");
  EXPECT_TRUE(WalkTo(joiner, kCourt + Vec3(7, 0, 0), 1)) << "through the key door";
}

TEST_F(WildsYard, AJoinerHuntsABoarAndSeesNightFallAndHunger) {
  const TemporaryFolder shots;
  const std::string sky = (shots.Path() / "sky.png").string();
  const float day = test::SkyBrightness(joiner, sky);
  ASSERT_FALSE(Positions(joiner, "AnimalCharacter").empty());
  const int fallenBefore = Positions(joiner, "ClipPlayer").Count();
  for (const Vec3& way : kPastTheWalls) ASSERT_TRUE(WalkTo(joiner, way, 1.5f));
  // A boar that trots along is seen where the host had it a moment before, and a shot at it goes
  // where it was: the hunter closes in on the nearest boar and fires while it stands.
  bool killed = false;
  int fired = 0;
  int walks = 0;
  std::optional<Vec3> seen;  // Where the nearest boar was at the look before.
  for (float waited = 0; !killed && fired < kRounds && waited < kHuntSeconds;) {
    const List<Vec3> boars = Positions(joiner, "AnimalCharacter");
    const Vec3 me = Me(joiner);
    const auto nearest =
        std::ranges::min_element(boars, {}, [&](const Vec3& each) { return Distance(each, me); });
    if (nearest == boars.end()) break;
    const bool stands = seen && Distance(*nearest, *seen) < kStill;
    seen = *nearest;
    if (Distance(*nearest, me) > kShotRange && walks < kHuntWalks) {
      ASSERT_TRUE(WalkTo(joiner, *nearest, kShotRange - 3)) << "up to the boar";
      ++walks;
      seen.reset();
      continue;
    }
    LookAt(joiner, *nearest + Vec3(0, 0.6f, 0));
    if (!stands) {
      joiner.Do("wait 0.25");
      waited += 0.25f;
      continue;
    }
    if (fired == 0) yard::Shoot(joiner, "hunting", "WILDS_SHOTS");
    joiner.Do("mouse left down");
    joiner.Do("wait 0.1");
    joiner.Do("mouse left up");
    joiner.Do("wait 0.25");
    ++fired;
    // A fallen boar plays its death.
    killed = Positions(joiner, "ClipPlayer").Count() > fallenBefore;
  }
  EXPECT_TRUE(killed) << "a boar fell to the joiner's pistol, " << fired << " shots fired";
  yard::Shoot(joiner, "hunted", "WILDS_SHOTS");

  // The day is five minutes long; night falls a minute and a half after the start by the host's
  // clock, which may run behind the joiner's, so look again until night has come.
  joiner.Do("wait 60");
  const Vec3 eye = PositionOf(joiner.Do("camera"));
  LookAt(joiner, eye + Vec3(0, 0, 100));
  float night = test::SkyBrightness(joiner, sky);
  for (int look = 0; look < 36 && night >= day * 0.5f; ++look) {
    joiner.Do("wait 5");
    night = test::SkyBrightness(joiner, sky);
  }
  yard::Shoot(joiner, "night", "WILDS_SHOTS");
  EXPECT_LT(night, day * 0.5f) << "the sky has darkened";
  EXPECT_GT(night, 0.03f) << "but not to black";

  // Meanwhile the joiner has grown hungry and thirsty, and the bars show it. A joiner that a boar
  // has killed comes back full, and drops a point of each within the quarter of a minute.
  const auto fallen = [](int shown) { return shown >= 0 && shown < 100; };
  int food = BarValue(joiner, "FoodBar");
  int water = BarValue(joiner, "ThirstBar");
  for (int look = 0; look < 30 && !(fallen(food) && fallen(water)); ++look) {
    joiner.Do("wait 1");
    food = BarValue(joiner, "FoodBar");
    water = BarValue(joiner, "ThirstBar");
  }
  EXPECT_TRUE(fallen(food)) << food;
  EXPECT_TRUE(fallen(water)) << water;
}

}  // namespace
