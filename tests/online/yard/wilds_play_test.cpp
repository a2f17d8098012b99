#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/yard/yard_player.h"
#include "playing/child_process.h"

namespace {

using namespace engine;
using yard::PositionOf;
using yard::Profile;

constexpr float kDegreesPerPixel = 0.15f;  ///< Of the look, for a mouse move.
constexpr Vec3 kCar{-14, 0, -4};           ///< Where the first car is parked.
constexpr Vec3 kCourt{22, 0, 24};          ///< The middle of the court of doors.
/// From the pad, the way between the crates and round the yard's walls.
constexpr Vec3 kPastTheWalls[] = {{-6, 0, 5}, {-6, 0, 18}};

List<Vec3> Positions(test::PlaytestProcess& player, const std::string& type) {
  const Json answer = player.Do("objects " + type);
  List<Vec3> found;
  for (const Json& each : answer["objects"].Items()) found.push_back(PositionOf(each));
  return found;
}

/// The player's own character is the one nearest its camera.
Vec3 Me(test::PlaytestProcess& player) {
  const Vec3 eye = PositionOf(player.Do("camera"));
  Vec3 nearest(1e9f);
  for (const Vec3& each : Positions(player, "HumanCharacter")) {
    if (Distance(Flat(each), Flat(eye)) < Distance(Flat(nearest), Flat(eye))) nearest = each;
  }
  return nearest;
}

/// Looks at the point by moving the mouse, as a player would.
void LookAt(test::PlaytestProcess& player, Vec3 point) {
  for (int tries = 0; tries < 6; ++tries) {
    const Json camera = player.Do("camera");
    const Vec3 eye = PositionOf(camera);
    const auto& ahead = camera["forward"].Items();
    const Vec3 forward(*ahead[0].AsNumber(), *ahead[1].AsNumber(), *ahead[2].AsNumber());
    const Vec3 wanted = Normalize(point - eye);
    float yaw = Heading(wanted) - Heading(forward);
    yaw = std::remainder(yaw, 360.0f);
    const float pitch = Degrees(std::asin(wanted.y)) - Degrees(std::asin(forward.y));
    if (std::abs(yaw) < 2 && std::abs(pitch) < 2) return;
    player.Do(fmt::format("mouse move {} {}", std::lround(yaw / kDegreesPerPixel),
                          std::lround(pitch / kDegreesPerPixel)));
    player.Do("wait 0.1");
  }
}

/// Walks the player's character to within `reach` of the point; false when it never gets there.
bool WalkTo(test::PlaytestProcess& player, Vec3 point, float reach = 1) {
  for (int step = 0; step < 80; ++step) {
    if (Distance(Flat(Me(player)), Flat(point)) <= reach) {
      player.Do("key W up");
      return true;
    }
    LookAt(player, point + Vec3(0, 1.6f, 0));
    player.Do("key W down");
    player.Do("wait 0.12");
  }
  player.Do("key W up");
  return false;
}

void Press(test::PlaytestProcess& player, const std::string& key) {
  player.Do("key " + key + " down");
  player.Do("wait 0.05");
  player.Do("key " + key + " up");
}

/// How bright the sky above the horizon looks to the player, 0 to 1.
float SkyBrightness(test::PlaytestProcess& player, const TemporaryFolder& folder) {
  const std::string file = (folder.Path() / "sky.png").string();
  player.Do("shot " + file);
  const std::optional<Bitmap> picture = DecodeBitmap(ReadFile(file).value_or(""));
  if (!picture) return -1;
  double sum = 0;
  int count = 0;
  for (int y = picture->height * 3 / 4; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; x += 4, ++count) {
      const Color colour = picture->At(x, y).ToColor();
      sum += (colour.r + colour.g + colour.b) / 3;
    }
  }
  return static_cast<float>(sum / std::max(count, 1));
}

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

  const int port = FreePort();
  const Profile hostData{port};
  const Profile joinerData{port};
  test::PlaytestProcess host{{"--data", hostData.Path(), "--scene", "WildsYard", "--speed", "1"}};
  test::PlaytestProcess joiner{
      {"--data", joinerData.Path(), "--scene", "WildsYardJoin", "--speed", "1"}};
};

TEST_F(WildsYard, AJoinerDrivesTheHostAround) {
  ASSERT_TRUE(WalkTo(joiner, kCar + Vec3(2, 0, 0), 1.2f));
  LookAt(joiner, kCar + Vec3(0, 1.2f, 0));
  Press(joiner, "F");
  ASSERT_TRUE(WalkTo(host, kCar + Vec3(2, 0, 1), 1.2f));
  LookAt(host, kCar + Vec3(0, 1.2f, 0));
  Press(host, "F");
  host.Do("wait 1");
  const Vec3 parked = Positions(host, "Car")[0];
  EXPECT_LT(Distance(Me(host), parked), 2) << "the host sits in the car";

  joiner.Do("key W down");
  joiner.Do("wait 3");
  yard::Shoot(joiner, "driving", "WILDS_SHOTS");
  joiner.Do("key W up");
  joiner.Do("wait 1.5");
  host.Do("wait 0.5");  // What the joiner drove has reached the host.
  const Vec3 drivenOnHost = Positions(host, "Car")[0];
  const Vec3 drivenOnJoiner = Positions(joiner, "Car")[0];
  EXPECT_GT(Distance(drivenOnHost, parked), 6) << "the joiner drove the car";
  EXPECT_LT(Distance(drivenOnHost, drivenOnJoiner), 0.5f) << "both see it in one place";
  EXPECT_LT(Distance(Me(host), drivenOnHost), 2) << "the passenger rode along";

  Press(joiner, "F");
  Press(host, "F");
  joiner.Do("wait 1");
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
  const float day = SkyBrightness(joiner, shots);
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
  float night = SkyBrightness(joiner, shots);
  for (int look = 0; look < 36 && night >= day * 0.5f; ++look) {
    joiner.Do("wait 5");
    night = SkyBrightness(joiner, shots);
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
