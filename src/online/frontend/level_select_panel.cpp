/*
 * Runs the map page, where a map is chosen or bought. On enabling, the panel fills one entry for
 * each toggle and turns the stored map's toggle on; a toggle change then sets the selected id and
 * decides which button shows. Buttons act on that id. A purchase is shown through the
 * "UnLockLevel" notification, which both the panel and the entries observe, so the locks and
 * buttons change there and not in the click handler.
 */
#include "online/frontend/level_select_panel.h"

#include "engine/platform/preferences.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/lock_state.h"
#include "online/framework/core/preference_keys.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/frontend/main_menu_manager.h"

namespace online {
void LevelItem::OnEnable() {
  NotificationCenter::GetInstance().RegisterObserver("UnLockLevel",
                                                     {this, &LevelItem::OnUnLockLevel});
}

void LevelItem::OnDisable() {
  NotificationCenter::GetInstance().RemoveObserver("UnLockLevel",
                                                   {this, &LevelItem::OnUnLockLevel});
}

void LevelItem::InitItem(int id, const LevelPreset& levelPreset, bool isLock) {
  LevelId = id;
  if (LevelShortcut) {
    LevelShortcut->sprite = levelPreset.Icon;
    // The picture's node is hidden when the map has no icon, and shown again if the entry is later
    // filled with a map that has one.
    LevelShortcut->node().SetActive(levelPreset.Icon != nullptr);
  }
  if (LevelName) LevelName->text = levelPreset.LevelName;
  if (Detail) Detail->text = levelPreset.Detail;
  if (PlayerCount) PlayerCount->text = PlayerCountText(levelPreset);
  if (CoinLabel) CoinLabel->text = std::to_string(levelPreset.price);
  ShowLock(isLock);
}

std::string LevelItem::PlayerCountText(const LevelPreset& levelPreset) {
  if (levelPreset.minCount == levelPreset.maxCount) return std::to_string(levelPreset.minCount);
  return std::to_string(levelPreset.minCount) + "-" + std::to_string(levelPreset.maxCount);
}

void LevelItem::ShowLock(bool shown) const {
  if (LockImg) LockImg->SetActive(shown);
  // The price belongs to the lock: an open map has nothing left to pay.
  if (CoinLabel) CoinLabel->node().SetActive(shown);
}

void LevelItem::OnUnLockLevel(NotifyEvent& event) {
  // Each enabled entry hears of every unlocked map, so the id decides whose lock goes.
  if (lock_state::UnlockedId(event, "LevelId") == LevelId) ShowLock(false);
}

void LevelSelectPanel::OnEnable() {
  UpdateCoinLabel();
  if (Corvo::levelManager) {
    const LevelManager& levels = *Corvo::levelManager;
    const int stored = engine::Preferences::GetInt(Common::ST_StartScene, 0);
    // A toggle's position in the list is its map's id. The loop ends with the shorter list, so
    // surplus toggles stay unfilled and surplus maps are not listed.
    for (int id = 0; id < toggles.Count() && id < levels.LevelPresets.Count(); ++id) {
      if (!toggles[id]) continue;
      if (const auto item = toggles[id]->node().Get<LevelItem>()) {
        item->InitItem(id, levels.LevelPresets[id], levels.IsLocked(id));
      }
      // Turned off first, so that the stored map's toggle really changes when it goes on, even if
      // it was on from an earlier visit.
      toggles[id]->SetOn(false);
      if (id == stored) toggles[id]->SetOn(true);
    }
  }
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RegisterObserver("UnLockLevel", {this, &LevelSelectPanel::OnNotification});
  hub.RegisterObserver("UpdateCoin", {this, &LevelSelectPanel::OnNotification});
}

void LevelSelectPanel::OnDisable() {
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RemoveObserver("UnLockLevel", {this, &LevelSelectPanel::OnNotification});
  hub.RemoveObserver("UpdateCoin", {this, &LevelSelectPanel::OnNotification});
}

void LevelSelectPanel::UpdateCoinLabel() {
  if (CoinLabel && Corvo::dataManager) {
    CoinLabel->text = std::to_string(Corvo::dataManager->playerInfo().Coins);
  }
}

void LevelSelectPanel::OnToggleValueChanged(engine::Ref<engine::Toggle> toggle) {
  // A change to off is followed by the change of the toggle that goes on.
  if (!toggle || !toggle->IsOn()) return;
  const int id = toggles.IndexOf(toggle);
  // A toggle that is not in the list has no map id, so the selection stays as it was.
  if (id < 0) return;
  selectLevelId = id;
  const bool locked = Corvo::levelManager && Corvo::levelManager->IsLocked(id);
  if (const LevelPreset* level = Corvo::levelManager ? Corvo::levelManager->GetLevel(id) : nullptr;
      level && UnlockLabel) {
    // Written for open maps too, where it does no harm because the unlock button is hidden.
    UnlockLabel->text = UnlockText(*level);
  }
  // These are node names, "Button(UnLock)" and "Button(Select)"; OnButtonClickedHandler is given
  // the bare words "UnLock" and "Select".
  ShowButtonByName(locked ? "Button(UnLock)" : "Button(Select)");
}

std::string LevelSelectPanel::UnlockText(const LevelPreset& levelPreset) {
  return "Unlock for " + std::to_string(levelPreset.price);
}

void LevelSelectPanel::ShowButtonByName(const std::string& btnName) {
  for (const engine::Ref<engine::Button>& button : buttons) {
    // Every other button in the list is hidden, so at most the buttons of that name remain.
    if (button) button->node().SetActive(button->node().Name() == btnName);
  }
}

void LevelSelectPanel::OnButtonClickedHandler(const std::string& btnName) {
  const auto backHome = [] {
    if (Corvo::gameManager) {
      // The location is set before "Home" opens, because HomePage::OnEnable reads it for its ad.
      Corvo::gameManager->Location = services::BannerLocation::SelectMapBack;
    }
    if (MainMenuManager::menu) MainMenuManager::menu->OpenPanelByName("Home");
  };
  if (btnName == "Close") return backHome();
  if (btnName == "Select") {
    // A locked map is not passed on to the menu; the page still goes home and the earlier choice
    // stands.
    const bool open = Corvo::levelManager && !Corvo::levelManager->IsLocked(selectLevelId);
    if (open && MainMenuManager::menu) MainMenuManager::menu->LevelSelected(selectLevelId);
    return backHome();
  }
  if (btnName != "UnLock" || !Corvo::dataManager || !Corvo::levelManager) return;
  const LevelPreset* level = Corvo::levelManager->GetLevel(selectLevelId);
  // A map that is already open stops here, so it is not charged for.
  if (!level || !Corvo::levelManager->IsLocked(selectLevelId)) return;
  // This is a copy; the new balance counts only once it is handed back to the data manager below.
  PlayerInfo profile = Corvo::dataManager->playerInfo();
  // Having exactly the price is enough: 1200 coins buy a map of 1200 and leave 0.
  if (profile.Coins < level->price) return ShowMessage("金币不足!");
  Corvo::levelManager->UnLockLevel(selectLevelId);
  profile.Coins -= level->price;
  Corvo::dataManager->playerInfo(profile);
}

void LevelSelectPanel::OnNotification(NotifyEvent& event) {
  if (event.Type() == "UpdateCoin") return UpdateCoinLabel();
  // An unlock of some map other than the selected one must not change the buttons, which stand for
  // the selection.
  if (lock_state::UnlockedId(event, "LevelId") != selectLevelId) return;
  ShowButtonByName("Button(Select)");
  ShowMessage("解锁成功!");
}

void LevelSelectPanel::ShowMessage(const std::string& text) {
  if (Corvo::Hud && Corvo::Hud->messageBox) Corvo::Hud->messageBox->Show(text, kMessageSeconds);
}

}  // namespace online
