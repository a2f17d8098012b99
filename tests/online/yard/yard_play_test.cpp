/*
 * Plays one match in two processes, a host and a joiner, and checks that each sees the other's
 * character move as that player sees itself. Look splits the characters into the player's own and
 * the other's, so that one side's theirs can be held against the other side's mine. The fault
 * counts are read last, so they cover the whole match.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/yard/yard_player.h"
#include "playing/child_process.h"

namespace {

using namespace engine;
using yard::PositionOf;
using yard::Shoot;
using yard::YardPair;

/// Where a character is, as the player sees it: "mine" or the other's.
struct Seen {
  Vec3 mine;
  Vec3 theirs;
};

/// The player's own character carries the camera; the other is the one farther from it.
Seen Look(test::PlaytestProcess& player) {
  const Json camera = player.Do("camera");
  const Json found = player.Do("objects HumanCharacter");
  const auto& characters = found["objects"].Items();
  EXPECT_EQ(characters.size(), 2u);
  // An EXPECT does not leave the function, so this return keeps the indexing below within the
  // list.
  if (characters.size() != 2) return {};
  const Vec3 eye = PositionOf(camera);
  Vec3 a = PositionOf(characters[0]);
  Vec3 b = PositionOf(characters[1]);
  if (Distance(Flat(a), Flat(eye)) > Distance(Flat(b), Flat(eye))) std::swap(a, b);
  return {a, b};
}

TEST(OnlineYard, AHostAndAJoinerSeeEachOtherWalkAndJump) {
  YardPair yard;
  test::PlaytestProcess& host = yard.host;
  test::PlaytestProcess& joiner = yard.Joiner();
  const Seen before = Look(joiner);
  const Seen hostBefore = Look(host);
  EXPECT_LT(Distance(before.theirs, hostBefore.mine), 0.2f) << "both agree where the host is";

  host.Do("key W down");
  joiner.Do("key D down");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  host.Do("key W up");
  joiner.Do("key D up");
  // Both need time to stop and their last positions to cross; looks taken in turn while they still
  // walked would compare different moments.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  const Seen after = Look(joiner);
  const Seen hostAfter = Look(host);
  EXPECT_GT(Distance(after.theirs, before.theirs), 3) << "the joiner saw the host walk";
  EXPECT_GT(Distance(hostAfter.theirs, hostBefore.theirs), 3) << "the host saw the joiner walk";
  EXPECT_LT(Distance(after.theirs, hostAfter.mine), 0.2f);
  EXPECT_LT(Distance(hostAfter.theirs, after.mine), 0.2f);
  joiner.Do("key V down");
  joiner.Do("key V up");
  joiner.Do("mouse move -150 0");
  joiner.Do("wait 1");
  Shoot(joiner, "walked");

  host.Do("key Space down");
  // The highest of twenty looks counts, since a single one could miss the top of the jump. With
  // the host standing at 0.1, some look must find it above 0.4.
  float jumpSeen = 0;
  for (int look = 0; look < 20; ++look) {
    jumpSeen = std::max(jumpSeen, Look(joiner).theirs.y);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  host.Do("key Space up");
  EXPECT_GT(jumpSeen, hostAfter.mine.y + 0.3f) << "the joiner saw the host jump";

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  host.Do("key C down");
  host.Do("key C up");
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  Shoot(joiner, "crouched");
  EXPECT_EQ(joiner.Do("stats")["faults"], 0);
  EXPECT_EQ(host.Do("stats")["faults"], 0);
}

}  // namespace
