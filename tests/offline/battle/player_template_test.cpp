#include <set>

#include "content/offline/ingame/mission_pool.h"
#include "content/offline/player/first_person_player.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/battle/projectiles/checkexplosion.h"
#include "offline/battle/projectiles/grenade.h"
#include "offline/battle/weapons/generic_shooter_assault.h"
#include "offline/battle/weapons/raycastfire.h"
#include "offline/menu/upgradepage.h"
#include "support/frames.h"

namespace offline::battle {
namespace {

/// The player as the mission scene builds it.
class PlayerTemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before the build, as building the player writes the starting stock and leaves a stock
    // that is already stored alone.
    engine::Preferences::DeleteAll();
    engine::BuildWhole([&] {
      parts = content::BuildPlayer({.waitForLanding = false});
      pool = content::BuildMissionPool();
    });
    test::RunFrames(1);
  }

  content::PlayerParts parts;
  Ref<Poolmanager> pool;
};

TEST_F(PlayerTemplateTest, EveryGunHasItsOwnModelAndShotAndTheLauncherComesLast) {
  const List<Ref<Node>>& guns = parts.player->Allguns;
  // Stops the test here on a wrong count, since the code below indexes guns 0 to 15.
  ASSERT_EQ(guns.size(), 16u);
  // Sets of addresses drop duplicates, so 15 entries at the end mean that no two of the 15 guns
  // share a sound or a mesh.
  std::set<const void*> shots, models;
  for (int i = 0; i < 15; ++i) {
    const Ref<Shooter> gun = guns[i]->Get<Shooter>();
    ASSERT_TRUE(gun) << "gun " << i;
    EXPECT_TRUE(gun->fireSound && gun->reloadSound && gun->readySound && gun->emptySound);
    shots.insert(gun->fireSound.get());
    const Ref<engine::MeshRenderer> held = guns[i]->GetInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(held);
    models.insert(held->GetMesh().get());
    EXPECT_EQ(gun->rayfirer, parts.eye);
    EXPECT_NE(gun->aimposition, gun->normalposition);
    EXPECT_GT(gun->ammoToReload, 0);
  }
  EXPECT_EQ(shots.size(), 15u);
  EXPECT_EQ(models.size(), 15u);
  // The last entry is a holder: the launcher's gun sits on its first child, while the other 15
  // carry theirs on the node itself.
  const auto launcher = guns[15]->Child(0)->Get<GenericShooter_Assault>();
  ASSERT_TRUE(launcher);
  EXPECT_TRUE(launcher->IsLauncher);
  EXPECT_TRUE(parts.eye->Get<raycastfire>());
}

TEST_F(PlayerTemplateTest, EveryHandOutOfABlastFlashesAgain) {
  for (const int entry : {Poolmanager::kGrenadeBlast, Poolmanager::kRocketBlast}) {
    // With a maximum of one copy, the second request has to return the same blast, which is the
    // reuse under test.
    pool->Allbulletobjects[entry].Maximumvalue = 1;
    const Ref<Node> blast = pool->GetPoolobject(entry);
    ASSERT_TRUE(blast);
    const Ref<Node> flash = blast->Find("Flash");
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->IsActive());
    test::Advance(0.5f);
    EXPECT_FALSE(flash->IsActive()) << "the flash is brief";
    EXPECT_TRUE(blast->IsActive()) << "while the smoke goes on";
    // Gives the blast back to the pool; while it is active the pool counts it as in use and would
    // return null.
    blast->SetActive(false);
    ASSERT_EQ(pool->GetPoolobject(entry), blast);
    EXPECT_TRUE(flash->IsActive()) << "entry " << entry;
  }
}

TEST_F(PlayerTemplateTest, AMissionOpenedWithoutTheMenuStillHasTheStartingGrenadesAndRockets) {
  EXPECT_GT(engine::Preferences::GetInt(menu::Upgradepage::Grenadesavailable), 0);
  EXPECT_GT(engine::Preferences::GetInt(menu::Upgradepage::Launchersavailable), 0);
  // A stored 0 must be told apart from a missing value. Treating both as "not set" would refill
  // the stock whenever a mission is built.
  engine::Preferences::SetInt(menu::Upgradepage::Grenadesavailable, 0);
  content::BuildPlayer({.waitForLanding = false});
  EXPECT_EQ(engine::Preferences::GetInt(menu::Upgradepage::Grenadesavailable), 0)
      << "a stock that was spent stays spent";
}

TEST_F(PlayerTemplateTest, ThePoolHasAllItsEntriesAndThePlayersOwnAtEighteenAndTwenty) {
  ASSERT_EQ(pool->Allbulletobjects.size(), static_cast<std::size_t>(Poolmanager::kEntryCount));
  for (int entry = 0; entry < Poolmanager::kEntryCount; ++entry) {
    // These two entries may be without a template, so they are not checked.
    if (entry == 16 || entry == 17) continue;
    EXPECT_TRUE(pool->Allbulletobjects[entry].Objecttoinstantiate) << "entry " << entry;
  }
  const Ref<Node> grenade = pool->GetPoolobject(Poolmanager::kPlayerGrenade);
  ASSERT_TRUE(grenade);
  EXPECT_TRUE(grenade->Get<Grenade>());
  EXPECT_TRUE(pool->GetPoolobject(Poolmanager::kGrenadeBlast)->Get<Checkexplosion>());
  // Were this component on the rocket's blast too, soldiers near it could be hurt twice.
  EXPECT_FALSE(pool->GetPoolobject(Poolmanager::kRocketBlast)->Get<Checkexplosion>())
      << "the rocket does its own damage";
  EXPECT_EQ(ostrel::ObjectPool::Obj, pool) << "the soldiers take from the same pool";
}

}  // namespace
}  // namespace offline::battle
