#include "online/frontend/character_creator.h"

#include <algorithm>

#include "engine/platform/preferences.h"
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

void CharacterCreatorCanvas::LoadCharacters() {
  if (!Corvo::playerSave) return;
  Characters = Corvo::playerSave->LoadAllCharacters();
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
  Characters = Corvo::playerSave->LoadAllCharacters();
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

}  // namespace online
