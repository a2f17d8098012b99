#include "engine/net/peers.h"
#include "online/weapons/armoury.h"

namespace online {
namespace {

using namespace engine;

/// Two processes over the loopback, with the armoury's catalogue in the scene.
class TwoShooters : public TwoPeers {
 protected:
  TwoShooters()
      : TwoPeers("Shooter", &Armoury::RegisterArmoury,
                 [] { Armoury::FillCatalogue(*CreateNode("Items")->Add<ItemManager>()); }) {}
};

TEST_F(TwoShooters, TheServerShootsWithTheWeaponInTheSendersHandWhateverItNames) {
  OtherProcess joiner([&] {
    game->UserID = "player-1";
    ASSERT_TRUE(network->StartClient());
    ASSERT_TRUE(Eventually([] { return Find(true) && Find(false); }));
    const auto mine = Find(true);
    const auto host = Find(false);
    const Vec3 from = mine->node().Position() + Vec3(0, 1.3f, 0);
    const Vec3 at = host->node().Position() + Vec3(0, 1.3f, 0) - from;

    // Bare hands reach a metre, whatever damage and range the shot claims.
    mine->DoDamage(from, at, 8, 0, 0, 255, 100, 1, mine->NetID, mine->Team);
    // Nothing in hand fires no rifle either.
    mine->DoDamageByItemIndex(from, at, Armoury::kRifle, 0);
    Pass(1);
    EXPECT_EQ(host->HP, 100);

    // With the rifle in hand, a shot that names the endless shotgun is the rifle's.
    const ItemCollectorPtr rifle =
        mine->inventory->AddItemByItemData(Corvo::itemManager->GetItem(Armoury::kRifle), 1, -1, -1);
    mine->inventory->ToggleUseEquipped(rifle);
    Pass(1.5);
    mine->DoDamageByItemIndex(from, at, Armoury::kShotgun, 0);
    EXPECT_TRUE(Eventually([&] { return host->HP == 75; }));
    Pass(0.5);
    EXPECT_EQ(host->HP, 75);
  });
  game->UserID = "player-0";
  ASSERT_TRUE(network->StartHost());
  ASSERT_TRUE(Eventually([] { return Find(true) && Find(false); }));
  const auto mine = Find(true);
  EXPECT_TRUE(Eventually([&] { return mine->HP == 75; }, 30));
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(mine->HP, 75);
}

TEST_F(TwoShooters, AJoinerLeavesWhatItCarriedOnceWhenItDiesAndNothingWhileAlive) {
  const auto lying = [] { return static_cast<int>(FindAll<ItemData>().Count()); };
  const std::string rifles = "CV" + std::to_string(Armoury::kRifle) + ",|3,|-1,|-1,";
  OtherProcess joiner([&] {
    game->UserID = "player-1";
    ASSERT_TRUE(network->StartClient());
    ASSERT_TRUE(Eventually([] { return Find(true) && Find(false); }));
    const auto mine = Find(true);
    const Ref<CharacterItemDroper> droper = mine->node().Get<CharacterItemDroper>();
    droper->Raise(&CharacterItemDroper::CmdDropItem, rifles);  // As if it had died.
    mine->inventory->AddItemByItemData(Corvo::itemManager->GetItem(Armoury::kRifle), 1, -1, -1);
    ASSERT_TRUE(Eventually([&] { return mine->HP == 0; }, 30));
    Pass(1);
    droper->Raise(&CharacterItemDroper::CmdDropItem, rifles);  // Once more, while dead.
    Pass(2);
  });
  game->UserID = "player-0";
  ASSERT_TRUE(network->StartHost());
  ASSERT_TRUE(Eventually([] { return Find(true) && Find(false); }));
  Pass(2);
  EXPECT_EQ(lying(), 0) << "a living joiner leaves nothing";
  const auto other = Find(false);
  other->DoApplyDamage(255, kForward, Find(true)->NetID, 0);
  EXPECT_TRUE(Eventually([&] { return lying() == 1; }, 10)) << "its rifle, where it fell";
  Pass(3);
  EXPECT_EQ(lying(), 1) << "and nothing more for the same death";
  EXPECT_TRUE(joiner.Succeeds());
}

}  // namespace
}  // namespace online
