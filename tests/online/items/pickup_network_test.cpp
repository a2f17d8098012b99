#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "online/yard/yard_player.h"
#include "playing/child_process.h"

namespace {

using namespace engine;
using test::Press;
using yard::LookAt;
using yard::Shoot;
using yard::VectorOf;
using yard::YardPair;

const Vec3 kRifle{2, 0.25f, 5};  ///< Where the yard's rifle lies.

int Count(test::PlaytestProcess& player, const std::string& type) {
  return static_cast<int>(player.Do("objects " + type)["objects"].Items().size());
}

/// The rifle's worn models among what the player sees; each player also wears a pistol.
int RiflesWorn(test::PlaytestProcess& player) {
  const Json answer = player.Do("objects ItemWeaponEquipment");
  return static_cast<int>(std::ranges::count_if(answer["objects"].Items(), [](const Json& each) {
    return each["name"].AsString() == "OnlineItemEquip2";
  }));
}

/// Runs the host and then the joiner on for that long of each one's own game time: what one asks
/// of the other is answered in the time of both, and on a busy machine either may fall behind.
void Both(test::PlaytestProcess& host, test::PlaytestProcess& joiner, float seconds) {
  host.Do("wait " + std::to_string(seconds));
  joiner.Do("wait " + std::to_string(seconds));
}

/// Walks until the thing lies within reach of the player's hands, in steps of its game time.
void WalkUpTo(test::PlaytestProcess& player, Vec3 target) {
  for (int step = 0; step < 30; ++step) {
    const Vec3 eye = VectorOf(player.Do("camera")["position"]);
    if (Distance(Flat(eye), Flat(target)) < 2) return;
    LookAt(player, {target.x, eye.y, target.z});
    player.Do("key W down");
    player.Do("wait 0.15");
    player.Do("key W up");
  }
}

/// A slot of the inventory screens, where the player sees it.
struct Slot {
  std::string label;
  Vec2 at;
};

/// The slots shown now: the player's on the left half of the screen, a box's on the right.
std::vector<Slot> Slots(test::PlaytestProcess& player, bool box) {
  std::vector<Slot> slots;
  const Json shown = player.Do("widgets");
  for (const Json& each : shown["widgets"].Items()) {
    const Vec2 at(static_cast<float>(*each["x"].AsNumber()),
                  static_cast<float>(*each["y"].AsNumber()));
    if (each["name"].AsString() == "Slot" && (at.x > 640) == box) {
      slots.push_back({each["label"].AsString().value_or(""), at});
    }
  }
  return slots;
}

/// Where the player sees the first slot of that label, in its own grid or the box's.
Vec2 SlotOf(test::PlaytestProcess& player, bool box, const std::string& label) {
  const std::vector<Slot> slots = Slots(player, box);
  const auto found =
      std::ranges::find_if(slots, [&](const Slot& each) { return each.label == label; });
  EXPECT_NE(found, slots.end()) << label;
  return found == slots.end() ? Vec2() : found->at;
}

bool Holds(const std::vector<Slot>& slots, const std::string& label) {
  return std::ranges::any_of(slots, [&](const Slot& each) { return each.label == label; });
}

bool Offers(test::PlaytestProcess& player, const std::string& name) {
  const Json answer = player.Do("widgets");
  return std::ranges::any_of(answer["widgets"].Items(),
                             [&](const Json& each) { return each["name"].AsString() == name; });
}

/// Drags with the mouse from one point of the screen to another, and lets go there.
void Drag(test::PlaytestProcess& player, Vec2 from, Vec2 to) {
  player.Do("mouse move -5000 -5000");
  player.Do("mouse move " + std::to_string(from.x) + " " + std::to_string(from.y));
  player.Do("mouse left down");
  constexpr int kSteps = 8;
  const Vec2 step = (to - from) / float(kSteps);
  for (int each = 0; each < kSteps; ++each) {
    player.Do("mouse move " + std::to_string(step.x) + " " + std::to_string(step.y));
  }
  player.Do("mouse left up");
  player.Do("wait 0.3");
}

/// Moves the first slot of that label onto the heading of the other grid, through the count
/// dialog, and gives the host the time to answer.
void Trade(test::PlaytestProcess& host, test::PlaytestProcess& player, const std::string& label,
           bool fromBox) {
  const std::vector<Slot> from = Slots(player, fromBox);
  const auto dragged =
      std::ranges::find_if(from, [&](const Slot& each) { return each.label == label; });
  ASSERT_NE(dragged, from.end()) << label;
  const std::vector<Slot> onto = Slots(player, !fromBox);
  Vec2 heading = fromBox ? Vec2(300, 500) : Vec2(1000, 500);
  if (!onto.empty()) {
    heading = {std::ranges::min(onto, {}, [](const Slot& each) { return each.at.x; }).at.x + 150,
               std::ranges::max(onto, {}, [](const Slot& each) { return each.at.y; }).at.y + 125};
  }
  Drag(player, dragged->at, heading);
  player.Do("tap Ok");
  Both(host, player, 1.5f);
}

TEST(OnlineYardItems, AJoinerOpensItsPagesAndTradesARifleWithTheBox) {
  YardPair yard;
  test::PlaytestProcess& host = yard.host;
  test::PlaytestProcess& joiner = yard.Joiner();
  Press(joiner, "Tab");
  joiner.Do("wait 0.3");
  EXPECT_TRUE(Offers(joiner, "DropBackToInventory")) << "the inventory page opens";
  Press(joiner, "Tab");
  Press(joiner, "E");
  joiner.Do("wait 0.3");
  EXPECT_TRUE(Offers(joiner, "Craft")) << "the crafting page opens";
  Press(joiner, "E");
  joiner.Do("wait 0.3");

  WalkUpTo(joiner, kRifle);
  LookAt(joiner, kRifle);
  Press(joiner, "F");
  Both(host, joiner, 0.8f);
  const int lying = Count(host, "ItemData");
  // The rifle went onto the joiner's back; taken off, it lies in the bag, to be traded.
  Press(joiner, "Tab");
  joiner.Do("wait 0.3");
  EXPECT_FALSE(Holds(Slots(joiner, false), "Drover")) << "a rifle worn is in no slot of the bag";
  joiner.Do("tap EquipPrimary1/DropBackToInventory");
  Both(host, joiner, 0.8f);
  Press(joiner, "Tab");
  const Vec3 box{7, 0.4f, 0};
  WalkUpTo(joiner, box);
  LookAt(joiner, box);
  Press(joiner, "F");
  joiner.Do("wait 0.5");
  ASSERT_TRUE(Holds(Slots(joiner, false), "Drover")) << "the box's page shows the rifle";
  ASSERT_FALSE(Holds(Slots(joiner, true), "Drover"));
  const size_t stocked = Slots(joiner, true).size();

  Trade(host, joiner, "Drover", false);
  EXPECT_FALSE(Holds(Slots(joiner, false), "Drover"));
  EXPECT_TRUE(Holds(Slots(joiner, true), "Drover")) << "the rifle went into the box";
  Shoot(joiner, "joiner-stocks-rifle");
  Trade(host, joiner, "Drover", true);
  const std::vector<Slot> left = Slots(joiner, true);
  EXPECT_EQ(left.size(), stocked) << "the box shows what it holds";
  EXPECT_FALSE(Holds(left, "Drover"));
  EXPECT_TRUE(std::ranges::none_of(left, [](const Slot& each) { return each.label == "Use"; }))
      << "and no emptied slot";
  Shoot(joiner, "joiner-takes-rifle");

  // A slot let go on a slot of the other grid trades places with it, through the server's box.
  Drag(joiner, SlotOf(joiner, true, "Scrap"), SlotOf(joiner, false, "Bandage"));
  Both(host, joiner, 0.8f);
  EXPECT_TRUE(Holds(Slots(joiner, false), "Scrap"));
  EXPECT_FALSE(Holds(Slots(joiner, false), "Bandage"));
  EXPECT_TRUE(Holds(Slots(joiner, true), "Bandage"));
  EXPECT_FALSE(Holds(Slots(joiner, true), "Scrap"));
  Shoot(joiner, "joiner-exchanges-with-box");

  // The host finds the joiner's bandages in the box, and trades its grenades for them. It comes
  // round the other side, where the joiner does not stand in its way.
  WalkUpTo(host, {7, 0, -3});
  WalkUpTo(host, box);
  LookAt(host, box);
  Press(host, "F");
  host.Do("wait 0.5");
  Shoot(host, "host-opens-box");
  ASSERT_TRUE(Holds(Slots(host, true), "Bandage")) << "the host's page shows the same box";
  Drag(host, SlotOf(host, true, "Bandage"), SlotOf(host, false, "Grenade"));
  host.Do("wait 0.5");
  EXPECT_TRUE(Holds(Slots(host, true), "Grenade"));
  Shoot(host, "host-exchanges-with-box");
  Both(host, joiner, 1.5f);
  EXPECT_TRUE(Holds(Slots(joiner, true), "Grenade")) << "and the joiner's page follows";
  EXPECT_FALSE(Holds(Slots(joiner, true), "Bandage"));
  Shoot(joiner, "joiner-sees-hosts-exchange");

  // Out of reach of the box, its page closes; the rifle is on the back.
  WalkUpTo(joiner, {0, 0, 5});
  Press(joiner, "Tab");
  joiner.Do("wait 0.3");
  const Json texts = joiner.Do("texts");
  EXPECT_TRUE(std::ranges::any_of(texts["texts"].Items(), [](const Json& each) {
    return each["name"].AsString() == "Name" && each["text"].AsString() == "Drover";
  })) << "the rifle arrived, and is worn";
  EXPECT_EQ(Count(host, "ItemData"), lying) << "and none fell to the ground";
  EXPECT_EQ(joiner.Do("stats")["faults"], 0);
  EXPECT_EQ(host.Do("stats")["faults"], 0);
}

TEST(OnlineYardItems, AJoinerSeesTheHostPickUpWearAndDropARifle) {
  YardPair yard;
  test::PlaytestProcess& host = yard.host;
  test::PlaytestProcess& joiner = yard.Joiner();
  // The yard's loot and what both players start with.
  const int lying = Count(joiner, "ItemData");
  EXPECT_GE(lying, 8) << "the joiner sees the yard's loot";
  EXPECT_EQ(RiflesWorn(joiner), 0);

  WalkUpTo(host, kRifle);
  LookAt(host, kRifle);
  Press(host, "F");
  Both(host, joiner, 0.8f);
  EXPECT_EQ(Count(host, "ItemData"), lying - 1) << "the host picked the rifle up";
  EXPECT_EQ(Count(joiner, "ItemData"), lying - 1) << "and the joiner saw it go";

  // A gun picked up goes onto its place on the back, from where its key takes it in hand.
  Press(host, "Tab");
  host.Do("wait 0.3");
  Shoot(host, "host-inventory");
  Press(host, "Tab");
  Both(host, joiner, 2.5f);
  EXPECT_EQ(RiflesWorn(joiner), 1) << "the joiner sees the rifle on the host's back";
  joiner.Do("key V down");
  joiner.Do("key V up");
  LookAt(joiner, VectorOf(host.Do("camera")["position"]) - Vec3(0, 0.4f, 0));
  joiner.Do("wait 0.5");
  Shoot(joiner, "joiner-sees-rifle");

  Press(host, "Tab");
  host.Do("wait 0.3");
  host.Do("tap EquipPrimary1/DropToGround");
  host.Do("wait 0.3");
  Press(host, "Tab");
  Both(host, joiner, 2.5f);
  EXPECT_EQ(Count(joiner, "ItemData"), lying) << "the dropped rifle lies on the joiner's ground";
  EXPECT_EQ(RiflesWorn(joiner), 0) << "and is off the host's back";
  Shoot(joiner, "joiner-sees-drop");
  EXPECT_EQ(joiner.Do("stats")["faults"], 0);
  EXPECT_EQ(host.Do("stats")["faults"], 0);
}

}  // namespace
