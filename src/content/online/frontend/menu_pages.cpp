/*
 * Builds the front end's node tree: the stage of figures, one canvas with the menu component, and
 * a builder for each page. A builder makes its widgets, adds the component that drives them, hands
 * that component references to the widgets it has to fill or switch, and ends with AsPage, which
 * lists the page with the menu and hides it. Presses go either straight to a method of the menu or
 * the page's component, or through Opens to another page by name. Handlers run long after the
 * builders have returned, so they hold their references and strings by value.
 */
#include "content/art/land/backdrop.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/theme/assembly.h"
#include "content/art/theme/theme.h"
#include "content/online/frontend/online_scenes.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/lobby/game_lobby.h"
#include "online/framework/lobby/game_room_list.h"
#include "online/framework/network/connection_info.h"
#include "online/framework/network/game_network.h"
#include "online/frontend/change_character_panel.h"
#include "online/frontend/character_creator.h"
#include "online/frontend/exp_slider.h"
#include "online/frontend/grade_up_panel.h"
#include "online/frontend/home_page.h"
#include "online/frontend/level_select_panel.h"
#include "online/frontend/main_menu_manager.h"
#include "online/frontend/role_stage.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using online::MainMenuManager;

using Menu = Ref<MainMenuManager>;

// Called last in each builder. The order of Pages is therefore the order of the calls in
// BuildMenuPages, from Welcome to Connecting, and every page starts inactive: nothing shows until
// the menu opens one.
Ref<online::PanelInstance> AsPage(Menu menu, Ref<engine::Node> page) {
  const auto panel = page->Add<online::PanelInstance>();
  menu->Pages.push_back(panel);
  page->SetActive(false);
  return panel;
}

// Makes a press handler that opens a page of this menu. The name has to be that of a page built
// here, such as "Home" or "Connection"; a renamed page needs its callers changed too. The menu is
// tested at the press, not when the handler is made.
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
  // Added before the button, which binds to it. The name of the page to enter travels with the
  // binding as a std::string, so the panel itself need not know it.
  const auto welcome = Ref<engine::Node>(page)->Add<online::WelcomePanel>();
  ui::PrimaryButton(column, "EnterHomePage", "Enter", ui::Icon::kPlay, welcome,
                    &online::WelcomePanel::EnterHomePage, std::string("Home"))
      .WithKey(ui::Key::kReturn);
  // Back to the choice of games, as from the home page.
  ui::IconButton(page, "EnterChoose", ui::Icon::kHome, menu, &MainMenuManager::EnterChoose)
      .At(ui::kTopRight, {40, 40});
  AsPage(menu, page);
}

/// A tile that stays chosen once pressed, one of its group; the amber frame shows the chosen one.
/// Call `FinishChoiceTile` after adding its contents, so that the frame lies over them.
Ref<engine::Toggle> ChoiceTile(Ref<engine::Node> parent, std::string name, Vec2 size,
                               Ref<engine::ToggleGroup> group) {
  const Ref<engine::Widget> widget = ui::NewWidget(parent, std::move(name), size);
  ui::Shade(*ui::AddSurface(widget->node(), ui::kRaised, ui::kRadius + 2), 0.3f);
  const auto toggle = widget->node().Add<engine::Toggle>();
  toggle->group = group;
  return toggle;
}

// The frame is made here and not in ChoiceTile because it has to come after the tile's contents.
// It then takes the toggle's present state, so that a tile that is off does not start out framed.
void FinishChoiceTile(Ref<engine::Toggle> tile) {
  tile->checkMark = ui::Highlight(tile->node());
  tile->checkMark->SetActive(tile->IsOn());
}

/// Units of the experience bar's fill at a full bar.
constexpr float kExpBarWidth = 236;

