/*
 * Keeps the stored coins, guns and first-run values, and runs the shop that shows and sells the
 * guns. The static functions work on the preferences alone; the page's own methods read them back
 * and redraw. Gunindexvalue is shared by all scenes and drives the page: the arrows change it,
 * CheckGuns redraws from it, and OnLateFrame glides the camera rig to it. Whatever changes the
 * coins must be followed by CheckCashfunc, or the label keeps the old balance.
 */
#include "offline/menu/upgradepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "offline/menu/menupage.h"
#include "offline/menu/missionselectionpage.h"
#include "offline/menu/modeselectionpage.h"
#include "offline/menu/storepage.h"
#include "services/ads/advertising_system.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"

namespace offline::menu {
namespace {

using engine::Preferences;

constexpr char kOwned = '1';
constexpr char kNotOwned = '0';
constexpr float kDimmedAlpha = 0.5f;
/// From this index on the Next arrow is dimmed, however many guns there are.
constexpr int kLastDimmedNext = 28;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void Write(const Ref<engine::Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

}  // namespace

int Upgradepage::CheckCash() { return Preferences::GetInt(Totalcash); }

// The sum is made in 64 bits: 2147483000 and 1000 give 2147484000, which StoreCash cuts to
// 2147483647.
void Upgradepage::Addcash(int Cashvalue) { StoreCash(std::int64_t{CheckCash()} + Cashvalue); }

// Nothing stops at zero here: 300 less 500 is stored as -200, which is why callers compare the
// balance first.
void Upgradepage::Deductcash(int Cashvalue) { StoreCash(std::int64_t{CheckCash()} - Cashvalue); }

void Upgradepage::StoreCash(std::int64_t balance) {
  // A balance edited beyond the range of an int stays at its end rather than wrapping round.
  const std::int64_t kept = std::clamp<std::int64_t>(balance, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max());
  Preferences::SetInt(Totalcash, static_cast<int>(kept));
}

void Upgradepage::Unlockbikenow(int indexvalue) {
  if (indexvalue < 0) return;
  // With "100" stored, index 4 first lengthens the string to "10000" and then makes it "10001".
  std::string guns = Preferences::GetString(Gunsunlocked);
  // A gun beyond the stored string lengthens it; the characters before keep their meaning.
  if (static_cast<int>(guns.size()) <= indexvalue) guns.resize(indexvalue + 1, kNotOwned);
  guns[indexvalue] = kOwned;
  Preferences::SetString(Gunsunlocked, guns);
}

bool Upgradepage::IsGunOwned(int indexvalue) {
  const std::string guns = Preferences::GetString(Gunsunlocked);
  return indexvalue >= 0 && indexvalue < static_cast<int>(guns.size()) &&
         guns[indexvalue] == kOwned;
}

void Upgradepage::Initializedata() {
  if (!Preferences::Has(Gunsunlocked)) Preferences::SetString(Gunsunlocked, kFirstGuns);
  struct Default {
    // Refers to the static key strings, which outlive the table.
    const std::string& key;
    int value;
  };
  const std::array<Default, 5> defaults = {{
      {Totalcash, 0},
      {Totalmissionsunlocked, 1},
      {Sensitivityvalue, 5},
      {Grenadesavailable, 2},
      {Launchersavailable, 1},
  }};
  for (const Default& entry : defaults) {
    // Tests whether the key exists, not its value, so a balance spent down to 0 is not mistaken
    // for a first run.
    if (!Preferences::Has(entry.key)) Preferences::SetInt(entry.key, entry.value);
  }
}

void Upgradepage::ConnectRewards() {
  const Ref<services::CallbacksController> callbacks = services::CallbacksController::instance;
  if (!callbacks) return;
  callbacks->addCash = &Upgradepage::Addcash;
  callbacks->refreshStore = [] {
    // The pages are looked up at each call, not when connecting, so those of later scenes are
    // found and a missing one is passed over.
    if (Storepage::Obj) Storepage::Obj->CheckCash();
    if (Upgradepage::Obj) Upgradepage::Obj->CheckCashfunc();
  };
}

void Upgradepage::OnCreate() {
  Obj = this;
  node().SetActive(false);
  Show(Upgradecam, false);
}

int Upgradepage::ShownGun() const {
  // The index outlives the scene; a shop with fewer guns shows its last.
  const int last = static_cast<int>(Gunprices.size()) - 1;
  // Without guns `last` is -1, and the inner max keeps the bounds in order. The result is then 0,
  // which fits no entry, so callers must test for an empty list themselves.
  return std::clamp(Gunindexvalue, 0, std::max(last, 0));
}

void Upgradepage::Upgradeup() {
  Show(Allweapons, true);
  SlideIn();
  Show(Upgradecam, true);
  CheckGuns();
  CheckCashfunc();
  if (const Ref<Menupage> menu = Menupage::Obj) {
    menu->Bgimage->sprite = menu->Upgradebg;
    // The background picture is off while the camera films the guns; Disablenow turns it on again.
    menu->Bgimage->node().SetActive(false);
    menu->BganimStatus(false, Colorvalue);
    menu->PlaySelectionMusic();
  }
  if (const Ref<services::AdManager> ads = services::AdManager::instance) {
    ads->RunActions(services::AdManager::PageType::Upgrade, Missionselectionpage::chosenMission, 0);
  }
}

void Upgradepage::UpgradeDown() {
  Show(Allweapons, false);
  Trigger("Setout");
  Closepopup();
}

void Upgradepage::Closepopup() { CloseAfter(kCloseDelay, true); }

// Being virtual, this also runs when the timer set by CloseAfter is up. Reopening the page within
// those 0.15 s calls it off, so the camera stays on.
void Upgradepage::Disablenow() {
  Show(Upgradecam, false);
  SlidingPage::Disablenow();
  if (Menupage::Obj) Menupage::Obj->Bgimage->node().SetActive(true);
}

void Upgradepage::CheckGuns() {
  if (Gunprices.empty()) return;
  // The limited index is written back, so the arrows step on from the gun that is really shown.
  Gunindexvalue = ShownGun();
  const int gun = Gunindexvalue;
  Show(Buytbutton, false);
  Show(Playbutton, false);
  if (IsGunOwned(gun)) {
    Show(Playbutton, true);
  } else {
    Show(Buytbutton, true);
    Write(_Pricetext, Gunprices[gun]);
  }
  if (gun < static_cast<int>(UpgradeWeapons.size())) {
    Write(Assigndamage, UpgradeWeapons[gun].Damage);
    Write(Assignpower, UpgradeWeapons[gun].Powervalue);
    Write(Assignbullets, UpgradeWeapons[gun].Bullets);
  }
  if (Assignname && gun < static_cast<int>(Gunnames.size())) Assignname->text = Gunnames[gun];
  if (Previousbutton && Nextbutton) {
    // Both arrows start from one colour at full alpha, which undoes the dimming left by the gun
    // shown before.
    const Color arrows = Previousbutton->color.WithAlpha(1);
    Previousbutton->color = arrows;
    Nextbutton->color = arrows;
    if (gun <= 0) Previousbutton->color = arrows.WithAlpha(kDimmedAlpha);
    if (gun > kLastDimmedNext) Nextbutton->color = arrows.WithAlpha(kDimmedAlpha);
  }
  // Models are only turned on here, never off: each stands at its own place, and the rig moves
  // between them.
  if (gun < static_cast<int>(Allguns.size())) Show(Allguns[gun], true);
}

void Upgradepage::CheckCashfunc() { Write(Availablecahtext, CheckCash()); }

void Upgradepage::Nextbuttonclicked() {
  // Stops at the last gun instead of wrapping: with 5 prices, index 4 stays 4.
  if (Gunindexvalue < static_cast<int>(Gunprices.size()) - 1) ++Gunindexvalue;
  CheckGuns();
  Menupage::Playbuttonsound();
}

void Upgradepage::Prevbuttonclicked() {
  if (Gunindexvalue > 0) --Gunindexvalue;
  CheckGuns();
  Menupage::Playbuttonsound();
}

void Upgradepage::Purchasegunnow() {
  const int gun = ShownGun();
  // The test for an empty list must come first, as ShownGun gives 0 even then.
  if (!Gunprices.empty() && CheckCash() >= Gunprices[gun]) {
    Unlockbikenow(gun);
    CheckGuns();
    Deductcash(Gunprices[gun]);
  }
  CheckGuns();
  CheckCashfunc();
  Menupage::Playbuttonsound();
}

int Upgradepage::CoinsShort() const {
  if (Gunprices.empty()) return 0;
  const int gun = ShownGun();
  if (IsGunOwned(gun)) return 0;
  // A price of 1500 against 1200 coins gives 300; against 2000 coins the difference of -500
  // becomes 0.
  return std::max(0, Gunprices[gun] - CheckCash());
}

void Upgradepage::Playbuttonclicked() {
  Show(Upgradecam, false);
  node().SetActive(false);
  UpgradeDown();
  OpenLater(Missionselectionpage::Obj, &Missionselectionpage::Missionselectionup);
  Menupage::Playbuttonsound();
  engine::Log("Perv button clicked;;;");
}

void Upgradepage::ShowStorenow() {
  UpgradeDown();
  // Makes the store's back button return to this shop; the store clears the mark when it does.
  Storepage::IsFromeUpgrade = true;
  OpenLater(Storepage::Obj, &Storepage::Storeup);
  Menupage::Playbuttonsound();
}

void Upgradepage::ShowMenunow() {
  UpgradeDown();
  OpenLater(Menupage::Obj, &Menupage::Menupageup);
  Menupage::Playbuttonsound();
}

void Upgradepage::Backbuttonclicked() {
  ShowMenunow();
  Menupage::Playbuttonsound();
}

void Upgradepage::ShowModeselectionpage() {
  UpgradeDown();
  OpenLater(Modeselectionpage::Obj, &Modeselectionpage::Modeselectionup);
  Menupage::Playbuttonsound();
}

void Upgradepage::GetMoney() {
  // The callback holds its own reference instead of `this` and tests it before refreshing the
  // label. The coins are stored first, whether or not the page still exists.
  const Ref<Upgradepage> page = this;
  services::AdvertisingSystem::Control(services::AD::Video, "coin", true, [page](bool rewarded) {
    if (!rewarded) return;
    Addcash(kVideoReward);
    if (page) page->CheckCashfunc();
    if (Storepage::Obj) Storepage::Obj->CheckCash();
    services::AdvertisingSystem::Control(services::AD::Alert, "恭喜获得奖励");
  });
}

void Upgradepage::OnLateFrame() {
  if (!Camparentobj || Gunspositions.empty()) return;
  // With fewer positions than guns, the rig stays at the last one: gun 7 with 5 positions uses
  // position 4.
  pos = Gunspositions[std::min<int>(ShownGun(), static_cast<int>(Gunspositions.size()) - 1)];
  // At a rate of 5, a frame of 0.02 s covers 0.1 of the way still left, so the rig slows as it
  // nears. From 0.2 s on, the share is held at 1, which keeps a long frame from overshooting.
  const float share = engine::Time::Delta() * glideRate;
  Camparentobj->SetPosition(glm::mix(Camparentobj->Position(), pos, std::min(share, 1.0f)));
}

}  // namespace offline::menu
