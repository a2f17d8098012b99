/*
 * Runs the store page and the two pop-ups that sell packs for coins. The balance and the pack
 * counts live in the preferences, so the labels are copies that must be written again after each
 * purchase. A purchase goes through BuyPack, which checks, deducts and stores; afterwards the
 * pop-up, the gun shop and the store page each refresh their own labels.
 */
#include "offline/menu/storepage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "offline/menu/menupage.h"
#include "offline/menu/upgradepage.h"

namespace offline::menu {
namespace {

using engine::Preferences;

void Write(const Ref<engine::Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

/// Pays for pack `index` and adds what it holds to the stored count, when the coins suffice.
void BuyPack(const List<int>& prices, const List<int>& counts, int index, const std::string& key) {
  // Prices and counts are separate lists, so the index must fit both; a pack missing from either
  // is not sold.
  if (index < 0 || index >= static_cast<int>(prices.size()) ||
      index >= static_cast<int>(counts.size())) {
    return;
  }
  // A balance equal to the price is enough: 500 coins buy a pack for 500 and leave 0.
  if (Upgradepage::CheckCash() < prices[index]) return;
  Upgradepage::Deductcash(prices[index]);
  // A count edited up to the largest stays there rather than wrapping round.
  const std::int64_t count = std::int64_t{Preferences::GetInt(key)} + counts[index];
  Preferences::SetInt(
      key, static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max())));
}

}  // namespace

void Storepage::OnCreate() {
  Obj = this;
  node().SetActive(false);
}

void Storepage::Storeup() {
  SlideIn();
  CheckCash();
  // Ends the animations that an earlier opening enabled and puts the buttons back to plain size,
  // so that only this opening's draws bob.
  for (const Ref<engine::Animator>& animation : Allbuttonanims) {
    if (!animation) continue;
    animation->node().SetLocalScale(Vec3(1, 1, 0));
    animation->SetEnabled(false);
  }
  const int count = static_cast<int>(Allbuttonanims.size());
  if (count == 0) return;
  // The draws are independent: both may hit the same button, and a hidden one is not drawn again,
  // so fewer than two may bob.
  for (int draw = 0; draw < kAttentionDraws; ++draw) {
    const int index = engine::RandomRange(0, count);
    const bool shown = index < static_cast<int>(Allbuttonobjs.size()) && Allbuttonobjs[index] &&
                       Allbuttonobjs[index]->IsActive();
    if (shown && Allbuttonanims[index]) Allbuttonanims[index]->SetEnabled(true);
  }
}

void Storepage::CheckCash() { Write(Availablecashtext, Upgradepage::CheckCash()); }

void Storepage::StoreDown() {
  Trigger("Setout");
  Closepopup();
}

void Storepage::Closepopup() { CloseAfter(kCloseDelay, true); }

void Storepage::Showupgradenow() {
  StoreDown();
  // The mark must be read before the reset below. The shop opens after 0.15 s, while this page
  // still has most of its 1 s before it is hidden.
  if (IsFromeUpgrade) OpenLater(Upgradepage::Obj, &Upgradepage::Upgradeup);
  IsFromeUpgrade = false;
  IsFromTeamselection = false;
  Menupage::Playbuttonsound();
}

void Purchasegrenades::OnCreate() {
  // Closing both also fills their labels, so these hold the stored values before the first
  // opening.
  CloseGreandepoupup();
  CloseLauncherpoupup();
}

void Purchasegrenades::ShowGrenadeLabels() {
  Write(Availabetext1, Upgradepage::CheckCash());
  Write(Availablegrenadestext, Preferences::GetInt(Upgradepage::Grenadesavailable));
}

void Purchasegrenades::ShowLauncherLabels() {
  Write(Availabletext2, Upgradepage::CheckCash());
  Write(Availablelaunchertext, Preferences::GetInt(Upgradepage::Launchersavailable));
}

void Purchasegrenades::OpenGreandepoupup() {
  ShowGrenadeLabels();
  if (Granadepopup) Granadepopup->SetActive(true);
}

void Purchasegrenades::CloseGreandepoupup() {
  if (Granadepopup) Granadepopup->SetActive(false);
  ShowGrenadeLabels();
}

void Purchasegrenades::Purchasegrenadesnow(int indexvalue) {
  BuyPack(Grenadesprices, Assigngrenades, indexvalue, Upgradepage::Grenadesavailable);
  ShowGrenadeLabels();
  if (Upgradepage::Obj) Upgradepage::Obj->CheckCashfunc();
  if (Storepage::Obj) Storepage::Obj->CheckCash();
}

void Purchasegrenades::OpenLauncherpoupup() {
  ShowLauncherLabels();
  if (Launcherpopup) Launcherpopup->SetActive(true);
}

void Purchasegrenades::CloseLauncherpoupup() {
  if (Launcherpopup) Launcherpopup->SetActive(false);
  ShowLauncherLabels();
  engine::Log("Exists... in ...this...");
}

void Purchasegrenades::PurchaseLaunchersnow(int indexvalue) {
  BuyPack(Launcherprices, AssignLauncher, indexvalue, Upgradepage::Launchersavailable);
  ShowLauncherLabels();
  if (Upgradepage::Obj) Upgradepage::Obj->CheckCashfunc();
  if (Storepage::Obj) Storepage::Obj->CheckCash();
}

}  // namespace offline::menu
