/*
 * Checks the shop's money and stock: first-run values, balances, gun purchases, packs, paid videos
 * and the prices in the gun table. StoredProgress calls the static methods of Upgradepage without
 * a scene, since the progress lives in the preferences. ShopTest opens the shop on the bare menu,
 * sets the gun index and a balance, then buys through the page and compares storage with labels.
 * The last test uses only the tables of prices and rewards.
 */
#include <limits>

#include "menu_fixture.h"
#include "offline/menu/gun_table.h"
#include "offline/menu/mission_rewards.h"
#include "services/ads/ad_android_message.h"
#include "services/hub/callbacks_controller.h"
#include "support/log_capture.h"

namespace offline::menu {
namespace {

using engine::Preferences;

TEST(StoredProgress, FirstRunDefaultsAreStoredOnceAndNeverOverwritten) {
  Upgradepage::Initializedata();
  EXPECT_EQ(Preferences::GetString(Upgradepage::Gunsunlocked), "1000000000000000000");
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Totalmissionsunlocked), 1);
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Sensitivityvalue), 5);
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 2);
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Launchersavailable), 1);

  Preferences::SetString(Upgradepage::Gunsunlocked, "11");
  Preferences::SetInt(Upgradepage::Totalcash, 70);
  Preferences::SetInt(Upgradepage::Grenadesavailable, 0);
  Upgradepage::Initializedata();
  EXPECT_EQ(Preferences::GetString(Upgradepage::Gunsunlocked), "11");
  EXPECT_EQ(Upgradepage::CheckCash(), 70);
  // A stored 0 counts as a value: a player who has used up the grenades does not get the first-run
  // 2 again.
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 0);
}

TEST(StoredProgress, ABalanceAtTheEndOfItsRangeStaysThere) {
  Preferences::SetInt(Upgradepage::Totalcash, std::numeric_limits<int>::max() - 10);
  Upgradepage::Addcash(1000);
  // Adding 1000 with room for 10 stops at the largest int instead of wrapping to a negative
  // balance.
  EXPECT_EQ(Upgradepage::CheckCash(), std::numeric_limits<int>::max());
  Upgradepage::Deductcash(600);
  EXPECT_EQ(Upgradepage::CheckCash(), std::numeric_limits<int>::max() - 600);
}

TEST(StoredProgress, UnlockingBeyondAShortStringLengthensItAndKeepsTheRest) {
  Preferences::SetString(Upgradepage::Gunsunlocked, "10");
  // Index 5 lies beyond the two digits, which means not owned.
  EXPECT_FALSE(Upgradepage::IsGunOwned(5));
  Upgradepage::Unlockbikenow(5);
  // Indexes 2 to 4 are filled with zeros, so the new gun lands at its own index.
  EXPECT_EQ(Preferences::GetString(Upgradepage::Gunsunlocked), "100001");
  Upgradepage::Unlockbikenow(1);
  EXPECT_EQ(Preferences::GetString(Upgradepage::Gunsunlocked), "110001");
}

class ShopTest : public MenuTest {
 protected:
  // Runs for each test, after the fixture's constructor has registered the scenes that BuildMenu
  // loads.
  void SetUp() override {
    BuildMenu();
    shop->Upgradeup();
    test::RunFrames();
  }
};

TEST_F(ShopTest, AnExactBalanceBuysTheGunAndShowsPlay) {
  Upgradepage::Addcash(200);
  // The index is static and not part of the scene, so a test sets it and then has CheckGuns bring
  // the page up to date.
  Upgradepage::Gunindexvalue = 2;
  shop->CheckGuns();
  EXPECT_TRUE(shop->Buytbutton->IsActiveSelf());
  EXPECT_EQ(shop->_Pricetext->text, "200");

  shop->Purchasegunnow();
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_EQ(shop->Availablecahtext->text, "0");
  EXPECT_TRUE(shop->Playbutton->IsActiveSelf());
  EXPECT_FALSE(shop->Buytbutton->IsActiveSelf());
  // The bought gun is index 2; index 1, which was skipped, stays locked.
  EXPECT_EQ(Preferences::GetString(Upgradepage::Gunsunlocked), "1010000000000000000");
}

