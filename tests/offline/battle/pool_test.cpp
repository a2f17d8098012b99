/*
 * Checks how the projectile pool makes, reuses and refuses copies. The fixture gives a template to
 * entry 3 alone, and the tests call GetPoolobject and mark a copy as free by deactivating it.
 */
#include "offline/battle/projectiles/poolmanager.h"

#include "battle_fixture.h"

namespace offline::battle {
namespace {

// A pool with all its entries but a single template; the maximum stays at its default, which the
// tests show to be 10.
class PoolTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::BuildWhole([&] {
      pool = engine::CreateNode("Pool")->Add<Poolmanager>();
      pool->Allbulletobjects.resize(Poolmanager::kEntryCount);
      pool->Allbulletobjects[3].Objecttoinstantiate =
          engine::Template("PoolTestBullet", [](Ref<Node>) {});
    });
    test::RunFrames(1);
  }

  Ref<Poolmanager> pool;
};

// Up to the maximum the pool makes a new copy even when older ones are free. After that it takes
// the first free one in the order they were made: with 0 and 4 in use, that is 1.
TEST_F(PoolTest, MakesItsMaximumFirstThenReusesTheOldestFreeCopy) {
  List<Ref<Node>> handed;
  for (int i = 0; i < 10; ++i) {
    handed.push_back(pool->GetPoolobject(3));
    handed.back()->SetActive(false);  // Free again at once, yet the next request makes another.
  }
  EXPECT_EQ(pool->Allbulletobjects[3].Objectpool.size(), 10u);
  for (int i = 1; i < 10; ++i) EXPECT_NE(handed[i], handed[i - 1]);

  handed[4]->SetActive(true);
  handed[0]->SetActive(true);
  const Ref<Node> eleventh = pool->GetPoolobject(3);
  EXPECT_EQ(eleventh, handed[1]);
  EXPECT_TRUE(eleventh->IsActive());
  EXPECT_EQ(pool->Allbulletobjects[3].Objectpool.size(), 10u);
}

TEST_F(PoolTest, HandsOutNothingWhenAllAreInUseOrTheEntryIsUnknown) {
  // Copies come out active and none is given back, so all ten are in use at the next request.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(pool->GetPoolobject(3));
  EXPECT_FALSE(pool->GetPoolobject(3));
  EXPECT_FALSE(pool->GetPoolobject(16)) << "an entry without a template";
  EXPECT_FALSE(pool->GetPoolobject(21));
  EXPECT_FALSE(pool->GetPoolobject(-1));
  EXPECT_EQ(Poolmanager::Obj, pool);
}

}  // namespace
}  // namespace offline::battle
