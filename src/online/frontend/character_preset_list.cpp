/*
 * Builds a row of character cards and handles what a click or a hover on one does. The loader
 * makes one card for each preset, hands it its index, texts, mode and lock, and sizes the canvas
 * to fit the row. From then on a card acts alone: a click goes to the menu and the character
 * manager by index, and a hover writes into the text that the loader shares among its cards.
 */
#include "online/frontend/character_preset_list.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/frontend/character_creator.h"
#include "online/frontend/main_menu_manager.h"

namespace online {

void GUICharacterPreset::isLock(bool locked) {
  isLock_ = locked;
  if (LockImg) LockImg->node().SetActive(locked);
}

void GUICharacterPreset::Select() {
  const engine::Ref<MainMenuManager> menu = MainMenuManager::menu;
  const engine::Ref<CharacterManager> presets = Corvo::characterManager;
  // A missing character manager counts as locked. That is also why `presets` can be used without a
  // check at the end of this method.
  const bool locked = !presets || presets->IsLocked(Index);
  if (locked) {
    if (menu) menu->OpenPanelByName("CharacterShow");
    return;
  }
  if (changeCharacter) {
    if (menu && menu->characterCreator) menu->characterCreator->ChangeCharacter(Index);
    if (menu) menu->OpenPanelByName("Home");
    return;
  }
  if (menu) menu->OpenPanelByName("NewCharacter");
  presets->SelectCreateCharacter(Index);
}

void GUICharacterPreset::Hover() {
  if (loader && loader->Description) loader->Description->text = Description;
}

void GUICharacterPresetLoader::OnStart() {
  const engine::Ref<CharacterManager> presets = Corvo::characterManager;
  // Checked before anything is destroyed, so a loader that lacks one of these leaves the canvas as
  // it was.
  if (!Canvas || !CharacterPresetPrefab || !View || !presets) return;
  for (const engine::Ref<engine::Node>& child : Canvas->Children()) child->Destroy();
  const engine::Ref<engine::Widget> entry = CharacterPresetPrefab->Get<engine::Widget>();
  const float width = entry ? entry->SizeDelta().x : 0;
  const int count = presets->CharacterPresets.Count();
  // Each card takes its width plus one gap, the last one too. With a width of 100, three cards
  // make a row of 315.
  const float row = (width + kGap) * static_cast<float>(count);
  // In a view 415 wide that row gets an offset of 50 on either side. A row wider than the view
  // gets 0 rather than a negative offset, so it starts at the left edge.
  const float offset = std::max(0.0f, (View->Size().x - row) / 2);
  for (int i = 0; i < count; ++i) {
    const CharacterPreset& preset = presets->CharacterPresets[i];
    const engine::Ref<engine::Node> made = engine::Instantiate(CharacterPresetPrefab, Canvas);
    if (const engine::Ref<engine::Widget> placed = made->Get<engine::Widget>()) {
      // Half the width is added to reach the card's middle: with the numbers above, x is 100, 205
      // and 310.
      placed->SetAnchoredPosition(
          {offset + static_cast<float>(i) * (width + kGap) + width / 2, kGap});
    }
    const engine::Ref<GUICharacterPreset> shown = made->Get<GUICharacterPreset>();
    if (!shown) continue;
    if (shown->GUIImage) shown->GUIImage->sprite = preset.Avatar;
    if (shown->Name) shown->Name->text = preset.Name;
    shown->Description = preset.Description;
    shown->Index = i;
    shown->changeCharacter = ChangeCharacter;
    shown->loader = this;
    // Called for open presets as well, because it also hides the lock picture.
    shown->isLock(presets->IsLocked(i));
  }
  if (const engine::Ref<engine::Widget> area = Canvas->Get<engine::Widget>()) {
    // Here 2 × 50 + 315 = 415, the width of the view; five cards would give 525 with no offset.
    area->SetSizeDelta({2 * offset + row, area->SizeDelta().y});
  }
}

}  // namespace online
