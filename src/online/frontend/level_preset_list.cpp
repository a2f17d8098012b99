/*
 * Fills a canvas with a column of map entries and lets the player pick one. The loader copies each
 * map and its index into a new entry; the entry draws itself in OnStart and reports a pick to the
 * main menu by index.
 */
#include "online/frontend/level_preset_list.h"

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "online/framework/core/corvo.h"
#include "online/frontend/main_menu_manager.h"

namespace online {

void GUILevelPresetSelector::OnStart() {
  if (Icon && Level.Icon) Icon->sprite = Level.Icon;
  if (Name) Name->text = Level.LevelName;
  if (Detail) Detail->text = Level.Detail;
}

void GUILevelPresetSelector::Select() {
  const engine::Ref<MainMenuManager> menu = MainMenuManager::menu;
  // An entry that the loader has not filled has no valid index, so pressing it does nothing.
  if (!menu || !HasLevel) return;
  // Choosing a locked map here would host it without paying for it.
  if (Corvo::levelManager && Corvo::levelManager->IsLocked(Index)) return;
  menu->LevelSelected(Index);
  menu->OpenPreviousPanel();
}

void GUILevelPresetsLoader::DrawGameLobby() {
  if (!Canvas || !LevelPrefab || !Corvo::levelManager) return;
  for (const engine::Ref<engine::Node>& child : Canvas->Children()) child->Destroy();
  const engine::Ref<engine::Widget> entry = LevelPrefab->Get<engine::Widget>();
  const float height = entry ? entry->SizeDelta().y : 0;
  const engine::List<LevelPreset>& presets = Corvo::levelManager->LevelPresets;
  for (int i = 0; i < presets.Count(); ++i) {
    const engine::Ref<engine::Node> made = engine::Instantiate(LevelPrefab, Canvas);
    if (const engine::Ref<GUILevelPresetSelector> selector = made->Get<GUILevelPresetSelector>()) {
      // OnStart draws from `Level`, so the map must be in place before the entry starts.
      selector->Level = presets[i];
      selector->HasLevel = true;
      selector->Index = i;
    }
    made->SetLocalScale(LevelPrefab->LocalScale());
    if (const engine::Ref<engine::Widget> placed = made->Get<engine::Widget>()) {
      // Entries go downwards, hence the minus: with a height of 100, y is 0, -105 and -210.
      placed->SetAnchoredPosition({kGap, -static_cast<float>(i) * (height + kGap)});
    }
  }
  if (const engine::Ref<engine::Widget> area = Canvas->Get<engine::Widget>()) {
    // The height covers each entry and its gap, so three entries of 100 give 315; the width stays
    // as it was.
    area->SetSizeDelta(
        {area->SizeDelta().x, (height + kGap) * static_cast<float>(presets.Count())});
  }
}

}  // namespace online