TEST_F(ShopTest, TooFewCoinsBuyNothingAndTheShortfallIsCounted) {
  Upgradepage::Addcash(99);
  Upgradepage::Gunindexvalue = 1;
  shop->CheckGuns();
  // The gun at index 1 costs 100, so 99 coins are one short.
  EXPECT_EQ(shop->CoinsShort(), 1);
  shop->Purchasegunnow();
  EXPECT_EQ(Upgradepage::CheckCash(), 99);
  EXPECT_FALSE(Upgradepage::IsGunOwned(1));
  EXPECT_TRUE(shop->Buytbutton->IsActiveSelf());

  Upgradepage::Addcash(1);
  EXPECT_EQ(shop->CoinsShort(), 0);
  shop->Purchasegunnow();
  // The balance is 0 again and the price still 100, so ownership has to be looked at before the
  // coins.
  EXPECT_EQ(shop->CoinsShort(), 0) << "an owned gun lacks nothing";
}

TEST_F(ShopTest, SteppingStopsAtTheEndsAndDimsTheArrowThere) {
  Upgradepage::Gunindexvalue = 0;
  shop->Prevbuttonclicked();
  EXPECT_EQ(Upgradepage::Gunindexvalue, 0);
  EXPECT_FLOAT_EQ(shop->Previousbutton->color.a, 0.5f);
  // More clicks than there are guns: the index goes 0, 1, 2 and then stays.
  for (int click = 0; click < 5; ++click) shop->Nextbuttonclicked();
  EXPECT_EQ(Upgradepage::Gunindexvalue, kGuns - 1);
  EXPECT_FLOAT_EQ(shop->Previousbutton->color.a, 1);
  // Next is dimmed only from index 29, so never with three guns.
  EXPECT_FLOAT_EQ(shop->Nextbutton->color.a, 1);
  EXPECT_TRUE(shop->Allguns[kGuns - 1]->IsActiveSelf());
}

TEST_F(ShopTest, WithThirtyGunsNextDimsOnTheLast) {
  // Prices and gun objects grow together, so that index 29 exists in both lists.
  while (shop->Gunprices.size() < 30) {
    shop->Gunprices.push_back(1);
    shop->Allguns.push_back(engine::CreateNode("Gun"));
  }
  Upgradepage::Gunindexvalue = 28;
  shop->Nextbuttonclicked();
  EXPECT_EQ(Upgradepage::Gunindexvalue, 29);
  EXPECT_FLOAT_EQ(shop->Nextbutton->color.a, 0.5f);
}

TEST_F(ShopTest, AGunIndexFromABiggerShopShowsTheLastGun) {
  Upgradepage::Gunindexvalue = 40;
  shop->CheckGuns();
  // The index of 40 is pulled back to the last gun, 2, before anything is shown.
  EXPECT_EQ(Upgradepage::Gunindexvalue, kGuns - 1);
}

TEST_F(ShopTest, AWatchedVideoPaysAThousandAndAFailedOneNothing) {
  const Ref<services::AdAndroidMessage> receiver =
      engine::CreateNode("AdAndroidMessage")->Add<services::AdAndroidMessage>();
  // Starts listening before the first request, so the two requests and the single reward message
  // are all counted.
  test::LogCapture log;
  shop->GetMoney();
  receiver->AnswerVideo(false);
  EXPECT_EQ(Upgradepage::CheckCash(), 0);

  shop->GetMoney();
  receiver->AnswerVideo(true);
  EXPECT_EQ(Upgradepage::CheckCash(), 1000);
  EXPECT_EQ(shop->Availablecahtext->text, "1000");
  EXPECT_EQ(log.Count("Cell: TestADShowVideo"), 2);
  EXPECT_EQ(log.Count("Cell: ADShowAlert , parame: 恭喜获得奖励"), 1);
}

