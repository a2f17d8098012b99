/*
 * Runs the main menu and lends its background, music, click and fade to other pages through the
 * static Obj. OnCreate publishes Obj and prepares the shop's data; OnStart then connects the
 * rewards, chooses between menu and shop, and starts the music. Leaving for another full page
 * slides this one out and schedules the next page's opening.
 */
#include "offline/menu/menupage.h"

#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/widget.h"
#include "offline/menu/missionselectionpage.h"
#include "offline/menu/modeselectionpage.h"
#include "offline/menu/settingspage.h"
#include "offline/menu/upgradepage.h"
#include "services/hub/ad_manager.h"

namespace offline::menu {

using services::AdManager;

void Menupage::OnCreate() {
  Obj = this;
  Upgradepage::Initializedata();
  engine::Screen::neverSleep = true;
}

void Menupage::OnStart() {
  Upgradepage::ConnectRewards();
  if (Bgimage) Bgimage->sprite = Normlabg;
  if (Isstarted) {
    // Back from a mission: the shop comes up, ready for the next one.
    MenupageDown();
    OpenLater(Upgradepage::Obj, &Upgradepage::Upgradeup);
  } else {
    Isstarted = true;
  }
  // Both tracks are started here and afterwards only muted or unmuted, so changing pages swaps the
  // music without restarting either.
  for (const Ref<engine::AudioSource>& music : {AudiosourceMenu, Selectionaudiosource}) {
    if (music) music->Play();
  }
  if (Loadingset) Loadingset->SetActive(false);
  PlayMenuMusic();
  if (const Ref<AdManager> ads = AdManager::instance) {
    ads->RunActions(AdManager::PageType::Menu, 1, 0);
  }
}

void Menupage::Playbuttonsound() {
  if (Obj && Obj->Butttonsound) Obj->Butttonsound->Play();
}

void Menupage::Showfadeobj() {
  if (!Obj || !Obj->Fadeobj) return;
  const Ref<Node> fade = Obj->Fadeobj;
  fade->SetActive(true);
  const Ref<engine::CanvasGroup> veil = fade->GetOrAdd<engine::CanvasGroup>();
  // Without this the overlay could catch clicks meant for the page beneath while it clears.
  veil->blocksPointers = false;
  // A repeated call drops the running fade, whose completion would otherwise hide the node in the
  // middle of the new one.
  engine::StopTweens(fade);
  // The callbacks hold their own references to the veil and the node. Real time lets the fade
  // finish even while game time is paused.
  engine::TweenValue(fade, 1, 0, Obj->fadeSeconds, [veil](float alpha) { veil->alpha = alpha; },
                     {.ease = engine::Ease::kInQuad, .useRealTime = true, .onComplete = [fade] {
                        fade->SetActive(false);
                      }});
}

void Menupage::BganimStatus(bool status, Color colorvalue) {
  if (!Bganim) return;
  Bganim->SetEnabled(status);
  if (const Ref<engine::Image> image = Bganim->node().Get<engine::Image>()) {
    image->color = colorvalue;
  }
}

void Menupage::ShowBackground(const engine::SpritePtr& sprite) {
  if (!Bgimage) return;
  Bgimage->sprite = sprite;
  Bgimage->node().SetActive(true);
}

void Menupage::PlayMenuMusic() {
  if (AudiosourceMenu) AudiosourceMenu->mute = false;
  if (Selectionaudiosource) Selectionaudiosource->mute = true;
}

void Menupage::PlaySelectionMusic() {
  if (AudiosourceMenu) AudiosourceMenu->mute = true;
  if (Selectionaudiosource) Selectionaudiosource->mute = false;
}

// Puts back what another page may have changed while it was up: picture, movement, tint and music.
void Menupage::Menupageup() {
  SlideIn();
  ShowBackground(Normlabg);
  BganimStatus(true, Colorvalue);
  PlayMenuMusic();
}

void Menupage::MenupageDown() {
  Trigger("Setout");
  Closepopup();
}

void Menupage::Closepopup() { CloseAfter(kCloseDelay, true); }

void Menupage::ShowModeselectionpage() {
  MenupageDown();
  OpenLater(Modeselectionpage::Obj, &Modeselectionpage::Modeselectionup);
  Playbuttonsound();
}

void Menupage::ShowMissionsspage() {
  MenupageDown();
  OpenLater(Missionselectionpage::Obj, &Missionselectionpage::Missionselectionup);
  Playbuttonsound();
}

void Menupage::ShowUpgradenow(bool) {
  MenupageDown();
  OpenLater(Upgradepage::Obj, &Upgradepage::Upgradeup);
  Playbuttonsound();
}

// The menu is not slid out first, because the settings lie over it; with nothing to wait for, the
// delay is 0.
void Menupage::ShowSettingsnow() {
  OpenLater(Settingspage::Obj, &Settingspage::Settingsup, 0);
  Playbuttonsound();
}

void Menupage::ShowTeamselecionpage() {
  MenupageDown();
  Playbuttonsound();
}

void Menupage::Showachievements() {
  if (const Ref<AdManager> ads = AdManager::instance) ads->ShowAchievements();
}

void Menupage::Showleaderboard() {
  if (const Ref<AdManager> ads = AdManager::instance) ads->ShowLeaderBoards();
}

void Menupage::EnterChoose() { engine::LoadScene("ChooseScene"); }

}  // namespace offline::menu
