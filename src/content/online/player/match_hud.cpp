#include "content/online/player/match_hud.h"

#include "content/art/gear/scope_overlay.h"
#include "content/art/theme/assembly.h"
#include "content/art/theme/hud.h"
#include "content/art/theme/theme.h"
#include "content/online/items/inventory_screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/compass.h"
#include "online/framework/hud/game_menu_canvas.h"
#include "online/framework/hud/minimap.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/hud/screen_damage.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/score/gui_kill_badge_manager.h"
#include "online/framework/score/gui_score_bar_loader.h"
#include "online/framework/score/kill_feed_popup.h"
#include "online/framework/survival/living_bars.h"
#include "online/frontend/exp_slider.h"
#include "online/modes/end_match_hud.h"

namespace content::online {

using namespace engine;
using ::online::PlayerHUDCanvas;
using Hud = PlayerHUDCanvas&;

namespace {

constexpr float kBarWidth = 220;
constexpr Color kWaterBlue = Color::Hex(0x62b6ea);
constexpr float kMinimapWindow = 208;  ///< Units of the small map's round window.
constexpr float kCompassWindow = 420;
constexpr float kCompassTurn = 1440;  ///< Units of the compass strip for a full turn.
constexpr float kMapSize = 800;       ///< Units of a map's picture at the small map's scale.
constexpr float kBigMapScale = 0.56f;
constexpr float kScoreRowHeight = 40;
constexpr float kScoreboardWidth = 520;
constexpr float kEndBarWidth = 300;

/// A page of the HUD, which frees the mouse unless `locksMouse`.
Ref<::online::PanelInstance> AsPage(Hud hud, Ref<Node> page, bool locksMouse = false) {
  const auto panel = page->Add<::online::PanelInstance>();
  panel->LockMouse = locksMouse;
  hud.Pages.push_back(panel);
  page->SetActive(false);
  return panel;
}

/// A track with a fill drawn by its width from the left end: for `ValueBar` and `ExpSlider`.
std::pair<Ref<Widget>, Ref<Widget>> WidthBar(ui::Parent parent, std::string name, float width,
                                             Color color) {
  const auto fill = ui::Bar(parent, std::move(name), color).Width(width + 4).Height(14);
  const Ref<Widget> bar = fill->node().Get<Widget>();
  bar->SetAnchors({0, 0}, {0, 1});
  bar->SetPivot({0, 0.5f});
  bar->SetSizeDelta({width, -4});
  bar->SetAnchoredPosition({2, 0});
  fill->SetFillAmount(1);
  return {bar, fill.Widget()};
}

Ref<::online::ValueBar> AddValueBar(ui::Parent parent, std::string name, ui::Icon icon,
                                    Color color) {
  const auto row = ui::Row(parent, name + "Row", ui::kGap).Justified(ui::Align::kStart);
  ui::Symbol(row, name + "Icon", icon, 22).Tinted(color);
  const auto [bar, track] = WidthBar(row, name + "Fill", kBarWidth, color);
  const auto value = track->node().Add<::online::ValueBar>();
  value->Bar = bar;
  value->BarBG = track;
  // The track is 4 units wider than the fill at its fullest.
  value->ValueText = ui::HudLabel(row, name + "Text", "100", 18).Width(44);
  return value;
}

}  // namespace

void AddLivingBars(Ref<Node> parent) {
  const auto living = ui::Column(parent, "LivingBars", ui::kGap);
  const Ref<::online::LivingBars> bars = parent->Add<::online::LivingBars>();
  bars->FoodBar = AddValueBar(living, "FoodBar", ui::Icon::kFood, ui::kAccent);
  bars->ThirstBar = AddValueBar(living, "ThirstBar", ui::Icon::kDrink, kWaterBlue);
  bars->Shown = living;
}

namespace {

/// Health, pills and what is in hand, at the top left.
void AddBars(Ref<Node> canvas, Hud hud) {
  const auto column = ui::Column(canvas, "Bars", ui::kGap).At(ui::kTopLeft, {24, 24});
  hud.HPbar = AddValueBar(column, "HPbar", ui::Icon::kHeart, ui::kDanger);
  hud.WaterBar = AddValueBar(column, "WaterBar", ui::Icon::kMedicine, ui::kGood);
  hud.AmmoText = ui::HudLabel(column, "AmmoText", "", 20).Justified(ui::Align::kStart);
  AddLivingBars(column);
}

/// One turn of bearings on a strip that slides in a window at the top.
void AddCompass(Ref<Node> canvas) {
  const auto window = ui::Panel(canvas, "Compass").Size(kCompassWindow, 40).At(ui::kTop, {0, 16});
  if (const Ref<Image> surface = window.Frame()->Get<Image>()) surface->color = ui::kGlass;
  window.Frame()->Add<Mask>();
  const Ref<Widget> strip = AddWidget(window.Frame(), "CompassImage");
  strip->followsLayout = false;
  strip->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  strip->SetPivot({0, 0.5f});
  strip->SetSizeDelta({kCompassTurn, 40});
  constexpr const char* kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  // A little more than a turn, so that the window is full at every heading.
  for (int degrees = -90; degrees <= 450; degrees += 15) {
    const int bearing = ((degrees % 360) + 360) % 360;
    const bool point = bearing % 45 == 0;
    const std::string text = point ? kPoints[bearing / 45] : std::to_string(bearing);
    const auto label = point ? ui::HudLabel(strip->node(), "Point", text, bearing == 0 ? 22 : 18)
                             : ui::Caption(strip->node(), "Bearing", text);
    if (bearing == 0) label.Tinted(ui::kAccent);
    const Ref<Widget> place = label.Widget();
    place->followsLayout = false;
    place->SetAnchors({0, 0.5f}, {0, 0.5f});
    place->SetAnchoredPosition({degrees * kCompassTurn / 360, 0});
  }
  ui::Symbol(window, "CompassMark", ui::Icon::kDown, 18).Tinted(ui::kAccent).At(ui::kTop, {0, -6});
  canvas->Add<::online::Compass>()->CompassImage = strip;
}

/// A ring of the zone on a map picture, drawn as a line.
Ref<Widget> ZoneRing(Ref<Node> picture, std::string name, Color color) {
  const Ref<Widget> ring = AddWidget(picture, std::move(name));
  ring->followsLayout = false;
  ring->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  const auto line = ring->node().Add<Image>(nullptr, color);
  line->cornerRadius = kInfinity;
  line->outline = 2;
  ring->node().SetActive(false);
  return ring;
}

/// The map's picture in `window`, with both rings on it, anchored where `Minimap` reckons from.
Ref<Image> AddMapPicture(Ref<Node> window, Vec2 pivot, ::online::Minimap& map) {
  const Ref<Widget> picture = AddWidget(window, "MiniMap");
  picture->followsLayout = false;
  picture->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  picture->SetPivot(pivot);
  map.MapSize = Vec2(kMapSize);
  picture->SetSizeDelta(map.MapSize * map.MapScale);
  const auto image = picture->node().Add<Image>(nullptr, kWhite);
  map.MiniMap = image;
  map.SafeArea = ZoneRing(picture->node(), "SafeArea", kWhite);
  map.DeadArea = ZoneRing(picture->node(), "DeadArea", ui::kFriend);
  return image;
}

Ref<Widget> PlayerMark(Ref<Node> parent) {
  const auto mark = ui::Symbol(parent, "PlayerIndicator", ui::Icon::kArrow, 26).Tinted(ui::kAccent);
  const Ref<Widget> widget = mark.Widget();
  widget->followsLayout = false;
  widget->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  return widget;
}

/// The small round map at the top right with the time to the next shrink under it; the player
/// stays in its middle.
void AddMinimap(Ref<Node> canvas, Hud hud) {
  const auto holder = ui::Column(canvas, "MiniMapHolder", ui::kGap).At(ui::kTopRight, {24, 24});
  const auto window = ui::Panel(holder, "MiniMapWindow").Size(kMinimapWindow, kMinimapWindow);
  if (const Ref<Image> surface = window.Frame()->Get<Image>()) surface->color = ui::kSunken;
  window.Frame()->Add<Mask>();
  const auto map = holder.Frame()->Add<::online::Minimap>();
  map->FixedPlayer = true;
  AddMapPicture(window.Frame(), {0, 0}, *map);
  map->PlayerIndicator = PlayerMark(window.Frame());
  const auto rim = ui::NewFilling(window.Frame(), "Rim");
  ui::AddSurface(rim->node(), ui::kAccent.WithAlpha(0.7f), ui::kRadius, false)->outline = 2;
  const auto time = ui::Row(holder, "NextShrink", ui::kGap);
  ui::Symbol(time, "TimerIcon", ui::Icon::kTimer, 20).Tinted(ui::kAccent);
  map->TimeText = ui::HudLabel(time, "TimeText", "0:0", 20);
  hud.MiniMap = holder;
  hud.Map = map;
}

/// The sight in the middle, the hit marker over it, the scope over the view, and what the player
/// looks at beside it.
void AddSights(Ref<Node> canvas, Hud hud) {
  const auto scope = ui::Picture(canvas, "CrosshairScope",
                                 ui::SpriteOf(art::ScopeOverlay(art::Reticle::kCrosshair)));
  scope.Widget()->followsLayout = false;
  scope.Widget()->Stretch();
  scope->preserveAspect = false;
  scope.Hidden();
  hud.CrosshairScope = scope;
  hud.Crosshair = ui::Crosshair(canvas, "Crosshair");
  hud.CrosshairHit = ui::Crosshair(canvas, "CrosshairHit", ui::Reticle::kHitMarker).Hidden();
  const auto info = ui::HudLabel(canvas, "Info", "", 20).Tinted(ui::kAccent);
  info.Widget()->followsLayout = false;
  info.Widget()->SetPivot({0, 0.5f});
  info.Hidden();
  hud.Info = info;
  // On a desktop, the key that does it stands just before what it does.
  if (!Input::IsTouchDevice()) {
    const auto key = ui::KeyCap(info, Key::kF).At(ui::kLeft);
    key.Widget()->followsLayout = false;
    key.Widget()->SetPivot({1, 0.5f});
    key.Widget()->SetAnchoredPosition({-ui::kGap, 0});
  }
}

/// The chat's lines at the lower left, and the line being typed under them.
void AddChat(Ref<Node> canvas, Hud hud) {
  // Above the thumb stick of a touch screen.
  const float lift = Input::IsTouchDevice() ? 300 : 96;
  const auto column =
      ui::Column(canvas, "Chat", ui::kGap).Width(460).At(ui::kBottomLeft, {24, lift});
  const auto log = ui::HudLabel(column, "ChatText", "", 17).Justified(ui::Align::kStart);
  log->wraps = true;
  log.Hidden();
  hud.ChatText = log;
  const auto field = ui::TextField(column, "Chattext", "Say something, Return sends").Width(360);
  field->maxLength = ::online::ChatLog::kLineLength;
  field->onSubmit.Add([](std::string text) {
    if (const Ref<::online::ChatLog> chat = ::online::ChatLog::Current()) chat->Submit(text);
  });
  field.Hidden();
  hud.ChatField = field;
}

/// Shows its hint under the countdown to the plane for as long as the countdown runs.
class CountdownHint : public Component {
 public:
  Ref<Text> countdown;
  Ref<Node> hint;

