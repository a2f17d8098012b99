/*
 * Slides the mode page in and out, and leads both mode choices to the shop. OnCreate publishes Obj
 * before hiding the node, so other pages can still reach and open it. Each exit starts the closing
 * slide, then schedules the next page.
 */
#include "offline/menu/modeselectionpage.h"

#include "offline/menu/menupage.h"
#include "offline/menu/upgradepage.h"

namespace offline::menu {
namespace {

void WriteCoins(const Ref<engine::Text>& text) {
  if (text) text->text = std::to_string(Upgradepage::CheckCash());
}

}  // namespace

void Modeselectionpage::OnCreate() {
  Obj = this;
  node().SetActive(false);
}

void Modeselectionpage::Modeselectionup() {
  SlideIn();
  if (Menupage::Obj) Menupage::Obj->ShowBackground(Menupage::Obj->Teamselecitonbg);
  // The balance is read at each opening and does not follow later changes while the page stays up.
  WriteCoins(Storetext);
}

void Modeselectionpage::ModeselectionDown() {
  Trigger("Setout");
  Closepopup();
}

void Modeselectionpage::Closepopup() { CloseAfter(kCloseDelay, false); }

void Modeselectionpage::ShowUpgrade() {
  ModeselectionDown();
  OpenLater(Upgradepage::Obj, &Upgradepage::Upgradeup);
  Menupage::Playbuttonsound();
}

void Modeselectionpage::Singmodesleected() { ShowUpgrade(); }

void Modeselectionpage::ShowTeammode() { ShowUpgrade(); }

void Modeselectionpage::ShowMenunow() {
  ModeselectionDown();
  OpenLater(Menupage::Obj, &Menupage::Menupageup);
  Menupage::Playbuttonsound();
}

}  // namespace offline::menu
