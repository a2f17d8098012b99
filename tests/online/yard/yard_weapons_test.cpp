#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/yard/yard_player.h"
#include "playing/child_process.h"

namespace {

using namespace engine;
using test::Positions;
using test::Press;
using yard::LookAt;
using yard::Shoot;
using yard::VectorOf;
using yard::YardPair;

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

/// The other player's chest as this one sees it: where a player aims.
Vec3 OthersChest(test::PlaytestProcess& player) {
  const Vec3 eye = VectorOf(player.Do("camera")["position"]);
  Vec3 farthest = eye;
  for (const Vec3& each : Positions(player, "HitMark", "Chest")) {
    if (Distance(Flat(each), Flat(eye)) > Distance(Flat(farthest), Flat(eye))) farthest = each;
  }
  return farthest + Vec3(0, 0.12f, 0);
}

/// One pull of the trigger.
void Fire(test::PlaytestProcess& player) {
  player.Do("mouse left down");
  Pause(80);
  player.Do("mouse left up");
}

/// The count that the shortcut bar shows for the starter kit's pistol rounds, its fifth place.
std::string RoundsOnTheBar(test::PlaytestProcess& player) {
  std::vector<std::string> counts;
  const Json answer = player.Do("texts");
  for (const Json& each : answer["texts"].Items()) {
    if (each["name"].AsString() == "Num") counts.push_back(std::string(*each["text"].AsString()));
  }
  return counts.size() == 5 ? counts[4] : "";
}

bool AllNear(const std::vector<Vec3>& some, const std::vector<Vec3>& others, float reach) {
  return std::ranges::all_of(some, [&](Vec3 each) {
    return std::ranges::any_of(others, [&](Vec3 other) { return Distance(each, other) < reach; });
  });
}

TEST(OnlineYardWeapons, AHostAndAJoinerSeeTheSameShotsReloadsAndGrenadeAndAgreeOnTheKill) {
  YardPair yard;
  test::PlaytestProcess& host = yard.host;
  test::PlaytestProcess& joiner = yard.Joiner();
  ASSERT_EQ(Positions(host, "HumanCharacter").size(), 2u);
  EXPECT_EQ(RoundsOnTheBar(host), "36");

  // The host faces the joiner and steps back from the spawn that both may share, then shoots the
  // joiner, who stands still; each sees the hits where the other does.
  LookAt(host, OthersChest(host));
  host.Do("key S down");
  Pause(1200);
  host.Do("key S up");
  Pause(400);
  const Vec3 target = OthersChest(host);
  EXPECT_GT(Distance(Flat(target), Flat(VectorOf(host.Do("camera")["position"]))), 2);
  ASSERT_TRUE(LookAt(host, target));

  Shoot(host, "host-aims");
  Fire(host);
  Pause(350);
  Fire(host);
  Pause(400);
  const std::vector<Vec3> hostBlood = Positions(host, "ParticleSystem", "Spray");
  const std::vector<Vec3> joinerBlood = Positions(joiner, "ParticleSystem", "Spray");
  EXPECT_FALSE(hostBlood.empty()) << "the host's shots hit";
  EXPECT_EQ(hostBlood.size(), joinerBlood.size());
  EXPECT_TRUE(AllNear(hostBlood, joinerBlood, 0.3f)) << "both peers cast the same shots";
  joiner.Do("key V down");
  joiner.Do("key V up");
  LookAt(joiner, OthersChest(joiner));
  Fire(host);
  Pause(60);
  Shoot(joiner, "joiner-sees-the-host-fire");
  Shoot(host, "host-fires");
  joiner.Do("key V down");
  joiner.Do("key V up");
  EXPECT_TRUE(Positions(joiner, "RagdollReplace").empty()) << "three pistol shots do not kill";

  // The rest of the magazine kills; the empty pistol reloads from the rounds carried.
  int killedBy = 0;
  for (int shot = 4; shot <= 12; ++shot) {
    Pause(300);
    Fire(host);
    if (killedBy > 0) continue;
    Pause(100);
    if (Positions(joiner, "RagdollReplace").empty()) continue;
    killedBy = shot;
    EXPECT_EQ(Positions(host, "RagdollReplace").size(), 1u) << "the host saw the joiner die too";
    Shoot(joiner, "joiner-killed");
  }
  // Six to the body kill; a pellet of spread may graze past at this range.
  EXPECT_GE(killedBy, 5) << "it takes several pistol shots to the body";
  EXPECT_LE(killedBy, 12) << "a magazine kills";
  Pause(2500);
  EXPECT_EQ(RoundsOnTheBar(host), "24") << "a magazine's worth went in";

  // A grenade thrown by the host goes off on both peers.
  Press(host, "3");
  Press(host, "Tab");
  host.Do("wait 0.3");
  host.Do("tap EquipGrenade/Toggle");
  Press(host, "Tab");
  Pause(1200);
  LookAt(host, VectorOf(host.Do("camera")["position"]) + Vec3(0, 1.5f, 6));
  Shoot(host, "host-holds-a-grenade");
  Fire(host);
  Pause(1500);
  EXPECT_EQ(Positions(host, "Projectile").size(), 1u);
  EXPECT_EQ(Positions(joiner, "Projectile").size(), 1u) << "the joiner sees the grenade fly";
  Pause(2500);
  const std::vector<Vec3> hostBlast = Positions(host, "Explosion");
  const std::vector<Vec3> joinerBlast = Positions(joiner, "Explosion");
  ASSERT_EQ(hostBlast.size(), 1u);
  ASSERT_EQ(joinerBlast.size(), 1u);
  EXPECT_LT(Distance(hostBlast[0], joinerBlast[0]), 0.5f) << "in one place";
  Shoot(host, "host-sees-the-blast");
  EXPECT_EQ(joiner.Do("stats")["faults"], 0);
  EXPECT_EQ(host.Do("stats")["faults"], 0);
}

}  // namespace
