#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/yard/yard_player.h"
#include "playing/child_process.h"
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

constexpr Vec3 kCar{-14, 0, -4};   ///< Where the first car is parked.
constexpr Vec3 kCourt{22, 0, 24};  ///< The middle of the court of doors.
/// From the pad, the way between the crates and round the yard's walls.
constexpr Vec3 kPastTheWalls[] = {{-6, 0, 5}, {-6, 0, 18}};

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
  ASSERT_TRUE(WalkTo(joiner, kCar + Vec3(2, 0, 0), 1.2f));
  ASSERT_TRUE(LookAt(joiner, kCar + Vec3(0, 1.2f, 0))) << "the joiner looks at the car";
  Press(joiner, "F");
  bool atTheWheel = false;
  for (int wait = 0; wait < 30 && !atTheWheel; ++wait) {
    Step(0.1f);
    // Seated, the joiner is half a metre from the car's middle; beside it, two or more.
    atTheWheel = Distance(Me(joiner), Positions(joiner, "Car")[0]) < 1;
  }
  ASSERT_TRUE(atTheWheel) << "the joiner sits at the wheel, " << Distance(Me(joiner), kCar)
                          << " m from where the car was parked";
  ASSERT_TRUE(WalkTo(host, kCar + Vec3(2, 0, 1), 1.2f));
  ASSERT_TRUE(LookAt(host, kCar + Vec3(0, 1.2f, 0))) << "the host looks at the car";
  Press(host, "F");
  host.Do("wait 1");
  const Vec3 parked = Positions(host, "Car")[0];
  EXPECT_LT(Distance(Me(host), parked), 2) << "the host sits in the car";

  // The host's physics moves the car, so the joiner's foot stays down until the host has seen the
  // car go three and a half metres, however far the joiner's own clock runs ahead of the host's or
  // behind, and however late its word reaches the host. A drive held for a time of either process
  // is longer or shorter by as much as the two fall apart: far enough it reaches the yard's side
  // wall, and scraping along it the car ends pressed against it, or still moving when it should
  // stand.
  joiner.Do("key W down");
  float gone = 0;
  for (int look = 0; look < 100 && gone < 3.5f; ++look) {
    host.Do("wait 0.1");
    gone = Distance(Positions(host, "Car")[0], parked);
  }
  // Then the joiner brakes until the car stands, and holds it there while both are asked where.
  joiner.Do("key W up");
  joiner.Do("key Space down");
  yard::Shoot(joiner, "driving", "WILDS_SHOTS");
  Vec3 drivenOnHost = Positions(host, "Car")[0];
  bool stands = false;
  for (int look = 0; look < 40 && !stands; ++look) {
    host.Do("wait 0.25");
    const Vec3 now = Positions(host, "Car")[0];
    stands = Distance(now, std::exchange(drivenOnHost, now)) < 0.02f;
  }
  EXPECT_TRUE(stands) << "the brakes stopped the car";
  joiner.Do("wait 0.5");  // The host's last word on the car has reached the joiner.
  const Vec3 drivenOnJoiner = Positions(joiner, "Car")[0];
  joiner.Do("key Space up");
  EXPECT_GT(Distance(drivenOnHost, parked), 3) << "the joiner drove the car";
  EXPECT_LT(Distance(drivenOnHost, drivenOnJoiner), 0.5f) << "both see it in one place";
  EXPECT_LT(Distance(Me(host), drivenOnHost), 2) << "the passenger rode along";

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
  List<Vec3> boars = Positions(joiner, "AnimalCharacter");
  ASSERT_FALSE(boars.empty());
  const Vec3 prey = boars[0];
  const int fallenBefore = Positions(joiner, "ClipPlayer").Count();
  for (const Vec3& way : kPastTheWalls) ASSERT_TRUE(WalkTo(joiner, way, 1.5f));
  ASSERT_TRUE(WalkTo(joiner, prey, 9));
  bool killed = false;
  for (int shot = 0; shot < 80 && !killed; ++shot) {
    boars = Positions(joiner, "AnimalCharacter");
    const auto nearest = std::ranges::min_element(
        boars, {}, [&](const Vec3& each) { return Distance(each, Me(joiner)); });
    if (nearest == boars.end()) break;
    LookAt(joiner, *nearest + Vec3(0, 0.6f, 0));
    if (shot == 2) yard::Shoot(joiner, "hunting", "WILDS_SHOTS");
    joiner.Do("mouse left down");
    joiner.Do("wait 0.1");
    joiner.Do("mouse left up");
    joiner.Do("wait 0.25");
    // A fallen boar plays its death.
    killed = Positions(joiner, "ClipPlayer").Count() > fallenBefore;
  }
  EXPECT_TRUE(killed) << "a boar fell to the joiner's pistol";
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
