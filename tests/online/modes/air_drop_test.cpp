/*
 * Checks a supply crate's whole course in a simulated scene: its fall under a parachute, the first
 * touch that removes it, its opening by players and the placing of its items. The fixture
 * registers a crate template, DropCrate spawns an instance, and the tests then advance time and
 * read the crate or the items lying about. Some tests let carriers open the crate, while others
 * call Spawn or DetectGround directly to look at placement alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/net/net_transform.h"
#include "online/framework/ai/ai_manager.h"
#include "online/items/item_yard.h"
#include "online/modes/air_drop.h"

namespace online {
namespace {

using engine::Ref;
using engine::Vec3;

constexpr float kCrateSize = 1.4f;
// Also the speed in metres per second after one second of unbraked fall, which is when the sinking
// test measures; half of it, about 4.9, is that test's upper bound.
constexpr float kFreeFall = 9.81f;

/// A crate like the map's, of a given scale, whose items are the yard's ammunition.
class AirDropYard : public ItemYard {
 protected:
  // GoogleTest builds a new fixture for each test, so this runs before every one. The template
  // must be registered before DropCrate loads it by name.
  AirDropYard() {
    Corvo::aiManager = engine::CreateNode("AI")->Add<AIManager>();
    engine::RegisterTemplate("Crate", [](Ref<engine::Node> root) {
      using namespace engine;
      root->Add<NetIdentity>();
      root->Add<NetTransform>();
      root->Add<BoxCollider>(Vec3(kCrateSize));
      // With rotation frozen the box stays upright, so half of kCrateSize is the distance from its
      // centre to its lid and sides throughout.
      root->Add<RigidBody>(1.5f)->SetFrozen(kFreezeRotation);
      const Ref<AirDrop> drop = root->Add<AirDrop>();
      drop->Parachute = root->AddChild("Parachute", {0, 1, 0});
      drop->Item = {LoadTemplate("Ammo")->Get<ItemData>()};
    });
    engine::Network::RegisterSpawnable("Crate");
  }

  static Ref<AirDrop> DropCrate(Vec3 at, float scale = 1) {
    using namespace engine;
    const Ref<Node> root = Instantiate(LoadTemplate("Crate"), at, Quat());
    // Scaled before Network::Spawn, so the crate already has its final size when it is spawned.
    root->SetLocalScale(Vec3(scale));
    const Ref<AirDrop> drop = root->Get<AirDrop>();
    Network::Spawn(root);
    test::RunFrames(2);
    return drop;
  }

  /// Every world item, with where it lies.
  static std::vector<Vec3> ItemsLying() {
    std::vector<Vec3> items;
    // Counts the items of the whole scene, not of one crate, so a test that opens several must
    // clear the earlier items first.
    for (const Ref<ItemData>& item : engine::FindAll<ItemData>()) {
      items.push_back(item->node().Position());
    }
    return items;
  }
};

TEST_F(AirDropYard, ItSinksSlowlyUnderItsParachuteAndLosesItAtTheFirstTouch) {
  const Ref<AirDrop> drop = DropCrate({0, 40, 0});
  test::Advance(1);
  ASSERT_TRUE(drop->rig);
  const float sinking = -drop->rig->Velocity().y;
  EXPECT_GT(sinking, 0.5f) << "heavier than the parachute's lift";
  EXPECT_LT(sinking, kFreeFall * 0.5f) << "slowed by the parachute";
  EXPECT_TRUE(drop->Parachute->IsActiveSelf());

  ASSERT_TRUE(test::AdvanceUntil([&] { return !drop->Parachute->IsActiveSelf(); }, 30));
  EXPECT_LT(drop->node().Position().y, kCrateSize) << "it touched the ground";
  EXPECT_TRUE(ItemsLying().empty()) << "nobody has come yet";
}

TEST_F(AirDropYard, ItTouchesAnotherObjectInTheAirAndLosesItsParachuteThere) {
  engine::CreateNode("Roof", {0, 10, 0})->Add<engine::BoxCollider>(Vec3(6, 0.5f, 6));
  const Ref<AirDrop> drop = DropCrate({0, 20, 0});
  ASSERT_TRUE(test::AdvanceUntil([&] { return !drop->Parachute->IsActiveSelf(); }, 30));
  EXPECT_GT(drop->node().Position().y, 9) << "on the roof";
}

TEST_F(AirDropYard, TwoPlayersArrivingTogetherOpenItOnceForItsItemsInAll) {
  const Ref<AirDrop> drop = DropCrate({-10, kCrateSize / 2, 0});
  drop->ItemNum = 3;
  test::Advance(1);
  // The carriers stand 1.5 m either side of the crate's centre, 0.8 m from its faces, so both are
  // in place before time advances.
  SpawnCarrier("me", 1, {-11.5f, 0, 0});
  SpawnCarrier("other", 2, {-8.5f, 0, 0});
  test::Advance(1);
  EXPECT_TRUE(drop->unpackaged);
  EXPECT_EQ(ItemsLying().size(), 3u);
  test::Advance(2);
  EXPECT_EQ(ItemsLying().size(), 3u) << "it opens once";
}

TEST_F(AirDropYard, ItsScaleSpreadsTheItemsOverWholeMetres) {
  struct Case {
    float scale;
    int lowest;
    int highest;
  };
  // The range is lopsided: at scale 4 an offset of -2 passes and 2 fails. At 1.5 every item lands
  // on the crate's own spot.
  for (const Case& each : {Case{1.5f, 0, 0}, Case{4, -2, 1}}) {
    const Ref<AirDrop> drop = DropCrate({-40, kCrateSize / 2, 30}, each.scale);
    drop->ItemNum = 12;
    const Vec3 at = drop->node().Position();
    drop->Spawn();
    test::RunFrames(2);
    const std::vector<Vec3> items = ItemsLying();
    ASSERT_EQ(items.size(), 12u);
    for (const Vec3& item : items) {
      for (const float offset : {item.x - at.x, item.z - at.z}) {
        EXPECT_FLOAT_EQ(offset, std::round(offset)) << "scale " << each.scale;
        EXPECT_GE(offset, each.lowest) << "scale " << each.scale;
        EXPECT_LE(offset, each.highest) << "scale " << each.scale;
      }
    }
    // Without this the second case would count 24 items instead of 12.
    for (const Ref<ItemData>& item : engine::FindAll<ItemData>()) item->node().Destroy();
    drop->node().Destroy();
    test::RunFrames(2);
  }
}

TEST_F(AirDropYard, AnItemMeantForTheCratesOwnPlaceLiesOnItsLidNotInsideIt) {
  // A fixed seed keeps the draw repeatable, which the last check relies on. At scale 4 the offsets
  // run from -2 to 1 on each axis, giving 16 places, and only (0, 0) lies within 0.7 m of the
  // centre.
  engine::SeedRandom(7);
  // As on the maps: the node is scaled up to spread the items, the box is not.
  const Ref<AirDrop> drop = DropCrate({20, 4 * kCrateSize / 2, 0}, 4);
  // The node's scale of 4 multiplies this back to 1.4 m in the world. The crate, placed for a box
  // four times as big, then drops, so its position is read only after it has had time to settle.
  drop->node().Get<engine::BoxCollider>()->SetShape(Vec3(kCrateSize / 4), engine::kZero);
  test::Advance(4);
  const Vec3 at = drop->node().Position();
  drop->ItemNum = 48;
  drop->Spawn();
  test::RunFrames(2);
  int overTheCrate = 0;
  for (const Vec3& item : ItemsLying()) {
    if (std::abs(item.x - at.x) > kCrateSize / 2 || std::abs(item.z - at.z) > kCrateSize / 2) {
      EXPECT_NEAR(item.y, drop->Offset.y, 0.01f) << "beside it, on the ground";
      continue;
    }
    ++overTheCrate;
    EXPECT_NEAR(item.y, at.y + kCrateSize / 2 + drop->Offset.y, 0.01f) << "on the lid";
  }
  EXPECT_GT(overTheCrate, 0) << "this draw puts some where the crate stands";
}

TEST_F(AirDropYard, AnItemOverAHoleStaysAtTheCratesHeight) {
  const Ref<AirDrop> drop = DropCrate({0, 5, 0});
  // With no ground below, the point comes back unchanged, without Offset; over ground it takes the
  // ground's height plus Offset.
  EXPECT_TRUE(test::IsNear(drop->DetectGround({500, 5, 0}), {500, 5, 0}));
  EXPECT_TRUE(test::IsNear(drop->DetectGround({30, 5, 0}), Vec3(30, 0, 0) + drop->Offset));
}

}  // namespace
}  // namespace online
