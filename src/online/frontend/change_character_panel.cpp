/*
 * Runs the character page around selectCharacter, the preset being looked at. Enabling the page
 * fills the toggles, copies the creator's saved list and opens the select view, or the create view
 * followed at once by a creation when the list is empty. A toggle that comes on then decides
 * between the unlock, select and create buttons. Presses pass creation and selection on to the
 * creator, while an unlock is paid from the player's coins. An UnLockCharacter notification for
 * the shown preset turns the page to creation.
 */
#include "online/frontend/change_character_panel.h"

#include <random>

#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/lock_state.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/log/debuger.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/character_creator.h"
#include "online/frontend/role_stage.h"

namespace online {
namespace {

constexpr int kLowestNameNumber = 100;
constexpr int kHighestNameNumber = 9999;

}  // namespace

void CharacterItem::OnEnable() {
  NotificationCenter::GetInstance().RegisterObserver("UnLockCharacter",
                                                     {this, &CharacterItem::OnUnLockCharacter});
}

void CharacterItem::OnDisable() {
  // Names the same event and method as OnEnable, so that a disabled item no longer hears unlocks.
  NotificationCenter::GetInstance().RemoveObserver("UnLockCharacter",
                                                   {this, &CharacterItem::OnUnLockCharacter});
}

void CharacterItem::InitItem(int id, engine::SpritePtr picture, bool isLock) {
  CharacterId = id;
  if (CharacterIcon) CharacterIcon->sprite = std::move(picture);
  if (LockImg) LockImg->SetActive(isLock);
}

void CharacterItem::UnLockItem() {
  if (LockImg) LockImg->SetActive(false);
}

void CharacterItem::OnUnLockCharacter(NotifyEvent& event) {
  // Each enabled item hears of every unlock; the id decides whose lock mark goes.
  if (lock_state::UnlockedId(event, "CharacterId") == CharacterId) UnLockItem();
}

void ChangeCharacterPanel::OnEnable() {
  InitCharacterItems();
  UpdateCoin();
  // A copy taken on enabling, used to choose the view and clear lock marks. Later lookups go to
  // the creator's own list through FindByPreset.
  Characters = creator ? creator->Characters : engine::List<CharacterSaveData>();
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RegisterObserver("UnLockCharacter", {this, &ChangeCharacterPanel::OnNotification});
  hub.RegisterObserver("UpdateCoin", {this, &ChangeCharacterPanel::OnNotification});
  if (!Characters.empty()) return ShowChangeCharacter();
  // The view has to be set up first: it selects preset 0 and fills the name field, and the
  // "Create" handler reads both. Without a creator the list is empty as well, and the handler then
  // makes nothing.
  ShowCreateCharacter();
  OnButtonClickedHandler("Create");
}

void ChangeCharacterPanel::OnDisable() {
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RemoveObserver("UnLockCharacter", {this, &ChangeCharacterPanel::OnNotification});
  hub.RemoveObserver("UpdateCoin", {this, &ChangeCharacterPanel::OnNotification});
}

void ChangeCharacterPanel::InitCharacterItems() {
  if (!Corvo::characterManager) return;
  const CharacterManager& characters = *Corvo::characterManager;
  // Stops at the shorter list, and the toggle's index becomes its preset id. With 4 toggles and 6
  // presets, presets 4 and 5 get no toggle.
  for (int i = 0; i < CharacterItems.Count() && i < characters.CharacterPresets.Count(); ++i) {
    if (!CharacterItems[i]) continue;
    if (const auto item = CharacterItems[i]->node().Get<CharacterItem>()) {
      item->InitItem(i, characters.CharacterPresets[i].Avatar, characters.IsLocked(i));
    }
  }
}

void ChangeCharacterPanel::UpdateCoin() {
  if (CoinLabel && Corvo::dataManager) {
    CoinLabel->text = std::to_string(Corvo::dataManager->playerInfo().Coins);
  }
}

void ChangeCharacterPanel::ShowCreateCharacter() {
  Debuger::Log("ShowCreateCharacter");
  if (TitleLabel) TitleLabel->text = "创建角色";
  if (!CharacterItems.empty() && CharacterItems[0]) {
    selectCharacter = 0;
    CharacterItems[0]->SetOn(true);
    // Hides the mark only. Whether preset 0 may be used is still for IsLocked to say in the
    // "Create" handler.
    if (const auto item = CharacterItems[0]->node().Get<CharacterItem>()) item->UnLockItem();
  }
  ShowPreset(0);
  ShowPriceGroup(false);
  ShowName(RandomName());
  LetNameBeChosen(true);
  ShowButton("Button(Create)");
}

void ChangeCharacterPanel::ShowChangeCharacter() {
  Debuger::Log("ShowChangeCharacter");
  if (TitleLabel) TitleLabel->text = "选择角色";
  for (const CharacterSaveData& saved : Characters) {
    // A saved preset index that has no toggle is passed over rather than used as an index.
    if (!CharacterItems.HasIndex(saved.CharacterIndex) || !CharacterItems[saved.CharacterIndex]) {
      continue;
    }
    const auto item = CharacterItems[saved.CharacterIndex]->node().Get<CharacterItem>();
    if (item) item->UnLockItem();
  }
  // The toggle of the selected character's preset, which is not its place in the list.
  const CharacterSaveData selected =
      Corvo::characterManager ? Corvo::characterManager->SelectedCharacter : CharacterSaveData();
  selectCharacter = selected.CharacterIndex;
  if (CharacterItems.HasIndex(selectCharacter) && CharacterItems[selectCharacter]) {
    CharacterItems[selectCharacter]->SetOn(true);
  }
  ShowPreset(selectCharacter);
  ShowPriceGroup(false);
  ShowName(selected.PlayerName);
  LetNameBeChosen(false);
  ShowButton("Button(Select)");
}

void ChangeCharacterPanel::OnToggleValueChanged(engine::Ref<engine::Toggle> toggle) {
  // A toggle going off is ignored, so when the choice moves only the one that comes on changes the
  // page.
  if (!toggle || !toggle->IsOn() || !Corvo::characterManager) return;
  const auto item = toggle->node().Get<CharacterItem>();
  if (!item) return;
  selectCharacter = item->CharacterId;
  ShowPreset(selectCharacter);
  const CharacterManager& characters = *Corvo::characterManager;
  if (characters.IsLocked(selectCharacter)) {
    // A locked preset has a price instead of a name. The early return keeps the name row hidden,
    // since ShowName further down would bring it back.
    ShowNameGroup(false);
    ShowPriceGroup(true);
    if (PriceLabel && characters.CharacterPresets.HasIndex(selectCharacter)) {
      PriceLabel->text = std::to_string(characters.CharacterPresets[selectCharacter].Price);
    }
    return ShowButton("Button(UnLock)");
  }
  // Saved characters are matched to their toggles by preset, whatever their place in the list.
  const CharacterSaveData* saved = creator ? creator->FindByPreset(selectCharacter) : nullptr;
  if (saved) {
    ShowButton("Button(Select)");
    ShowName(saved->PlayerName);
  } else {
    ShowButton("Button(Create)");
    ShowName(RandomName());
  }
  // A saved character's name is only displayed; a name can be typed or drawn just for a preset
  // that has no character yet.
  LetNameBeChosen(!saved);
  ShowPriceGroup(false);
}

// Takes bare names such as "Create", unlike ShowButton, which compares whole node names such as
// "Button(Create)".
void ChangeCharacterPanel::OnButtonClickedHandler(const std::string& btnName) {
  if (btnName == "ShaiZi") return ShowName(RandomName());
  if (btnName == "Create" || btnName == "Select") {
    if (Corvo::gameManager) {
      Corvo::gameManager->Location = services::BannerLocation::SelectCharacterBack;
    }
  }
  if (btnName == "Create") {
    if (!Corvo::characterManager || !creator || !NameInputField) return;
    if (Corvo::characterManager->IsLocked(selectCharacter)) return;
    const std::string name = NameInputField->Value();
    if (!PlayerSave::IsUsableName(name)) return ShowMessage("A name may not hold ^ , or |");
    // The preset goes first because CreateCharacter receives only the name and relies on the
    // choice made here.
    creator->SelectCreateCharacter(selectCharacter);
    creator->CreateCharacter(name);
    return;
  }
  if (btnName == "Select") {
    Debuger::Log("select ");
    const CharacterSaveData* saved = creator ? creator->FindByPreset(selectCharacter) : nullptr;
    // FindByPreset points into the creator's list, so a copy is passed that does not depend on
    // that list staying unchanged.
    if (saved) creator->SelectCharacter(CharacterSaveData(*saved));
    return;
  }
  if (btnName != "UnLock" || !Corvo::dataManager || !Corvo::characterManager) return;
  CharacterManager& characters = *Corvo::characterManager;
  // A preset that is no longer locked is not charged for again.
  if (!characters.CharacterPresets.HasIndex(selectCharacter) ||
      !characters.IsLocked(selectCharacter)) {
    return;
  }
  PlayerInfo profile = Corvo::dataManager->playerInfo();
  // With 500 coins and a price of 300, 200 are left. With 200 coins the result is -100, and
  // neither coins nor lock change. A result of exactly 0 is enough.
  const int left = profile.Coins - characters.CharacterPresets[selectCharacter].Price;
  if (left < 0) return ShowMessage("金币不足!");
  profile.Coins = left;
  // The profile is a local copy, so the lower coin count takes hold only by being handed back.
  Corvo::dataManager->playerInfo(profile);
  characters.UnLockCharacter(selectCharacter);
}

void ChangeCharacterPanel::OnNotification(NotifyEvent& event) {
  if (event.Type() == "UpdateCoin") return UpdateCoin();
  // The unlock of a preset other than the one shown leaves the page alone; that preset's item
  // clears its own mark.
  if (lock_state::UnlockedId(event, "CharacterId") != selectCharacter) return;
  ShowPriceGroup(false);
  ShowName(RandomName());
  ShowButton("Button(Create)");
  LetNameBeChosen(true);
  ShowMessage("角色解锁成功!");
}

// Turns on the button whose node has this name and turns off the others, so a name that matches
// none hides them all.
void ChangeCharacterPanel::ShowButton(const std::string& btnName) {
  for (const engine::Ref<engine::Button>& button : Buttons) {
    if (button) button->node().SetActive(button->node().Name() == btnName);
  }
}

std::string ChangeCharacterPanel::RandomName() {
  // Not from the game's seeded generator, which would give every fresh profile the same name.
  static std::mt19937 draws{std::random_device()()};
  // Both ends are included, so "Player_100" and "Player_9999" can come up. Nothing checks whether
  // a saved character already has the name.
  std::uniform_int_distribution<int> number(kLowestNameNumber, kHighestNameNumber);
  return "Player_" + std::to_string(number(draws));
}

void ChangeCharacterPanel::ShowPreset(int preset) {
  if (stage) stage->Show(preset);
  // The labels keep their former text when the index has no preset, though the stage has already
  // been asked to show it.
  if (!Corvo::characterManager || !Corvo::characterManager->CharacterPresets.HasIndex(preset)) {
    return;
  }
  const CharacterPreset& shown = Corvo::characterManager->CharacterPresets[preset];
  if (TypeLabel) TypeLabel->text = shown.Name;
  if (infoLabel) infoLabel->text = shown.Description;
}

void ChangeCharacterPanel::ShowPriceGroup(bool shown) const {
  if (PriceLabel && PriceLabel->node().Parent()) PriceLabel->node().Parent()->SetActive(shown);
}

void ChangeCharacterPanel::LetNameBeChosen(bool chosen) const {
  if (ShaiZi) ShaiZi->interactable = chosen;
  if (NameInputField) NameInputField->interactable = chosen;
}

void ChangeCharacterPanel::ShowName(const std::string& name) const {
  if (!NameInputField) return;
  // The row may still be hidden from a locked preset looked at before, so it is switched on along
  // with the new name.
  ShowNameGroup(true);
  NameInputField->SetValue(name);
}

void ChangeCharacterPanel::ShowNameGroup(bool shown) const {
  if (!NameInputField) return;
  // The field's row, with the dice, unless it stands on the page by itself.
  const engine::Ref<engine::Node> parent = NameInputField->node().Parent();
  // When the field's parent is the page's own node, only the field is switched; switching the
  // parent would turn off the whole page.
  const bool inRow = parent && parent != engine::Ref<engine::Node>(&node());
  (inRow ? *parent : NameInputField->node()).SetActive(shown);
}

void ChangeCharacterPanel::ShowMessage(const std::string& text) {
  if (Corvo::Hud && Corvo::Hud->messageBox) Corvo::Hud->messageBox->Show(text, kMessageSeconds);
}

}  // namespace online