// The frame is 240 units wide and the fill at most 236, which leaves a margin of 2 at either end.
// The returned slider sits on the frame and sets the width of the fill inside it.
Ref<online::ExpSlider> AddExpBar(ui::Parent parent) {
  const auto fill = ui::Bar(parent, "ExpBar").Width(kExpBarWidth + 4);
  // The fill's own widget, not the frame's: only this one changes its width.
  const Ref<engine::Widget> bar = fill->node().Get<engine::Widget>();
  // Drawn by its width from the left end rather than by a fill amount.
  bar->SetAnchors({0, 0}, {0, 1});
  // With the pivot on the left edge a growing width extends to the right only. A centred pivot
  // would push the fill out over the frame's left end as well.
  bar->SetPivot({0, 0.5f});
  // Both horizontal anchors are 0, so the first number is the width itself, and the bar starts
  // empty. Vertically the anchors span the frame, so -4 means four units less than its height, two
  // above and two below.
  bar->SetSizeDelta({0, -4});
  bar->SetAnchoredPosition({2, 0});
  const auto slider = fill.Frame()->Add<online::ExpSlider>();
  slider->Bar = bar;
  // The slider's full value is the width of a full bar, so values are already in units of width:
  // half a grade would be 118. Change the width through kExpBarWidth, which keeps the two equal.
  slider->maxValue = kExpBarWidth;
  return slider;
}

// Lays out the home page and gives HomePage the labels and groups it fills and switches. The texts
// passed here, such as "Grade 1", are only what stands there before that.
void BuildHome(Ref<engine::Node> canvas, Menu menu, Ref<online::RoleStage> stage) {
  auto page = ui::Screen(canvas, "Home");
  ui::Scrim(page, ui::kLeft, 560, 0.8f);
  const auto home = Ref<engine::Node>(page)->Add<online::HomePage>();
  home->stage = stage;

  auto profile = ui::Column(page, "Profile", ui::kGap).Width(440).At(ui::kTopLeft, {48, 40});
  // What only a player with a character has: hidden together while there is none.
  auto avatarInfo = ui::Column(profile, "AvatarInfo", ui::kGap);
  auto avatar = ui::Row(avatarInfo, "Avatar", ui::kWideGap).Justified(ui::Align::kStart);
  home->CharacterShortcut = ui::RoundPicture(avatar, "CharacterShortcut", nullptr, 72);
  auto names = ui::Column(avatar, "Names", 2).Width(340);
  home->NameLabel = ui::Title(names, "NameLabel").Justified(ui::Align::kStart);
  home->TypeLabel = ui::Caption(names, "TypeLabel").Justified(ui::Align::kStart);
  auto grade = ui::Row(avatarInfo, "Grade", ui::kGap).Justified(ui::Align::kStart);
  home->GradeLabel = ui::Badge(grade, "GradeLabel", "Grade 1");
  home->expSlider = AddExpBar(grade);
  home->AvatarInfo = avatarInfo;
  // A child of the profile and not of AvatarInfo, so the coins and the chosen map do not vanish
  // with the character's details.
  auto line = ui::Row(profile, "Standing", ui::kGap).Justified(ui::Align::kStart);
  home->CoinLabel = ui::CoinChip(line, "CoinLabel");
  home->LevelIcon = ui::Picture(line, "LevelIcon").Size(64, 40);
  home->LevelNameLabel = ui::Label(line, "LevelNameLabel").Width(160).Justified(ui::Align::kStart);
  ui::Button(line, "SelectMap", "Maps", Opens(menu, "SelectMap")).Width(112);

  auto noRole = ui::Card(page, "NoRolePanel").Width(420).At(ui::kLeft, {48, -20});
  ui::Heading(noRole, "NoRoleHeading", "Make your character");
  // The first press makes the first character at once, under a drawn name.
  ui::Paragraph(noRole, "NoRoleText",
                "You start as the first character, under a name drawn for you; the others are "
                "unlocked with coins on the character page.");
  // Calls the same method as the "Characters" button below and passes nothing to tell the two
  // apart, so the menu has to find out for itself whether a character exists yet.
  ui::PrimaryButton(noRole, "ChangeCharacter", "Start", ui::Icon::kPerson, menu,
                    &MainMenuManager::ChangeCharacter);
  home->NoRolePanel = noRole;

  auto buttons = ui::Column(page, "ButtonGroup", ui::kGap).Width(360).At(ui::kBottomLeft, {48, 40});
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
  // The column as a whole, so that HomePage can switch its five buttons with one call.
  home->ButtonGroup = buttons;
  ui::IconButton(page, "EnterChoose", ui::Icon::kHome, menu, &MainMenuManager::EnterChoose)
      .At(ui::kTopRight, {40, 40});
  AsPage(menu, page);
}