  void OnLateFrame() override {
    if (countdown && hint) hint->SetActive(!countdown->text.empty());
  }
};

/// One line of the kill feed, right-aligned under the top right corner.
void BuildKillBadge(Ref<Node> root) {
  const auto shape = root->Add<Widget>();
  shape->SetAnchors({1, 1}, {1, 1});
  shape->SetSizeDelta({420, 30});
  const auto badge = root->Add<::online::GUIKillBadge>();
  badge->KillText = ui::HudLabel(root, "KillText").Fill();
  badge->KillText->horizontal = Align::kEnd;
}

/// What the match rules fill in: the broadcast line, the countdown to the plane, the counts of
/// those alive and of this player's kills, and the kill feed under the small map.
void AddRulesTexts(Ref<Node> root, Hud hud) {
  const Ref<Node> view = ui::Group(root, "MatchInfo").Hidden();
  hud.MatchInfo = view;
  hud.BroadcastText = ui::HudLabel(view, "BroadcastText").At(ui::kTop, {0, 96});
  hud.CountdownText = ui::Display(view, "CountdownText").At(ui::kTop, {0, 140});
  // Those who wait for the plane stand by supply boxes; a gun taken now is in hand on landing.
  const auto waiting = view->Add<CountdownHint>();
  waiting->countdown = hud.CountdownText;
  waiting->hint = ui::HudLabel(view, "CountdownHint",
                               Input::IsTouchDevice()
                                   ? "Take a gun from a supply box before the plane leaves: look "
                                     "at one and tap the hand"
                                   : "Take a gun from a supply box before the plane leaves: look "
                                     "at one and press F",
                               20)
                      .At(ui::kTop, {0, 232})
                      .Hidden();
  const auto counts = ui::Row(view, "Counts", ui::kGap).At(ui::kTopRight, {256, 24});
  hud.SurvivorCounts = counts;
  hud.AliveText = ui::Counter(counts, "AliveText", ui::Icon::kPerson);
  hud.KillCountLabel = ui::Counter(counts, "KillCountText", ui::Icon::kSkull);
  // Under the small map and its clock.
  const auto feed =
      ui::Group(view, "KillFeed").FillHeight(24, 280).Width(440).At(ui::kRight, {24, 0});
  hud.KillFeed = feed.Frame()->Add<::online::GUIKillBadgeManager>();
  hud.KillFeed->killBadge = Template("KillBadge", BuildKillBadge);
}

/// A key and what it does, over the world: bold light text with a shadow on a dark glass chip,
/// which reads over sky, snow and sand alike.
ui::Piece<Node> HudKeyHint(ui::Parent parent, Key key, std::string text) {
  const auto chip = ui::Chip(parent, "KeyHint");
  ui::KeyCap(chip, key);
  ui::HudLabel(chip, "Hint", std::move(text), 18);
  if (Input::IsTouchDevice()) chip.Hidden();
  return chip;
}

/// What each key opens, at the lower right of a desktop's view.
void AddKeyHints(Ref<Node> canvas, Hud hud) {
  const auto column = ui::Column(canvas, "KeyHints", 6).At(ui::kBottomRight, {24, 24});
  HudKeyHint(column, Key::kTab, "Inventory").Justified(ui::Align::kEnd);
  HudKeyHint(column, Key::kE, "Craft").Justified(ui::Align::kEnd);
  hud.MapHint = HudKeyHint(column, Key::kM, "Map").Justified(ui::Align::kEnd);
  HudKeyHint(column, Key::kN, "Scores").Justified(ui::Align::kEnd);
  HudKeyHint(column, Key::kReturn, "Chat").Justified(ui::Align::kEnd);
  HudKeyHint(column, Key::kEscape, "Menu").Justified(ui::Align::kEnd);
}

void AddKillPopup(Ref<Node> canvas) {
  const auto frame = ui::Chip(canvas, "KillPopup").At(ui::kCentre, {0, -140}).Hidden();
  const auto popup = canvas->Add<::online::KillFeedPopup>();
  popup->Frame = frame;
  popup->KillCount = ui::HudLabel(frame, "KillCount", "", 24).Tinted(ui::kAccent);
  popup->KillDetail = ui::HudLabel(frame, "KillDetail", "", 18);
}

/// The whole map, with both rings and where the player stands.
void AddMapPage(Ref<Node> root, Hud hud) {
  const auto page = ui::Page(root, "Map", "Map");
  ui::BackButton(page, "Close", [hud = Ref<PlayerHUDCanvas>(&hud)] {
    if (hud) hud->ClosePanelByName("Map");
  });
  const float side = kMapSize * kBigMapScale;
  const auto window = ui::Panel(page, "MapWindow").Size(side + 16, side + 16).At(ui::kCentre);
  window.Frame()->Add<Mask>();
  const auto big = window.Frame()->Add<::online::MiniMapBig>();
  big->MapScale = kBigMapScale;
  big->Mask = window.Widget();
  AddMapPicture(window.Frame(), Vec2(0.5f), *big);
  big->PlayerIndicator = PlayerMark(big->MiniMap->node());
  const auto legend = ui::Column(page, "Legend", ui::kGap).Width(220).At(ui::kRight, {0, 0});
  big->SafeLegend = ui::Readout(legend, "SafeLegend", "White ring", "Safe zone").Frame();
  big->DeadLegend = ui::Readout(legend, "ZoneLegend", "Blue ring", "Boundary").Frame();
  hud.RingLegend = legend;
  hud.MiniMapBig = page;
  AsPage(hud, page);
}

/// A player's row of the scoreboard.
void BuildScoreRow(Ref<Node> root) {
  const auto shape = root->Add<Widget>();
  shape->followsLayout = false;
  shape->SetAnchors({0.5f, 1}, {0.5f, 1});
  shape->SetPivot({0.5f, 1});
  shape->SetSizeDelta({kScoreboardWidth - 2 * ui::kPadding, kScoreRowHeight - 4});
  const auto bar = root->Add<::online::GUIScoreBar>();
  const auto row = ui::ListRow(root, "Row").Fill();
  bar->Name = ui::Label(row, "Name").Grow().Justified(ui::Align::kStart);
  bar->Kills = ui::Label(row, "Kills").Width(80);
  bar->Deads = ui::Label(row, "Deads").Width(80);
}

void BuildTeamRow(Ref<Node> root) {
  const auto shape = root->Add<Widget>();
  shape->followsLayout = false;
  shape->SetAnchors({0.5f, 1}, {0.5f, 1});
  shape->SetPivot({0.5f, 1});
  shape->SetSizeDelta({kScoreboardWidth - 2 * ui::kPadding, kScoreRowHeight});
  root->Add<::online::GUITeamBar>()->TeamName =
      ui::Heading(root, "TeamName").Fill().Justified(ui::Align::kStart);
}

/// Everybody's kills and deaths, over the view while the game goes on.
void AddScoreboard(Ref<Node> root, Hud hud) {
  const auto card =
      ui::Card(root, "Scoreboard", ui::kGap).Width(kScoreboardWidth).At(ui::kTop, {0, 80});
  ui::Heading(card, "ScoreboardTitle", "Scores");
  const auto header = ui::Row(card, "Header", ui::kGap).Padded(ui::kWideGap, 0);
  ui::Caption(header, "NameCaption", "Player").Grow().Justified(ui::Align::kStart);
  ui::Caption(header, "KillsCaption", "Kills").Width(80);
  ui::Caption(header, "DeadsCaption", "Deaths").Width(80);
  const Ref<Widget> rows = ui::NewWidget(card, "Rows", {kScoreboardWidth - 2 * ui::kPadding, 0});
  const auto loader = card.Frame()->Add<::online::GUIScoreBarLoader>();
  loader->Canvas = rows;
  loader->PlayerBar = Template("OnlineScoreRow", BuildScoreRow);
  loader->TeamBar = Template("OnlineTeamRow", BuildTeamRow);
  ui::KeyHint(card, {Key::kN}, "Close");
  // The game goes on under it.
  AsPage(hud, card, true);
}

/// The pause menu: the match's clock stands while it shows.
void AddPauseMenu(Ref<Node> root, Hud hud) {
  const auto dialog = ui::Dialog(root, "InGameMenu", "Paused", 420);
  const auto menu = Ref<Node>(dialog)->Add<::online::GameMenuCanvas>();
  ui::BackButton(dialog, "Close", menu, &::online::GameMenuCanvas::Resume);
  ui::PrimaryButton(dialog, "Resume", "Resume", ui::Icon::kPlay, menu,
                    &::online::GameMenuCanvas::Resume);
  const auto sound = ui::Toggle(ui::Setting(dialog, "Mute the sound"), "AudioToggle");
  sound->onChanged.Add([hud = Ref<PlayerHUDCanvas>(&hud), toggle = Ref<Toggle>(sound)](bool) {
    if (hud) hud->OnAudioBtnClicked(toggle);
  });
  hud.AudioToggle = sound;
  hud.Map->audioToggle = sound;
  ui::StyledButton(dialog, "Disconnect", "Leave the match", ui::Icon::kExit, ui::Emphasis::kDanger)
      .OnClick(menu, &::online::GameMenuCanvas::Disconnect);
  AsPage(hud, dialog);
}

/// Over the view a moment after the death, until the end screen comes.
void AddLose(Ref<Node> root, Hud hud) {
  const auto dialog = ui::Dialog(root, "Lose", "You are out", 440);
  ui::Paragraph(dialog, "LoseText", "The match goes on without you. Your result follows.");
  ui::Button(dialog, "Spectate", "Watch the others", ui::Icon::kEye, [] {
    if (::online::Corvo::playerManager) ::online::Corvo::playerManager->SpectreMode(true);
  });
  AsPage(hud, dialog);
}

/// The end screen: place, kills and score, the profile's grade, and the ways on.
void AddGameOver(Ref<Node> root, Hud hud) {
  const auto page = ui::Screen(root, "GameOverPanel");
  ui::Plate(page, "Night", ui::kNight.WithAlpha(0.9f));
  const auto end = Ref<Node>(page)->Add<::online::EndMatchHUD>();
  const auto column = ui::Column(page, "Result", ui::kWideGap).Width(560).At(ui::kCentre, {0, 20});
  end->RankBigLabel = ui::Display(column, "RankBigLabel", "").Tinted(ui::kAccent);
  const auto who = ui::Row(column, "Who", ui::kWideGap);
  end->PlayerShorcut = ui::Picture(who, "PlayerShorcut").Size(72, 72);
  end->NikeName = ui::Title(who, "NikeName");
  end->_characterTypeIcon = ui::Picture(who, "_characterTypeIcon").Size(40, 40).Hidden();
  const auto card = ui::Card(column, "Numbers", ui::kGap);
  end->RankSmallLabel = ui::Readout(card, "RankSmallLabel", "Place");
  end->KillCount = ui::Readout(card, "KillCount", "Kills");
  end->ScoreLabel = ui::Readout(card, "ScoreLabel", "Coins and experience earned");
  const auto grade = ui::Row(card, "Grade", ui::kGap).Justified(ui::Align::kStart);
  ui::Caption(grade, "GradeCaption", "Grade");
  end->GradeLabel = ui::Badge(grade, "GradeLabel", "1");
  end->curGradeIcon = ui::Picture(grade, "curGradeIcon").Size(32, 32).Tinted(ui::kAccent).Hidden();
  const auto [bar, track] = WidthBar(grade, "ExpBar", kEndBarWidth, ui::kAccent);
  const auto slider = track->node().Add<::online::ExpSlider>();
  slider->Bar = bar;
  slider->maxValue = kEndBarWidth;
  end->expSlider = slider;
  end->nextGradeIcon =
      ui::Picture(grade, "nextGradeIcon").Size(32, 32).Tinted(ui::kMutedText).Hidden();
  const auto actions = ui::Row(column, "Actions", ui::kGap);
  ui::Button(actions, "EnableSpectre", "Watch the rest", ui::Icon::kEye,
             [end] { end->EnableSpectre(true); });
  ui::PrimaryButton(actions, "QutGame", "Leave the match", ui::Icon::kHome, end,
                    &::online::EndMatchHUD::QutGame);
  AsPage(hud, page);
}

}  // namespace

void BuildMatchHud(Ref<Node> root, PlayerHUDCanvas& hud) {
  const Ref<Node> canvas = hud.Canvas;
  const auto flash = ui::Vignette(canvas, "DamageSprite", ui::kDanger, 0.45f);
  flash->color = flash->color.WithAlpha(0);
  canvas->Add<::online::ScreenDamage>()->DamageSprite = flash;
  const Ref<Node> view = ui::Group(canvas, "SystemHUD");
  hud.SystemHUD = view;
  AddSights(view, hud);
  AddBars(view, hud);
  AddCompass(view);
  AddMinimap(view, hud);
  AddChat(view, hud);
  // A touch screen has buttons of its own, the parachute's among them.
  if (!Input::IsTouchDevice()) {
    AddKeyHints(view, hud);
    hud.AirHint =
        HudKeyHint(view, Key::kF, "Jump  /  open the parachute").At(ui::kBottom, {0, 104});
  }
  AddKillPopup(view);
  AddInventoryPage(canvas, hud);
  // Under the pages, which come after it.
  AddRulesTexts(root, hud);
  AddMapPage(canvas, hud);
  AddScoreboard(canvas, hud);
  AddPauseMenu(root, hud);
  AddLose(root, hud);
  AddGameOver(root, hud);
}

}  // namespace content::online