TEST_F(ShopTest, PacksAreBoughtWithAnExactBalanceAndNotWithLess) {
  const Ref<Purchasegrenades> packs = store->node().Add<Purchasegrenades>();
  packs->Grenadesprices = {300, 700};
  packs->Assigngrenades = {3, 8};
  packs->Launcherprices = {500};
  packs->AssignLauncher = {2};
  packs->Availablegrenadestext = Widget(store->node(), "Grenades")->Add<engine::Text>();
  Upgradepage::Addcash(1000);

  packs->Purchasegrenadesnow(1);
  EXPECT_EQ(Upgradepage::CheckCash(), 300);
  // 2 from the first run and 8 from the pack; the price of 700 leaves 300 of the 1000 coins.
  EXPECT_EQ(Stored(Upgradepage::Grenadesavailable), 10);
  EXPECT_EQ(packs->Availablegrenadestext->text, "10");
  // The shop's label follows too, although the purchase was made in the store.
  EXPECT_EQ(shop->Availablecahtext->text, "300");

  packs->PurchaseLaunchersnow(0);
  // Launchers cost 500, so with 300 the balance and the stock stay as they are.
  EXPECT_EQ(Upgradepage::CheckCash(), 300);
  EXPECT_EQ(Stored(Upgradepage::Launchersavailable), 1);
  packs->Purchasegrenadesnow(0);
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  packs->Purchasegrenadesnow(7);  // No such pack.
  // 10 and 3 from the pack at index 0; the index outside the list adds nothing.
  EXPECT_EQ(Stored(Upgradepage::Grenadesavailable), 13);

  Preferences::SetInt(Upgradepage::Grenadesavailable, 2147483647);
  Upgradepage::Addcash(300);
  packs->Purchasegrenadesnow(0);
  // Adding 3 to the largest int stays there and does not turn negative.
  EXPECT_EQ(Stored(Upgradepage::Grenadesavailable), 2147483647) << "an edited count at the largest";
}

TEST_F(MenuTest, OnceTheMenuStartsTheServicesPayIntoTheBalanceAndItsLabels) {
  const Ref<Node> boot = engine::CreateNode("Services");
  // BuildMenu loads a scene, and this node has to live through that load.
  boot->KeepAlive();
  const Ref<services::CallbacksController> services = boot->Add<services::CallbacksController>();
  BuildMenu();
  services->AddCoins(250, services::AdManager::RewardDescType::WelcomeGift,
                     services::AdManager::RewardType::WelcomeGift);
  EXPECT_EQ(Upgradepage::CheckCash(), 250);
  EXPECT_EQ(store->Availablecashtext->text, "250");
  // The shop has not been opened here, so its label is updated while the page is hidden.
  EXPECT_EQ(shop->Availablecahtext->text, "250");
}

// Plays a player who saves up and buys the next gun as soon as the balance allows, at most one per
// mission. Here kGuns is the game's gun table; in tests on the fixture the name means its count of
// three.
TEST(GunTable, ABetterGunCanBeBoughtEveryTwoOrThreeMissions) {
  int earned = 0;
  int spent = 0;
  int lastBought = 0;
  // Starts at 1, because the first gun is owned from the start.
  int gun = 1;
  for (int mission = 1; mission <= kMissionCount && gun < kShopGunCount; ++mission) {
    earned += kMissionRewards[mission];
    // The balance is what was earned less what was spent, so coins left after a purchase count
    // towards the next gun.
    if (earned - spent < kGuns[gun].price) continue;
    // If a gun was bought after mission 2, the next must come after mission 4 or 5. With
    // lastBought at 0, the first falls on mission 2 or 3.
    EXPECT_GE(mission - lastBought, 2) << kGuns[gun].name;
    EXPECT_LE(mission - lastBought, 3) << kGuns[gun].name;
    EXPECT_GT(kGuns[gun].power, kGuns[gun - 1].power);
    spent += kGuns[gun].price;
    lastBought = mission;
    ++gun;
  }
  EXPECT_EQ(gun, kShopGunCount) << "the last guns cannot be earned in the missions";
}

}  // namespace
}  // namespace offline::menu