// Serves as both the grid's cell and the tile's size. Three columns take 450 of the 500 units of
// the column they stand in, leaving 50 for the gaps and the card's padding; a wider tile needs a
// wider column or fewer columns.
constexpr Vec2 kPresetTile{150, 150};

/// One tile a character preset, with its portrait, its name and its padlock while locked.
void AddCharacterItems(Ref<engine::Node> card, Ref<online::ChangeCharacterPanel> panel) {
  auto grid = ui::Grid(card, "CharacterItems", kPresetTile, 3, ui::kGap);
  const auto group = Ref<engine::Node>(grid)->Add<engine::ToggleGroup>();
  // Tile i stands for outfit i of kPlayerOutfits. BuildStage walks the same array, so
  // CharacterItems and the stage's figures share their indices; reorder the array, not one of the
  // loops.
  for (std::size_t i = 0; i < art::kPlayerOutfits.size(); ++i) {
    const auto tile = ChoiceTile(grid, "CharacterItem", kPresetTile, group);
    const auto item = tile->node().Add<online::CharacterItem>();
    item->CharacterIcon =
        ui::Picture(tile->node(), "CharacterIcon").Size(104, 104).At(ui::kTop, {0, 8});
    ui::Label(tile->node(), "PresetName", std::string(art::OutfitName(art::kPlayerOutfits[i])))
        .At(ui::kBottom, {0, 10});
    item->LockImg = ui::LockVeil(tile->node());
    // After the veil, so that the amber frame also lies over a locked tile.
    FinishChoiceTile(tile);
    // Passes on a change in either direction and drops the new state, so the panel has to read
    // from the tile whether it went on or off.
    tile->onChanged.Add([panel, tile](bool) {
      if (panel) panel->OnToggleValueChanged(tile);
    });
    panel->CharacterItems.push_back(tile);
  }
}

/// The saved characters, each a row to play as, with a button that deletes it.
Ref<engine::Node> BuildBadgeTemplate(Ref<engine::Node> page) {
  // A template, not a row: it stands hidden on the page, outside the list, and floats so that no
  // layout makes room for it. The creator gets it as its prefab, with the list's content as the
  // place for the rows.
  auto badge = ui::Tile(page, "PlayThisCharacter").Height(64).Floating().Hidden();
  const auto part = Ref<engine::Node>(badge)->Add<online::CharacterBadge>();
  part->GUIImage = ui::Picture(badge, "GUIImage").Size(48, 48).At(ui::kLeft, {ui::kGap, 0});
  // Starts at 68 to clear the 48-unit picture and its gap; the type likewise keeps 72 from the
  // right edge, clear of the delete button.
  part->GUIName = ui::Label(badge, "GUIName").At(ui::kLeft, {68, 0});
  part->GUIType = ui::Caption(badge, "GUIType").At(ui::kRight, {72, 0});
  ui::IconButton(badge, "Delete", ui::Icon::kDelete, part, &online::CharacterBadge::Delete)
      .Size(48, 48)
      .At(ui::kRight, {ui::kGap, 0});
  badge->onClick.Add(engine::Bind(part, &online::CharacterBadge::PlayThisCharacter));
  return badge;
}

