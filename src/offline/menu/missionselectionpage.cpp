#include "offline/menu/missionselectionpage.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/scene_loader.h"
#include "offline/menu/loadinganim.h"
#include "offline/menu/menupage.h"
#include "offline/menu/upgradepage.h"
#include "services/ads/ad_show.h"

namespace offline::menu {

int Missionselectionpage::UnlockedMissions() {
  // The first mission is open from the first run on; a stored count below it would lock the player
  // out of every mission for good.
  return std::max(engine::Preferences::GetInt(Upgradepage::Totalmissionsunlocked), 1);
}

void Missionselectionpage::OnCreate() {
  Obj = this;
  node().SetActive(false);
}

void Missionselectionpage::Missionselectionup() {
  if (const Ref<Menupage> menu = Menupage::Obj) {
    menu->ShowBackground(menu->Levelsbg);
    menu->BganimStatus(false, Colorvalue);
  }
  SlideIn();
  // The mission's programs compile beside the list, where they would hold up its first frames.
  engine::WarmUpSceneInBackground(kMissionScene);
  CheckAllLevels();
  if (Menupage::Obj) Menupage::Obj->PlaySelectionMusic();
  const int unlocked = UnlockedMissions();
  if (_scrollrectref && unlocked >= kFirstScrolledCount) {
    const float share = std::clamp(static_cast<float>(unlocked) / missionsInList, 0.0f, 1.0f);
    _scrollrectref->SetPosition({share, _scrollrectref->Position().y});
  }
  if (Availablecash) Availablecash->text = std::to_string(Upgradepage::CheckCash());
}

void Missionselectionpage::MissionselectionDown() {
  Trigger("Setout");
  Closepopup();
}

void Missionselectionpage::Closepopup() { CloseAfter(kCloseDelay, true); }

void Missionselectionpage::CheckAllLevels() {
  const int unlocked = UnlockedMissions();
  const int count = static_cast<int>(std::min(Totallocks.size(), Totalunlocks.size()));
  for (int i = 0; i < count; ++i) {
    const bool playable = i < unlocked;
    if (Totallocks[i]) Totallocks[i]->SetActive(!playable);
    if (Totalunlocks[i]) Totalunlocks[i]->SetActive(playable);
  }
}

void Missionselectionpage::Challengeclicked(int Number) {
  if (Number <= UnlockedMissions()) {
    chosenMission = Number;
    GotoIngame();
  }
  Menupage::Playbuttonsound();
}

void Missionselectionpage::GotoIngame() {
  services::AdShow::AdLevelChoose();
  Loadinganim::Levelname = kMissionScene;
  const Ref<Node> loading = Menupage::Obj ? Menupage::Obj->Loadingset : Ref<Node>();
  if (loading) loading->SetActive(true);
  // The loading screen's bar runs the load when it has one, so that only one load is made.
  const Ref<Loadinganim> bar = loading ? loading->GetInChildren<Loadinganim>() : nullptr;
  if (!bar || !bar->IsLoading()) engine::LoadSceneInSlices(kMissionScene);
}

void Missionselectionpage::ShowUpgradepage() {
  MissionselectionDown();
  OpenLater(Upgradepage::Obj, &Upgradepage::Upgradeup);
  Menupage::Playbuttonsound();
}

void Missionselectionpage::ShowMenunow() {
  MissionselectionDown();
  OpenLater(Menupage::Obj, &Menupage::Menupageup);
  Menupage::Playbuttonsound();
}

void Missionselectionpage::Showmodenow() { ShowMenunow(); }

void Missionselectionpage::ShoTeamselectionnow() {
  MissionselectionDown();
  Menupage::Playbuttonsound();
}

}  // namespace offline::menu
