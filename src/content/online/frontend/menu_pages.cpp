#include "content/art/land/backdrop.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/theme/theme.h"
#include "content/online/frontend/online_scenes.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/lobby/game_lobby.h"
#include "online/framework/lobby/game_room_list.h"
#include "online/framework/network/connection_info.h"
#include "online/framework/network/game_network.h"
#include "online/frontend/character_creator.h"
#include "online/frontend/home_page.h"
#include "online/frontend/main_menu_manager.h"

namespace content {
namespace {

using engine::List;
using engine::Ref;
using online::MainMenuManager;

using Menu = Ref<MainMenuManager>;

Ref<online::PanelInstance> AsPage(Menu menu, Ref<engine::Node> page) {
  const auto panel = page->Add<online::PanelInstance>();
  menu->Pages.push_back(panel);
  page->SetActive(false);
  return panel;
}

auto Opens(Menu menu, std::string page) {
  return [menu, page] {
    if (menu) menu->OpenPanelByName(page);
  };
}

void BuildWelcome(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Screen(canvas, "Welcome");
  ui::Scrim(page, ui::kLeft, 720, 0.85f);
  auto column = ui::Column(page, "Intro").Width(560).At(ui::kLeft, {ui::kPageMargin * 2, 0});
  ui::Display(column, "Title", "Harrowmarch");
  ui::Heading(column, "Subtitle", "Online");
  ui::Paragraph(column, "About",
                "Drop in with friends, gather what the fields hide and be the last one standing.");
  ui::PrimaryButton(column, "EnterHomePage", "Enter", ui::Icon::kPlay, [menu] {
    if (online::Corvo::gameManager) {
      online::Corvo::gameManager->Location = services::BannerLocation::MainBanner;
    }
    if (menu) menu->OpenPanelByName("Home");
  });
  AsPage(menu, page);
}

void BuildHome(Ref<engine::Node> canvas, Menu menu, const List<Ref<engine::Node>>& previews) {
  auto page = ui::Screen(canvas, "Home");
  ui::Scrim(page, ui::kLeft, 560, 0.8f);
  const auto home = Ref<engine::Node>(page)->Add<online::HomePage>();
  home->RolePreviews = previews;

  auto profile = ui::Column(page, "Profile", ui::kGap).Width(420).At(ui::kTopLeft, {48, 40});
  home->NameLabel = ui::Title(profile, "NameLabel").Justified(ui::Align::kStart);
  auto line = ui::Row(profile, "Standing", ui::kGap);
  home->CoinLabel = ui::CoinChip(line, "CoinLabel");
  home->GradeLabel = ui::Badge(line, "GradeLabel", "Grade 1");
  home->LevelNameLabel = ui::Readout(profile, "LevelNameLabel", "Map");

  auto noRole = ui::Card(page, "NoRolePanel").Width(420).At(ui::kLeft, {48, 0});
  ui::Heading(noRole, "NoRoleHeading", "Make your character");
  ui::Paragraph(noRole, "NoRoleText", "Choose who you play as and give them a name.");
  ui::PrimaryButton(noRole, "ChangeCharacter", "Characters", ui::Icon::kPerson, menu,
                    &MainMenuManager::ChangeCharacter);
  home->NoRolePanel = noRole;

  auto buttons = ui::Column(page, "ButtonGroup", ui::kGap).Width(360).At(ui::kLeft, {48, -40});
  ui::PrimaryButton(buttons, "StartSinglePlayer", "Play alone", ui::Icon::kPlay, menu,
                    &MainMenuManager::StartSinglePlayer);
  ui::Button(buttons, "HostGame", "Host on this network", ui::Icon::kServer, menu,
             &MainMenuManager::HostGame);
  ui::Button(buttons, "OpenConnection", "Join or host online", ui::Icon::kGlobe,
             Opens(menu, "Connection"));
  ui::Button(buttons, "FindInternetGame", "Find a game", ui::Icon::kSearch, menu,
             &MainMenuManager::FindInternetGame);
  ui::Button(buttons, "ChangeCharacter", "Characters", ui::Icon::kPerson, menu,
             &MainMenuManager::ChangeCharacter);
  home->ButtonGroup = buttons;
  ui::IconButton(page, "EnterChoose", ui::Icon::kHome, menu, &MainMenuManager::EnterChoose)
      .At(ui::kTopRight, {40, 40});
  AsPage(menu, page);
}

void BuildChangeCharacter(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Page(canvas, "ChangeCharacter", "Characters");
  ui::BackButton(page, "Back", Opens(menu, "Home"));
  // On the menu itself, so that the saved character is selected as the front end starts.
  const auto creator = canvas->Add<online::CharacterCreatorCanvas>();
  auto card = ui::Card(page, "Create").Width(700).At(ui::kLeft, {0, 0});
  ui::Heading(card, "TitleLabel", "创建角色");
  auto presets = ui::Tabs(card, "CharacterItems");
  for (std::size_t i = 0; i < art::kPlayerOutfits.size(); ++i) {
    const auto tab =
        ui::Tab(presets, "CharacterItem", std::string(art::OutfitName(art::kPlayerOutfits[i])));
    tab->onChanged.Add([creator, i](bool on) {
      if (on && creator) creator->SelectCreateCharacter(static_cast<int>(i));
    });
  }
  creator->NameInputField =
      ui::TextField(ui::Setting(card, "Name"), "NameInputField", "Your name").Width(300);
  creator->NameInputField->maxLength = 20;
  creator->infoLabel = ui::Caption(card, "infoLabel");
  ui::PrimaryButton(card, "CreateCharacter", "Create", ui::Icon::kAdd, creator,
                    &online::CharacterCreatorCanvas::CreateCharacter);

  auto saved = ui::Card(page, "Saved").Width(420).Height(420).At(ui::kRight, {0, 0});
  ui::Heading(saved, "SavedHeading", "Play as");
  auto list = ui::ScrollList(saved, "Characters", ui::Flow::kFree).Height(330);
  creator->Canvas = list->content;
  auto badge = ui::Tile(page, "PlayThisCharacter").Height(ui::kControlHeight).Floating().Hidden();
  const auto part = Ref<engine::Node>(badge)->Add<online::CharacterBadge>();
  part->GUIName = ui::Label(badge, "GUIName").At(ui::kLeft, {ui::kPadding, 0});
  part->GUIType = ui::Caption(badge, "GUIType").At(ui::kRight, {ui::kPadding, 0});
  badge->onClick.Add(engine::Bind(part, &online::CharacterBadge::PlayThisCharacter));
  creator->CharacterBadgePrefab = badge;
  AsPage(menu, page);
}

void BuildConnection(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Page(canvas, "Connection", "Play over a network");
  ui::BackButton(page, "Back", Opens(menu, "Home"));
  const auto info = Ref<engine::Node>(page)->Add<online::ConnectionInfo>();
  auto card = ui::Card(page, "Settings").Width(600).At(ui::kLeft, {0, 0});
  const auto field = [&](std::string label, std::string name, auto setter) {
    auto made = ui::TextField(ui::Setting(card, label), name).Width(300);
    made.OnChanged(info, setter);
    return Ref<engine::TextField>(made);
  };
  info->ServerIPText = field("Address", "ServerIPText", &online::ConnectionInfo::SetServerIP);
  info->PortText = field("Port", "PortText", &online::ConnectionInfo::SetPort);
  info->ServerNameText =
      field("Match name", "ServerNameText", &online::ConnectionInfo::SetServerName);
  info->PaasswordText = field("Password", "PaasswordText", &online::ConnectionInfo::SetPassword);
  info->PaasswordText->masked = true;
  auto views = ui::Tabs(ui::Setting(card, "View"), "ViewSelect");
  const char* kViewNames[] = {"Both", "First person", "Third person"};
  for (int i = 0; i < 3; ++i) {
    const auto tab = ui::Tab(views, "View", kViewNames[i]);
    tab->onChanged.Add([info, i](bool on) {
      if (on && info) info->OnViewSelected(i);
    });
    info->ViewSelect.push_back(tab);
  }
  info->MapSelect = ui::Readout(card, "MapSelect", "Map");

  auto actions = ui::Column(page, "Actions", ui::kGap).Width(360).At(ui::kRight, {0, 0});
  ui::PrimaryButton(actions, "ConnectIP", "Join this address", ui::Icon::kForward, menu,
                    &MainMenuManager::ConnectIP);
  ui::Button(actions, "HostGame", "Host on this network", ui::Icon::kServer, menu,
             &MainMenuManager::HostGame);
  ui::Button(actions, "HostGameOnline", "Host online", ui::Icon::kGlobe, menu,
             &MainMenuManager::HostGameOnline);
  ui::Paragraph(actions, "PasswordHint",
                "A match hosted online with a password is listed as private.");
  AsPage(menu, page);
}

void BuildFindGame(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Page(canvas, "FindGame", "Find a game");
  ui::BackButton(page, "StopFindGame", [menu] {
    if (!menu) return;
    menu->StopFindGame();
    menu->OpenPanelByName("Home");
  });
  auto bar = ui::Row(page, "Search", ui::kGap).At(ui::kTopLeft, {0, 0});
  auto filter = ui::TextField(bar, "ServerNameFillterText", "Name holds...").Width(360);
  filter->onChanged.Add([](std::string text) {
    if (online::Corvo::gameNetwork) online::Corvo::gameNetwork->HostNameFillter = text;
  });
  auto loader = Ref<engine::Node>(page)->Add<online::GUIGameRoomLoader>();
  ui::Button(bar, "Refresh", "Search", ui::Icon::kRefresh, loader,
             &online::GUIGameRoomLoader::Refresh);
  loader->StatusText = ui::Caption(bar, "StatusText");

  auto list = ui::ScrollList(page, "Rooms", ui::Flow::kFree).FillHeight(0, 72);
  loader->Canvas = list->content;

  auto row = ui::Tile(page, "JoinRoom").Height(ui::kControlHeight).Floating().Hidden();
  const auto room = Ref<engine::Node>(row)->Add<online::GUIGameRoom>();
  room->RoomName = ui::Label(row, "RoomName").At(ui::kLeft, {ui::kPadding, 0});
  row->onClick.Add(engine::Bind(room, &online::GUIGameRoom::JoinRoom));
  loader->RoomTemplate = row;
  AsPage(menu, page);
}

void BuildLobby(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Page(canvas, "Lobby", "Lobby");
  const auto lobby = Ref<engine::Node>(page)->Add<online::GameLobby>();
  ui::BackButton(page, "DisconnectMatch", lobby, &online::GameLobby::DisconnectMatch);
  auto list = ui::ScrollList(page, "Players", ui::Flow::kFree).FillHeight(150, 0);
  lobby->playerListContentTransform = list->content;

  auto warning = ui::Caption(page, "warningDirectPlayServer",
                             "Direct play: others join with this machine's address")
                     .At(ui::kBottomLeft, {0, 112});
  lobby->warningDirectPlayServer = warning.Frame();

  auto controls = ui::Row(page, "Controls", ui::kWideGap).At(ui::kBottomRight, {0, 16});
  // The host's alone: the label stands on the field, so that both hide together.
  auto bots = ui::TextField(controls, "BotNumber").Width(90);
  ui::Label(bots, "BotsLabel", "Bots").Floating().At(ui::kLeft, {-56, 0});
  lobby->BotNumber = bots;
  lobby->ReadyIcon = ui::Badge(controls, "ReadyIcon", "Ready", ui::kGood).Frame();
  lobby->ReadyButton = ui::PrimaryButton(controls, "GetReady", "Ready", ui::Icon::kCheck, lobby,
                                         &online::GameLobby::GetReady);
  lobby->StartButton = ui::PrimaryButton(controls, "StartMatch", "Start", ui::Icon::kPlay, lobby,
                                         &online::GameLobby::StartMatch);
  AsPage(menu, page);
}

void BuildConnecting(Ref<engine::Node> canvas, Menu menu) {
  auto dialog = ui::Dialog(canvas, "Connecting", "Joining");
  const auto waiting = Ref<engine::Node>(dialog)->Add<online::ConnectingEvent>();
  waiting->Preloading = ui::Spinner(dialog, "Preloading").Size(48, 48);
  waiting->TextInfo = ui::Paragraph(dialog, "TextInfo", "Connecting to server");
  ui::Button(dialog, "ConnectingDeny", "Cancel", menu, &MainMenuManager::ConnectingDeny);
  AsPage(menu, dialog);
}

/// A figure for each character preset, standing on the backdrop's stage; the home page shows the
/// selected one.
List<Ref<engine::Node>> BuildPreviews(Ref<engine::Node> stage) {
  List<Ref<engine::Node>> previews;
  for (const art::Outfit outfit : art::kPlayerOutfits) {
    const Ref<engine::Node> figure = stage->AddChild(std::string(art::OutfitName(outfit)));
    engine::AnimatorGraph graph;
    graph.layers.push_back(
        {.states = {art::MotionState("Idle", art::Motion::kMenuIdle, art::Hold::kBareHands)}});
    figure->Add<engine::Animator>(engine::Share(std::move(graph)));
    art::BuildPerson(figure, outfit, art::PersonPhysics::kNone);
    figure->SetActive(false);
    previews.push_back(figure);
  }
  return previews;
}

}  // namespace

void BuildMenuPages() {
  const art::Backdrop backdrop = art::AddMenuBackdrop();
  const List<Ref<engine::Node>> previews = BuildPreviews(backdrop.stage);
  const Ref<engine::Node> canvas = ui::Canvas("MainMenu");
  const Menu menu = canvas->Add<MainMenuManager>();
  BuildWelcome(canvas, menu);
  BuildHome(canvas, menu, previews);
  BuildChangeCharacter(canvas, menu);
  BuildConnection(canvas, menu);
  BuildFindGame(canvas, menu);
  BuildLobby(canvas, menu);
  BuildConnecting(canvas, menu);
}

}  // namespace content