void BuildChangeCharacter(Ref<engine::Node> canvas, Menu menu, Ref<online::RoleStage> stage) {
  auto page = ui::Page(canvas, "ChangeCharacter", "Characters", 0.25f);
  ui::BackButton(page, "Back", Opens(menu, "Home"));
  // On the menu itself, so that the saved character is selected as the front end starts.
  const auto creator = canvas->Add<online::CharacterCreatorCanvas>();
  const auto panel = Ref<engine::Node>(page)->Add<online::ChangeCharacterPanel>();
  // The two components sit on different nodes: the creator on the canvas, which stays active, and
  // the panel on the page, which AsPage switches off. The panel reaches the saved characters
  // through this reference.
  panel->creator = creator;
  panel->stage = stage;
  panel->TitleLabel = ui::TitleOf(page);
  panel->CoinLabel = ui::CoinChip(ui::TitleBar(page), "CoinLabel");
  // Turns an operation's name into a press handler, so that all of this page's operations enter
  // the panel by one method. The panel may be gone by the time of a press, hence the test.
  const auto act = [panel](std::string name) {
    return [panel, name] {
      if (panel) panel->OnButtonClickedHandler(name);
    };
  };

  auto left = ui::Column(page, "Choice", ui::kWideGap).Width(500).At(ui::kTopLeft, {0, 0});
  auto presets = ui::Card(left, "Presets", ui::kGap);
  AddCharacterItems(presets, panel);
  auto saved = ui::Card(left, "Saved", ui::kGap).Height(200);
  ui::Caption(saved, "SavedHeading", "Play as");
  // At 136 units high the list shows at most two whole badges of 64 units; further characters are
  // reached by scrolling.
  auto list = ui::ScrollList(saved, "Characters", ui::Flow::kFree).Height(136);
  creator->Canvas = list->content;
  creator->CharacterBadgePrefab = BuildBadgeTemplate(page);

  auto details = ui::Card(page, "Details", ui::kGap).Width(400).At(ui::kTopRight, {0, 0});
  panel->TypeLabel = ui::Heading(details, "TypeLabel").Justified(ui::Align::kStart);
  panel->infoLabel = ui::Paragraph(details, "infoLabel");
  auto price = ui::Row(details, "PriceGroup", ui::kGap).Justified(ui::Align::kStart);
  ui::Caption(price, "PriceCaption", "Unlock for");
  ui::Symbol(price, "Coin", ui::Icon::kCoin, 24).Tinted(ui::kAccent);
  // Straight on the row, which is the price group that shows and hides with it.
  panel->PriceLabel = ui::Label(price, "PriceLabel");
  auto name = ui::Row(details, "NameRow", ui::kGap);
  panel->NameInputField = ui::TextField(name, "NameInputField", "Your name").Grow();
  panel->NameInputField->maxLength = 20;
  panel->ShaiZi = ui::IconButton(name, "ShaiZi", ui::Icon::kRefresh, act("ShaiZi"));
  // Buttons receives them in this order: Create, Select, UnLock.
  for (const auto& [node, label, icon] :
       {std::tuple{"Button(Create)", "Create", ui::Icon::kAdd},
        std::tuple{"Button(Select)", "Play as this one", ui::Icon::kCheck},
        std::tuple{"Button(UnLock)", "Unlock", ui::Icon::kUnlock}}) {
    // Cuts the operation out of the node's name by dropping the seven characters of "Button(" and
    // the closing bracket. "Button(Create)" has 14 characters, so 14 - 8 = 6 are taken from
    // position 7, giving "Create". A node name of another shape would yield a wrong operation.
    const std::string operation = std::string(node).substr(7, std::string(node).size() - 8);
    panel->Buttons.push_back(ui::PrimaryButton(details, node, label, icon, act(operation)));
  }
  AsPage(menu, page);
}

// The contents are placed by this size. The picture is 270 - 24 = 246 wide, 12 in from each side,
// and ends at 12 + 150 = 162; the words begin at 176, below it.
constexpr Vec2 kMapTile{270, 330};

/// The grounds behind the four maps' pictures.
constexpr Color kMapTints[] = {Color::Hex(0x6b8f3a), Color::Hex(0xb07a3e), Color::Hex(0x8f4a3a),
                               Color::Hex(0x8f7a3a)};

