#include "content/art/theme/theme.h"
#include "content/online/frontend/online_scenes.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/player/match_hud.h"
#include "content/online/player/player_controls.h"
#include "engine/scene/scene.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/network/game_network.h"
#include "online/framework/network/pop_process.h"
#include "online/framework/network/popup.h"
#include "online/framework/panels/fade_component.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/grade_up_panel.h"

namespace content {
namespace {

using engine::Ref;
constexpr std::string_view kRootName = "OnlineManagers";
constexpr int kLobbySlots = 16;  ///< One for each seat of the troop plane; bots fill the rest.
/// Over the pages of the front end and the match HUD.
constexpr int kPopupOrder = 30;

void AddGameNetwork(engine::Node& root) {
  const auto network = root.Add<::online::GameNetwork>();
  network->lobbyScene = std::string(kFrontEndScene);
  network->lobbyPlayerTemplate = "LobbyPlayer";
  network->playerTemplate = "PlayerConnector";
  network->maxConnections = kLobbySlots;
  network->maxPlayers = kLobbySlots;
  network->matchSize = kLobbySlots;
  network->matchName = "Harrowmarch";
}

void AddHud(Ref<engine::Node> root, ::online::PlayerHUDCanvas& hud) {
  // The match view: shown only while this device has a living character.
  hud.Canvas = ui::Group(root, "Canvas").Hidden();

  auto progress = ui::Dialog(root, "ProcessPopup", "Please wait", 420).Hidden();
  const auto bar = ui::Slider(progress, "Progress", 0, 100);
  bar->interactable = false;
  const auto process = Ref<engine::Node>(progress)->Add<::online::PopProcess>();
  process->slider = bar;
  hud.ProcessPopup = progress;

  auto chip = ui::Chip(root, "MessageBox").At(ui::kBottom, {0, 190}).Hidden();
  const auto box = root->Add<::online::MessageBox>();
  box->Panel = chip;
  box->Content = ui::Label(chip, "Content");
  hud.messageBox = box;

  // The end of a match shows it when the profile has risen a grade.
  // Over the end screen's place, which stands lower.
  auto banner = ui::Chip(root, "GradeUpPanel").At(ui::kTop, {0, 40}).Hidden();
  ui::Symbol(banner, "Medal", ui::Icon::kMedal, 32).Tinted(ui::kAccent);
  ui::HudLabel(banner, "GradeUpText", "Grade up");
  const auto gradeUp = Ref<engine::Node>(banner)->Add<::online::GradeUpPanel>();
  gradeUp->GradeLabel = ui::HudLabel(banner, "GradeLabel", "1", 30);
  ui::PopIn(banner);
  hud.GradeUpPanel = banner;
}

void AddPopups(Ref<engine::Node> root) {
  const auto popup = root->Add<::online::Popup>();

  auto info = ui::Dialog(root, "PopupInfo", "");
  const auto infoPart = Ref<engine::Node>(info)->Add<::online::PopUpInfo>();
  infoPart->popup = popup;
  infoPart->ContentText = ui::Paragraph(info, "ContentText");
  ui::BackButton(info, "Close", infoPart, &::online::PopUpInfo::Close);
  ui::PrimaryButton(info, "Ok", "OK", infoPart, &::online::PopUpInfo::Ok);
  popup->PopupObject = infoPart;

  auto ask = ui::Dialog(root, "PopupPassword", "This match is private");
  const auto askPart = Ref<engine::Node>(ask)->Add<::online::PopUpPassword>();
  askPart->popup = popup;
  ui::Paragraph(ask, "Hint", "Type the password that its host gave you.");
  const auto field = ui::TextField(ask, "Password", "Password");
  field->masked = true;
  askPart->ServerNameText = field;
  ui::BackButton(ask, "Close", askPart, &::online::PopUpPassword::Close);
  ui::PrimaryButton(ask, "Ok", "Join", askPart, &::online::PopUpPassword::Ok);
  popup->PopupPasswordObject = askPart;
}

/// Over the screen from the start of a match until its map stands.
Ref<engine::Node> AddPreloader(Ref<engine::Node> root) {
  auto cover = ui::Screen(root, "Preloader").Hidden();
  ui::Plate(cover, "Night", ui::kNight);
  auto middle = ui::Column(cover, "Loading", ui::kWideGap).At(ui::kCentre);
  ui::Spinner(middle, "Spinner");
  ui::Caption(middle, "LoadingText", "Loading the map");
  return cover;
}

}  // namespace

Ref<engine::Node> BuildManagerRoot() {
  // It came back with the managers of the last visit.
  if (engine::FindNode(kRootName)) return nullptr;
  const Ref<engine::Node> root = ui::Canvas(std::string(kRootName), kPopupOrder);
  const auto game = root->Add<::online::GameManager>();
  // A win alone pays 250, and every kill more than the last: a few matches unlock a map.
  game->PrimaryScore = 100;
  game->KillScore = 5;
  game->RankingScore = 50;
  root->Add<::online::DataManager>();
  AddGameNetwork(*root);
  const auto levels = root->Add<::online::LevelManager>();
  FillLevelPresets(*levels);
  FillCharacterPresets(*root->Add<::online::CharacterManager>());
  // Only a map that keeps its players' records switches this on while it runs.
  const auto players = root->Add<::online::PlayerManager>();
  players->SavePlayer = false;
  for (int grade = 1; grade <= ui::kGradeInsignia; ++grade) {
    players->gradeIcons.push_back(ui::GradeInsignia(grade));
  }
  root->Add<::online::PlayerSave>();
  root->Add<::online::AIManager>();
  online::AddItemManager(root);
  online::AddCrafting(root);  // The match's crafting page reads the recipes.
  const auto hud = root->Add<::online::PlayerHUDCanvas>();
  AddHud(root, *hud);
  // Under the pages, which the match HUD builds after the view.
  content::online::AddPlayerControls(root, hud->Canvas, hud.Get());
  content::online::BuildMatchHud(root, *hud);
  // The banner of a new grade comes while the end screen shows: it goes over the pages.
  hud->GradeUpPanel->SetSiblingIndex(static_cast<int>(root->Children().size()) - 1);
  levels->Preloader = AddPreloader(root);
  AddPopups(root);
  // Over the screen while a match's map loads.
  const auto fade = root->Add<::online::FadeComponent>();
  fade->BG = engine::Texture::FromBitmap(engine::Bitmap(1, 1, ui::kNight));
  fade->LoadingBG = fade->BG;
  root->Add<::online::CorvoManager>();
  return root;
}

}  // namespace content
