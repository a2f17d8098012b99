/*
 * Keeps the list of saved characters, its badges and the played character in step. LoadCharacters
 * is the centre: it reads the save, redraws the badges and sets up the character at
 * indexCharacter, and creating, removing or changing a character leads back to it. At start and
 * after a creation Setup runs first, since it reads the remembered place that the load then uses.
 * Badges call back into the canvas, by key to play and by position to delete.
 */
#include "online/frontend/character_creator.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/main_menu_manager.h"

namespace online {
namespace {

constexpr std::string_view kSelectedPosition = "INDEX_CRE_CHAR";
constexpr float kBetweenBadges = 5;

}  // namespace

void CharacterBadge::PlayThisCharacter() {
  // A badge whose character has no name does nothing when pressed.
  if (CharacterData.PlayerName.empty() || !CharacterCreatorS) return;
  CharacterCreatorS->SelectCharacter(CharacterData);
}

void CharacterBadge::Delete() {
  if (!CharacterCreatorS) return;
  CharacterCreatorS->RemoveCharacter(Index);
  // The character page again, to show what is left; without any character, the home page asks
  // for one.
  const bool none = CharacterCreatorS->Characters.empty();
  if (MainMenuManager::menu)
    MainMenuManager::menu->OpenPanelByName(none ? "Home" : "ChangeCharacter");
}

void CharacterCreatorCanvas::OnStart() {
  Setup();
  LoadCharacters();
}

void CharacterCreatorCanvas::Setup() {
  ClearCanvas();
  indexCharacter = engine::Preferences::GetInt(kSelectedPosition, 0);
}

void CharacterCreatorCanvas::LoadCharacters() {
  if (!Corvo::playerSave) return;
  Characters = Corvo::playerSave->LoadAllCharacters();
  DrawCharactersToCanvas();
  if (Characters.empty()) return;
  // The remembered place can lie past the end of a shorter list: 4 with three characters becomes
  // 2. The empty list has to return earlier, as its upper bound would be -1, below the lower one.
  indexCharacter = std::clamp(indexCharacter, 0, Characters.Count() - 1);
  characterLoaded = Characters[indexCharacter];
  if (Corvo::characterManager) Corvo::characterManager->SetupCharacter(characterLoaded);
}

bool CharacterCreatorCanvas::CreateCharacter(const std::string& textName) {
  if (!Corvo::characterManager || !Corvo::characterManager->CreateCharacter(textName)) return false;
  // No new place is stored here, so Setup reads the former one back before the list is loaded
  // again.
  Setup();
  LoadCharacters();
  if (MainMenuManager::menu) MainMenuManager::menu->OpenPanelByNameNoPreviousSave("Home");
  return true;
}

void CharacterCreatorCanvas::SelectCharacter(const CharacterSaveData& character) {
  const auto found =
      std::ranges::find(Characters, character.CharacterKey, &CharacterSaveData::CharacterKey);
  if (found == Characters.end()) return;
  SelectCharacter(static_cast<int>(found - Characters.begin()));
  if (MainMenuManager::menu) MainMenuManager::menu->OpenPanelByName("Home");
}

void CharacterCreatorCanvas::SelectCharacter(int position) {
  if (!Characters.HasIndex(position) || !Corvo::characterManager) return;
  indexCharacter = position;
  characterLoaded = Characters[position];
  // The place in the list, which is what the next start reads back.
  engine::Preferences::SetInt(kSelectedPosition, position);
  Corvo::characterManager->SetupCharacter(characterLoaded);
}

void CharacterCreatorCanvas::SelectCreateCharacter(int index) {
  if (Corvo::characterManager) Corvo::characterManager->SelectCreateCharacter(index);
}

void CharacterCreatorCanvas::ChangeCharacter(int index) {
  if (!Corvo::playerSave) return;
  // A locked preset is bought on the character page first: taking it here would be free.
  const engine::Ref<CharacterManager> presets = Corvo::characterManager;
  if (!presets || !presets->CharacterPresets.HasIndex(index) || presets->IsLocked(index)) return;
  ClearCanvas();
  // Only the preset changes; the loaded character keeps its key and name, and the reload sets it
  // up afresh from the save.
  characterLoaded.CharacterIndex = index;
  if (Corvo::playerSave->UpdateCharacter(characterLoaded)) LoadCharacters();
}

void CharacterCreatorCanvas::SetCharacter() {
  if (Corvo::characterManager) Corvo::characterManager->SetCharacter();
}

void CharacterCreatorCanvas::RemoveCharacter(int index) {
  if (!Characters.HasIndex(index) || !Corvo::characterManager) return;
  // The key is kept because positions shift. With place 2 selected and place 0 removed, the same
  // character is found again at place 1.
  const std::string selectedKey = characterLoaded.CharacterKey;
  Corvo::characterManager->RemoveCharacter(Characters[index]);
  Characters = Corvo::playerSave ? Corvo::playerSave->LoadAllCharacters() : Characters;
  const auto kept = std::ranges::find(Characters, selectedKey, &CharacterSaveData::CharacterKey);
  if (kept != Characters.end()) {
    indexCharacter = static_cast<int>(kept - Characters.begin());
    engine::Preferences::SetInt(kSelectedPosition, indexCharacter);
  }
  // If the selected character was itself removed, indexCharacter is unchanged and gets clamped
  // here: place 2 of three becomes place 1 of two.
  LoadCharacters();
}

const CharacterSaveData* CharacterCreatorCanvas::FindByPreset(int preset) const {
  const auto found = std::ranges::find(Characters, preset, &CharacterSaveData::CharacterIndex);
  // Points into Characters, so it must not be kept across a load, which replaces the list.
  return found == Characters.end() ? nullptr : &*found;
}

void CharacterCreatorCanvas::ClearCanvas() {
  if (!Canvas) return;
  for (const engine::Ref<engine::Node>& badge : Canvas->node().Children()) badge->Destroy();
}

void CharacterCreatorCanvas::DrawCharactersToCanvas() {
  // Old rows go first, or each reload would add a second set on top.
  ClearCanvas();
  if (!Canvas || !CharacterBadgePrefab) return;
  const float height = CharacterBadgePrefab->Get<engine::Widget>()->SizeDelta().y;
  const auto& presets = Corvo::characterManager ? Corvo::characterManager->CharacterPresets
                                                : engine::List<CharacterPreset>();
  for (int i = 0; i < Characters.Count(); ++i) {
    const engine::Ref<engine::Node> row = engine::Instantiate(CharacterBadgePrefab, Canvas->node());
    row->SetActive(true);
    const auto widget = row->Get<engine::Widget>();
    // Anchored to both top corners with a width delta of 0, a row spans the whole canvas. At a
    // height of 40, rows sit at 0, -45 and -90.
    widget->SetAnchors({0, 1}, {1, 1});
    widget->SetPivot({0.5f, 1});
    widget->SetSizeDelta({0, height});
    widget->SetAnchoredPosition({0, -i * (height + kBetweenBadges)});
    const auto badge = row->Get<CharacterBadge>();
    badge->Index = i;
    badge->CharacterData = Characters[i];
    badge->CharacterCreatorS = this;
    if (badge->GUIName) badge->GUIName->text = Characters[i].PlayerName;
    // A character whose preset does not exist still gets its row and name, without type or
    // picture.
    if (!presets.HasIndex(Characters[i].CharacterIndex)) continue;
    const CharacterPreset& preset = presets[Characters[i].CharacterIndex];
    if (badge->GUIType) badge->GUIType->text = preset.Name;
    if (badge->GUIImage) badge->GUIImage->sprite = preset.Avatar;
  }
  // The canvas grows with its rows: three of height 40 give 135, which counts a gap below the last
  // one too.
  Canvas->SetSizeDelta({Canvas->SizeDelta().x, Characters.Count() * (height + kBetweenBadges)});
}

}  // namespace online