// Builds the tiles without their words, pictures or prices; those widgets go to each tile's
// LevelItem to be filled later.
void BuildSelectMap(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Page(canvas, "SelectMap", "Maps");
  const auto panel = Ref<engine::Node>(page)->Add<online::LevelSelectPanel>();
  const auto act = [panel](std::string name) {
    return [panel, name] {
      if (panel) panel->OnButtonClickedHandler(name);
    };
  };
  // Goes through the panel, unlike the back buttons that open Home directly, so the panel decides
  // what closing does.
  ui::BackButton(page, "Close", act("Close"));
  panel->CoinLabel = ui::CoinChip(ui::TitleBar(page), "CoinLabel");

  auto row = ui::Row(page, "Levels", ui::kWideGap).At(ui::kTop, {0, 8});
  const auto group = Ref<engine::Node>(row)->Add<engine::ToggleGroup>();
  // The tints set the number of tiles: a fifth map needs a fifth tint here, or it has no tile.
  for (std::size_t i = 0; i < std::size(kMapTints); ++i) {
    const auto tile = ChoiceTile(row, "LevelItem", kMapTile, group);
    const auto item = tile->node().Add<online::LevelItem>();
    auto art = ui::Panel(tile->node(), "Shortcut").Size(kMapTile.x - 24, 150).At(ui::kTop, {0, 12});
    // Made before the picture, so that it lies behind it and shows wherever the picture is
    // transparent or not yet set.
    ui::Plate(art, "Ground", kMapTints[i].WithAlpha(0.55f), ui::kRadius);
    item->LevelShortcut = ui::Picture(art, "LevelShortcut").Size(kMapTile.x - 24, 150);
    auto words = ui::Column(tile->node(), "Words", 4).Width(kMapTile.x - 40).At(ui::kTop, {0, 176});
    item->LevelName = ui::Heading(words, "LevelName").Justified(ui::Align::kStart);
    item->Detail = ui::Paragraph(words, "Detail");
    item->PlayerCount = ui::Readout(words, "PlayerCount", "Players");
    // The price stands on the veil, and goes with it.
    item->LockImg = ui::LockVeil(tile->node());
    // A child of the veil, so it needs no switching of its own when the map is unlocked.
    item->CoinLabel = ui::CoinChip(item->LockImg, "Price").At(ui::kTop, {0, 24});
    // On the picture, under the price, clear of the map's name.
    ui::placing::At(*item->LockImg->FindDescendant("Padlock"), ui::kTop, {0, 92});
    FinishChoiceTile(tile);
    tile->onChanged.Add([panel, tile](bool) {
      if (panel) panel->OnToggleValueChanged(tile);
    });
    panel->toggles.push_back(tile);
  }

  auto actions = ui::Row(page, "Actions", ui::kGap).At(ui::kBottomRight, {0, 16});
  // The panel's buttons are in the order Select, UnLock. Unlike on the character page, the
  // operations are written out and not cut from the node names.
  panel->buttons.push_back(ui::PrimaryButton(actions, "Button(Select)", "Play this map",
                                             ui::Icon::kCheck, act("Select")));
  const auto unlock =
      ui::PrimaryButton(actions, "Button(UnLock)", "Unlock", ui::Icon::kUnlock, act("UnLock"));
  // The text inside the button, handed over separately so that the panel can change its words.
  panel->UnlockLabel = ui::LabelOf(unlock);
  panel->buttons.push_back(unlock);
  AsPage(menu, page);
}

void BuildConnection(Ref<engine::Node> canvas, Menu menu) {
  auto page = ui::Page(canvas, "Connection", "Play over a network");
  ui::BackButton(page, "Back", Opens(menu, "Home"));
  const auto info = Ref<engine::Node>(page)->Add<online::ConnectionInfo>();
  auto card = ui::Card(page, "Settings").Width(600).At(ui::kLeft, {0, 0});
  // Makes one labelled setting and ties it to a setter of ConnectionInfo. Every edit goes to the
  // setter at once, so the page has no button to apply them. The setter is auto because the lambda
  // takes any member that OnChanged can bind.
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
    // Choosing a tab also switches the former one off. Only the one going on reports, or the view
    // just left could be reported as the choice. The index is held by value: 0 is both views, 1
    // first person, 2 third person.
    tab->onChanged.Add([info, i](bool on) {
      if (on && info) info->OnViewSelected(i);
    });
    info->ViewSelect.push_back(tab);
  }
  // For reading only: the map is chosen on the SelectMap page.
  info->MapSelect = ui::Readout(card, "MapSelect", "Map");

  auto actions = ui::Column(page, "Actions", ui::kGap).Width(360).At(ui::kRight, {0, 0});
  // These buttons pass no field values along; what was typed has already gone through the setters
  // above.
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
  // More than Opens would do: the search is stopped first, so that it does not run on behind the
  // home page.
  ui::BackButton(page, "StopFindGame", [menu] {
    if (!menu) return;
    menu->StopFindGame();
    menu->OpenPanelByName("Home");
  });
  auto bar = ui::Row(page, "Search", ui::kGap).At(ui::kTopLeft, {0, 0});
  auto filter = ui::TextField(bar, "ServerNameFillterText", "Name holds...").Width(360);
  // Stores the filter on the network manager, reached through Corvo because this page holds no
  // reference to it. Text typed while there is no manager is dropped. Storing it does not start a
  // search; the button beside it does.
  filter->onChanged.Add([](std::string text) {
    if (online::Corvo::gameNetwork) online::Corvo::gameNetwork->HostNameFillter = text;
  });
  auto loader = Ref<engine::Node>(page)->Add<online::GUIGameRoomLoader>();
  ui::Button(bar, "Refresh", "Search", ui::Icon::kRefresh, loader,
             &online::GUIGameRoomLoader::Refresh);
  loader->StatusText = ui::Caption(bar, "StatusText");

  // Leaves 72 units free at the top for the search row.
  auto list = ui::ScrollList(page, "Rooms", ui::Flow::kFree).FillHeight(0, 72);
  loader->Canvas = list->content;

  // The hidden pattern for the rows of the list. It stands on the page and not in the list's
  // content, so it is never among the matches found.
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
  // Leaving the lobby means leaving the match, so this calls the lobby component and opens no page
  // itself.
  ui::BackButton(page, "DisconnectMatch", lobby, &online::GameLobby::DisconnectMatch);
  // Keeps 150 units free at the bottom for the warning, which stands at 112, and the controls
  // under it.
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
  // Ready and Start are both built, whoever the player is. Nothing here hides either of them; that
  // is left to GameLobby, which holds both.
  lobby->ReadyButton = ui::PrimaryButton(controls, "GetReady", "Ready", ui::Icon::kCheck, lobby,
                                         &online::GameLobby::GetReady);
  lobby->StartButton = ui::PrimaryButton(controls, "StartMatch", "Start", ui::Icon::kPlay, lobby,
                                         &online::GameLobby::StartMatch);
  AsPage(menu, page);
}

