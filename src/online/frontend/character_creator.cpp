#include "online/frontend/character_creator.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/character_manager.h"
#include "online/frontend/main_menu_manager.h"

namespace online {
namespace {

constexpr std::string_view kSelectedPosition = "INDEX_CRE_CHAR";

}  // namespace

void CharacterCreatorCanvas::OnStart() {
  indexCharacter = engine::Preferences::GetInt(kSelectedPosition, 0);
  LoadCharacters();
}

void CharacterBadge::PlayThisCharacter() {
  if (CharacterData.PlayerName.empty() || !CharacterCreatorS) return;
  CharacterCreatorS->SelectCharacter(Index);
  if (MainMenuManager::menu) MainMenuManager::menu->OpenPanelByNameNoPreviousSave("Home");
}

void CharacterCreatorCanvas::LoadCharacters() {
  if (!Corvo::playerSave) return;
  Characters = Corvo::playerSave->LoadAllCharacters();
  DrawCharactersToCanvas();
  if (Characters.empty()) return;
  indexCharacter = std::clamp(indexCharacter, 0, Characters.Count() - 1);
  if (Corvo::characterManager) Corvo::characterManager->SetupCharacter(Characters[indexCharacter]);
}

void CharacterCreatorCanvas::CreateCharacter() {
  if (!Corvo::playerSave || !Corvo::characterManager || !NameInputField) return;
  const std::string name = NameInputField->Value();
  if (!PlayerSave::IsUsableName(name)) {
    if (infoLabel) infoLabel->text = "A name may not be empty or hold ^ , |";
    return;
  }
  const CreateResult made = Corvo::playerSave->CreateCharacter(
      {.PlayerName = name, .CharacterKey = "", .CharacterIndex = selectCharacter});
  if (!made.IsSuccess) return;
  if (infoLabel) infoLabel->text.clear();
  NameInputField->SetValue("");
  Characters = Corvo::playerSave->LoadAllCharacters();
  DrawCharactersToCanvas();
  const auto position =
      std::ranges::find(Characters, made.CharacterKey, &CharacterSaveData::CharacterKey);
  SelectCharacter(static_cast<int>(position - Characters.begin()));
  if (MainMenuManager::menu) MainMenuManager::menu->OpenPanelByNameNoPreviousSave("Home");
}

void CharacterCreatorCanvas::SelectCharacter(int position) {
  if (!Characters.HasIndex(position) || !Corvo::characterManager) return;
  indexCharacter = position;
  // The list position, so that the next start selects the same character.
  engine::Preferences::SetInt(kSelectedPosition, position);
  Corvo::characterManager->SetupCharacter(Characters[position]);
}

void CharacterCreatorCanvas::DrawCharactersToCanvas() {
  if (!Canvas || !CharacterBadgePrefab) return;
  for (const engine::Ref<engine::Node>& badge : Canvas->node().Children()) badge->Destroy();
  constexpr float kBetween = 5;
  const float height = CharacterBadgePrefab->Get<engine::Widget>()->SizeDelta().y;
  const auto& presets = Corvo::characterManager ? Corvo::characterManager->CharacterPresets
                                                : engine::List<CharacterPreset>();
  for (int i = 0; i < Characters.Count(); ++i) {
    const engine::Ref<engine::Node> row = engine::Instantiate(CharacterBadgePrefab, Canvas->node());
    row->SetActive(true);
    const auto widget = row->Get<engine::Widget>();
    widget->SetAnchors({0, 1}, {1, 1});
    widget->SetPivot({0.5f, 1});
    widget->SetSizeDelta({0, height});
    widget->SetAnchoredPosition({0, -i * (height + kBetween)});
    const auto badge = row->Get<CharacterBadge>();
    badge->Index = i;
    badge->CharacterData = Characters[i];
    badge->CharacterCreatorS = this;
    if (badge->GUIName) badge->GUIName->text = Characters[i].PlayerName;
    if (badge->GUIType && presets.HasIndex(Characters[i].CharacterIndex)) {
      badge->GUIType->text = presets[Characters[i].CharacterIndex].Name;
    }
  }
  Canvas->SetSizeDelta({Canvas->SizeDelta().x, Characters.Count() * (height + kBetween)});
}

}  // namespace online
