/*
 * Shows the zone page with the coin balance and leads from it to the menu, the gun shop or the
 * store. Opening sets the background, slides in, then refreshes music and coins. Each way out
 * starts the slide out first and opens the next page by a timer, so the two overlap for a moment.
 */
#include "offline/menu/zoneselectionpage.h"

#include "offline/menu/menupage.h"
#include "offline/menu/missionselectionpage.h"
#include "offline/menu/storepage.h"
#include "offline/menu/upgradepage.h"
#include "services/hub/ad_manager.h"

namespace offline::menu {

void Zoneselectionpage::OnCreate() {
  Obj = this;
  node().SetActive(false);
}

void Zoneselectionpage::Zoneselectionup() {
  if (const Ref<Menupage> menu = Menupage::Obj) {
    menu->ShowBackground(menu->Levelsbg);
  }
  SlideIn();
  if (Menupage::Obj) Menupage::Obj->PlaySelectionMusic();
  // Read at each opening, since the coins may have changed on another page meanwhile.
  if (Availablecash) Availablecash->text = std::to_string(Upgradepage::CheckCash());
  if (const Ref<services::AdManager> ads = services::AdManager::instance) {
    ads->RunActions(services::AdManager::PageType::LvlSelection,
                    Missionselectionpage::chosenMission, 0);
  }
}

void Zoneselectionpage::ZoneselectionDown() {
  Trigger("Setout");
  Closepopup();
}

void Zoneselectionpage::Closepopup() { CloseAfter(kCloseDelay, true); }

void Zoneselectionpage::Zoneclicked(int) { Menupage::Playbuttonsound(); }

void Zoneselectionpage::ShowUpgradepage() {
  ZoneselectionDown();
  OpenLater(Upgradepage::Obj, &Upgradepage::Upgradeup);
  Menupage::Playbuttonsound();
}

void Zoneselectionpage::ShowMenunow() {
  ZoneselectionDown();
  OpenLater(Menupage::Obj, &Menupage::Menupageup);
  Menupage::Playbuttonsound();
}

void Zoneselectionpage::Showmodenow() {
  ZoneselectionDown();
  OpenLater(Menupage::Obj, &Menupage::Menupageup, kBackToMenuDelay);
  Menupage::Playbuttonsound();
}

void Zoneselectionpage::ShowStorenow() {
  // Clears a mark that the gun shop may have left; otherwise the store's back button would open
  // the shop.
  Storepage::IsFromeUpgrade = false;
  ZoneselectionDown();
  OpenLater(Storepage::Obj, &Storepage::Storeup);
  Menupage::Playbuttonsound();
}

void Zoneselectionpage::ShoTeamselectionnow() {
  ZoneselectionDown();
  Menupage::Playbuttonsound();
}

}  // namespace offline::menu