// A dialog, but listed as a page like the others, so the menu can open it by name. Cancel goes to
// the menu and not to the waiting component, which only gets the spinner and the text.
void BuildConnecting(Ref<engine::Node> canvas, Menu menu) {
  auto dialog = ui::Dialog(canvas, "Connecting", "Joining");
  const auto waiting = Ref<engine::Node>(dialog)->Add<online::ConnectingEvent>();
  waiting->Preloading = ui::Spinner(dialog, "Preloading").Size(48, 48);
  waiting->TextInfo = ui::Paragraph(dialog, "TextInfo", "Connecting to server");
  ui::Button(dialog, "ConnectingDeny", "Cancel", menu, &MainMenuManager::ConnectingDeny);
  AsPage(menu, dialog);
}

/// A figure for each character preset, standing on the backdrop's stage.
Ref<online::RoleStage> BuildStage(Ref<engine::Node> stage) {
  const auto roles = stage->Add<online::RoleStage>();
  for (const art::Outfit outfit : art::kPlayerOutfits) {
    const Ref<engine::Node> figure = stage->AddChild(std::string(art::OutfitName(outfit)));
    // Each figure gets a graph of its own, with a single idle state, since the graph is moved away
    // when it is shared with the animator.
    engine::AnimatorGraph graph;
    graph.layers.push_back(
        {.states = {art::MotionState("Idle", art::Motion::kMenuIdle, art::Hold::kBareHands)}});
    figure->Add<engine::Animator>(engine::Share(std::move(graph)));
    // No physics, since the figures only stand and idle.
    art::BuildPerson(figure, outfit, art::PersonPhysics::kNone);
    figure->SetActive(false);
    // Figures are listed in the order of kPlayerOutfits and start inactive, so the stage is empty
    // until one is switched on.
    roles->figures.push_back(figure);
  }
  return roles;
}

}  // namespace

// The order matters. The stage comes first because the home and character pages keep a reference
// to it, and the menu component must be on the canvas before any builder binds a button to it.
void BuildMenuPages() {
  const art::Backdrop backdrop = art::AddMenuBackdrop();
  const Ref<online::RoleStage> stage = BuildStage(backdrop.stage);
  const Ref<engine::Node> canvas = ui::Canvas("MainMenu");
  const Menu menu = canvas->Add<MainMenuManager>();
  BuildWelcome(canvas, menu);
  BuildHome(canvas, menu, stage);
  BuildChangeCharacter(canvas, menu, stage);
  BuildSelectMap(canvas, menu);
  BuildConnection(canvas, menu);
  BuildFindGame(canvas, menu);
  BuildLobby(canvas, menu);
  BuildConnecting(canvas, menu);
}

}  // namespace content
