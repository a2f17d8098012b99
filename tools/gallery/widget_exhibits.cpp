/*
 * Draws the interface as still pictures: sample screens, button states, other screen shapes and
 * the icon set. The Build functions fill a canvas with made-up content, and the exhibits clear the
 * scene, call one of them, let some time pass and then take the screen. For the button states,
 * PointAtStates sends mouse and finger input to widgets it finds by name, so the names given in
 * BuildStates must match those it looks for. The pictures of guns and items inside the widgets are
 * rendered from their meshes by MeshSprite.
 */
#include "content/art/gear/items.h"
#include "content/art/gear/weapons.h"
#include "content/art/theme/theme.h"
#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget_query.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

constexpr Color kBackdropTop = Color::Hex(0x6f8796);
constexpr Color kBackdropBottom = Color::Hex(0xc9a77a);

/// A warm dusk behind the widgets, where a game shows its world.
void AddBackdrop(Ref<Node> canvas) {
  // The screens call this before adding their own widgets, which have to lie in front of the
  // plate. The plate's colour fades towards kBackdropTop along the direction set here.
  const auto plate = ui::Plate(canvas, "Dusk", kBackdropBottom);
  plate->fadeDirection = {0, 1};
  plate->fadeTint = kBackdropTop;
}

engine::SpritePtr MeshSprite(const std::string& key, engine::MeshPtr mesh, Vec3 view = {15, 215, 0},
                             int width = 256) {
  // The lambda holds the mesh by value, so the pointer stays good however long the builder is
  // kept. Callers give each mesh a key of its own, such as "gun0" or "item0".
  return ui::ModelSprite(key, [mesh](Ref<Node> root) { root->Add<engine::MeshRenderer>(mesh); },
                         {.width = width, .height = 256, .viewAngles = view, .margin = 0.03f});
}

void BuildSettings(Ref<Node> canvas) {
  AddBackdrop(canvas);
  auto page = ui::Page(canvas, "Settingspage", "Settings");
  ui::BackButton(page, "ShowMenunow");
  ui::CoinChip(ui::TitleBar(page), "Storetext", "12,450");
  auto card = ui::Card(page, "Controls").Width(520).At(ui::kLeft, {0, 0});
  ui::Heading(card, "ControlsHeading", "Controls");
  auto tabs = ui::Tabs(card, "Tabs");
  ui::Tab(tabs, "Touch", "Touch");
  ui::Tab(tabs, "Keys", "Keys");
  ui::Tab(tabs, "Pad", "Pad");
  // 6 on a scale from 0 to 10 leaves the handle off centre, where the filled and empty parts are
  // easy to tell apart.
  ui::Slider(ui::Setting(card, "Sensitivity"), "Sensitivity", 0, 10, true)->SetValue(6);
  // One toggle on and the next one off, so that both looks are in the picture.
  ui::Toggle(ui::Setting(card, "Invert look"), "Invert", {}, true);
  ui::Toggle(ui::Setting(card, "Vibration"), "Vibration", {}, false);
  ui::TextField(ui::Setting(card, "Name"), "Name", "Your name").Width(240);
  ui::Divider(card);
  ui::Readout(card, "Version", "Version", "1.4.2");

  auto right = ui::Column(page, "Buttons", ui::kWideGap).Width(420).At(ui::kRight, {0, 0});
  ui::PrimaryButton(right, "Play", "Play", ui::Icon::kPlay);
  ui::Button(right, "Store", "Store", ui::Icon::kStore);
  ui::StyledButton(right, "Privacy", "Privacy policy", ui::Icon::kPrivacy, ui::Emphasis::kQuiet);
  ui::StyledButton(right, "Reset", "Reset progress", ui::Icon::kDelete, ui::Emphasis::kDanger);
  auto icons = ui::Row(right, "Icons", ui::kGap);
  // These buttons share one name, which does no harm here because nothing looks them up.
  for (ui::Icon icon : {ui::Icon::kSound, ui::Icon::kMusic, ui::Icon::kShare, ui::Icon::kHelp,
                        ui::Icon::kSettings}) {
    ui::IconButton(icons, "IconButton", icon);
  }
  ui::Paragraph(right, "About",
                "Three bridges, one road and the hills beyond: hold the march until the "
                "convoy is through.");
  ui::KeyHint(right, {ui::Key::kW, ui::Key::kA, ui::Key::kS, ui::Key::kD}, "Move");
}

void BuildDialog(Ref<Node> canvas) {
  // The settings page is built first, so that the dialog has a full screen to cover.
  BuildSettings(canvas);
  auto dialog = ui::Dialog(canvas, "Quitdialog", "Leave the mission?");
  ui::BackButton(dialog, "Staynow");
  ui::Paragraph(dialog, "Warning", "What you picked up on this run will be lost.");
  auto row = ui::Row(dialog, "Choices", ui::kWideGap);
  ui::Button(row, "Stay", "Stay").Grow();
  ui::PrimaryButton(row, "Leave", "Leave").Grow();
}

void BuildStore(Ref<Node> canvas) {
  AddBackdrop(canvas);
  auto page = ui::Page(canvas, "Storepage", "Armoury");
  ui::BackButton(page, "ShowMenunow");
  ui::CoinChip(ui::TitleBar(page), "Storetext", "3,200");
  ui::Counter(ui::TitleBar(page), "Gemtext", ui::Icon::kStar, "48");
  auto list = ui::ScrollList(page, "Guns", ui::Flow::kFree);
  auto grid = ui::Grid(list, "GunGrid", {268, 200}, 4, ui::kWideGap).At(ui::kTop);
  // Eight guns, the number the loop below counts to; change both together.
  const art::Weapon guns[] = {art::Weapon::kWarden,    art::Weapon::kThresher, art::Weapon::kHeron,
                              art::Weapon::kBailiff,   art::Weapon::kHarrow,   art::Weapon::kMoth,
                              art::Weapon::kLongmarch, art::Weapon::kLauncher};
  for (int i = 0; i < 8; ++i) {
    const art::Weapon gun = guns[i];
    auto tile = ui::Tile(grid, "Gun");
    ui::Picture(tile, "Picture",
                MeshSprite(fmt::format("gun{}", i), art::WeaponMesh(gun), {12, 250, 0}, 512))
        .Size(240, 130)
        .At(ui::kTop, {0, 6});
    ui::Label(tile, "Name", std::string(art::SpecOf(gun).name)).At(ui::kBottomLeft, {14, 12});
    // Prices run from 400 for the first gun to 3200 for the eighth.
    ui::CoinChip(tile, "Price", fmt::format("{}", 400 * (i + 1))).At(ui::kBottomRight, {10, 8});
    // The tiles take different states so that one picture shows them together: the first is
    // equipped, the second highlighted, the third new, the last two locked, and those between are
    // plain.
    if (i == 1) ui::Highlight(tile);
    if (i == 0) ui::Badge(tile, "Equipped", "Equipped", ui::kGood).At(ui::kTopLeft, {10, 10});
    if (i == 2) ui::Badge(tile, "New", "New").At(ui::kTopLeft, {10, 10});
    if (i >= 6) ui::LockVeil(tile);
  }
}

void BuildHud(Ref<Node> canvas) {
  AddBackdrop(canvas);
  ui::LookArea(canvas);
  // The red edge and the dark band at the top are added ahead of the controls and counters that
  // they should not cover.
  ui::Vignette(canvas, "Hurt", ui::kDanger.WithAlpha(0.5f), 0.35f);
  ui::Scrim(canvas, ui::kTop, 120, 0.5f);
  ui::Crosshair(canvas, "Crosshair");
  // Turned by 40 degrees, to show a hit from somewhere other than straight ahead.
  ui::DamageArc(canvas, "Hit").Frame()->SetLocalEulerAngles({0, 0, -40});
  ui::Stick(canvas, "Move");
  auto fire = ui::HudButton(canvas, "Fire", ui::Icon::kAim, 112).At(ui::kBottomRight, {60, 70});
  // Adds the key's hint to a touch button, so the picture shows both ways of playing at once; the
  // reload button goes without one.
  fire.WithKey(ui::Key::kMouseLeft);
  auto jump = ui::HudButton(canvas, "Jump", ui::Icon::kJump).At(ui::kBottomRight, {200, 60});
  jump.WithKey(ui::Key::kSpace);
  auto grenade = ui::HudButton(canvas, "Throw", ui::Icon::kGrenade).At(ui::kBottomRight, {60, 210});
  ui::CountBadge(grenade, "Grenades", "3");
  ui::HudButton(canvas, "Reload", ui::Icon::kReload, 64).At(ui::kBottomRight, {180, 170});

  auto top = ui::Row(canvas, "Counters", ui::kGap).At(ui::kTopLeft, {24, 24});
  ui::Counter(top, "Killtext", ui::Icon::kSkull, "7");
  ui::Counter(top, "Timetext", ui::Icon::kTimer, "02:41");
  ui::HudLabel(canvas, "Targettext", "Hold the bridge").At(ui::kTop, {0, 28});
  ui::Ring(canvas, "Zone", 64, ui::kAccent).At(ui::kTopRight, {24, 24})->SetFillAmount(0.7f);

  auto vitals = ui::Column(canvas, "Vitals", 6).Width(260).At(ui::kBottom, {0, 28});
  ui::Bar(vitals, "Health", ui::kGood)->SetFillAmount(0.72f);
  ui::Bar(vitals, "Armour", ui::kFriend)->SetFillAmount(0.4f);
  // Sits 70 from the bottom edge, which clears the health and armour bars that start at 28.
  auto slots = ui::Row(canvas, "Slots", ui::kGap).At(ui::kBottom, {0, 70});
  const art::Item items[] = {art::Item::kRifleAmmo, art::Item::kBandage, art::Item::kWater,
                             art::Item::kCombatHelmet};
  for (int i = 0; i < 4; ++i) {
    const ui::SlotParts slot = ui::Slot(slots, "Slot");
    slot.icon->sprite = MeshSprite(fmt::format("item{}", i), art::ItemMesh(items[i]));
    slot.icon->node().SetActive(true);
    // Counts of 3, 6, 9 and 12, so that one and two digits are both seen.
    slot.count->text = fmt::format("{}", (i + 1) * 3);
    if (i == 0) ui::Highlight(slot.frame);
  }
  ui::Spinner(canvas).At(ui::kRight, {30, 0});
}

/// Buttons at rest, under the pointer, held down and locked, in each emphasis.
void BuildStates(Ref<Node> canvas) {
  AddBackdrop(canvas);
  auto card = ui::Card(canvas, "States").Width(760).At(ui::kCentre);
  ui::Heading(card, "StatesHeading", "Rest, hover, pressed, locked");
  for (ui::Emphasis emphasis : {ui::Emphasis::kPrimary, ui::Emphasis::kNormal, ui::Emphasis::kQuiet,
                                ui::Emphasis::kDanger}) {
    auto row = ui::Row(card, "Row", ui::kWideGap);
    for (int state = 0; state < 4; ++state) {
      // The four rows reuse the names State0 to State3, so a search for "State1" finds the second
      // button of each row.
      auto button =
          ui::StyledButton(row, fmt::format("State{}", state), "Deploy", ui::Icon::kPlay, emphasis)
              .Width(160);
      // The locked look needs no input, so it is set here. Hover and press come from
      // PointAtStates, and State0 is left at rest.
      if (state == 3) button->interactable = false;
    }
  }
  auto tiles = ui::Row(card, "Tiles", ui::kWideGap);
  for (int state = 0; state < 4; ++state)
    ui::Tile(tiles, fmt::format("Tile{}", state)).Size(160, 64);
}

/// Puts the mouse over the second of each row and a finger on the third.
void PointAtStates() {
  // Needs widgets that have already been laid out, since it aims at the centres of their
  // rectangles on the screen.
  for (const engine::PressableWidget& widget : engine::PressableWidgets()) {
    if (widget.name == "State1" || widget.name == "Tile1") {
      engine::InputFeed::MoveMouse(widget.screenRect.Centre(), {});
      // There is a single mouse, so it visits the widgets in turn. Letting time pass here gives
      // each visit its own moment before the next move replaces it.
      Advance(0.05f);
    }
  }
  int finger = 1;
  for (const engine::PressableWidget& widget : engine::PressableWidgets()) {
    if (widget.name == "State2" || widget.name == "Tile2")
      engine::InputFeed::FingerDown(finger++, widget.screenRect.Centre());
  }
}

const Exhibit kWidgets("widgets", [] {
  Sheet sheet(2, 960, 540);
  // Caption and builder. Plain function pointers are enough, as the builders capture nothing.
  const std::pair<const char*, void (*)(Ref<Node>)> screens[] = {
      {"Page, card, fields and buttons", BuildSettings},
      {"Dialog", BuildDialog},
      {"List of tiles with pictures", BuildStore},
      {"HUD", BuildHud}};
  for (const auto& [caption, build] : screens) {
    ClearScene();
    build(ui::Canvas());
    // Half a second lets the screen settle, so that the picture doesn't catch widgets on their way
    // in.
    Advance(0.5f);
    sheet.AddScreen(caption);
  }
  ClearScene();
  BuildStates(ui::Canvas());
  Advance(0.3f);
  // The picture is thrown away. Drawing once at the sheet's own size comes before PointAtStates
  // reads where the widgets are, so its aim fits the screen that is saved.
  Screenshot(960, 540);
  PointAtStates();
  // Gives the buttons time to show the input before the screen is taken.
  Advance(0.1f);
  sheet.AddScreen("Button states");
  for (int finger = 1; finger < 3; ++finger) engine::InputFeed::FingerUp(finger, {0, 0});
  sheet.Save("widgets");
  // The same height-led layouts on other shapes of screen: 960 by 720 is 4:3, and 1260 by 540 is
  // 21:9. Settings and HUD are chosen because they pin widgets to opposite edges, where a change
  // of shape shows.
  for (const auto& [name, size] : {std::pair{"widgets-4x3", glm::ivec2(960, 720)},
                                   std::pair{"widgets-21x9", glm::ivec2(1260, 540)}}) {
    Sheet aspects(2, size.x, size.y);
    for (auto build : {BuildSettings, BuildHud}) {
      ClearScene();
      build(ui::Canvas());
      Advance(0.5f);
      // The name serves as caption here and as file name below.
      aspects.AddScreen(name);
    }
    aspects.Save(name);
  }
});

const Exhibit kIcons("icons", [] {
  ClearScene();
  const Ref<Node> canvas = ui::Canvas();
  // Full alpha makes the panel colour opaque, so the icons stand on an even ground.
  ui::Plate(canvas, "Paper", ui::kPanel.WithAlpha(1));
  auto grid = ui::Grid(canvas, "Icons", {64, 64}, 16, 8).At(ui::kCentre);
  // Walks the code points from kBullet to kMouseRight, both included. This relies on the two being
  // the lowest and highest of an unbroken run: an icon numbered outside it would not be drawn, and
  // a gap would be drawn as an icon that doesn't exist.
  for (char32_t code = static_cast<char32_t>(ui::Icon::kBullet);
       code <= static_cast<char32_t>(ui::Icon::kMouseRight); ++code) {
    ui::Symbol(grid, "Icon", static_cast<ui::Icon>(code), 48);
  }
  // A second helping of sixteen icons in the accent colour, to show how they take a tint.
  for (ui::Icon icon : {ui::Icon::kAdd, ui::Icon::kHome, ui::Icon::kSettings, ui::Icon::kLock,
                        ui::Icon::kStar, ui::Icon::kHeart, ui::Icon::kShield, ui::Icon::kTrophy,
                        ui::Icon::kMap, ui::Icon::kBackpack, ui::Icon::kMedicine, ui::Icon::kFood,
                        ui::Icon::kDrink, ui::Icon::kCar, ui::Icon::kPlane, ui::Icon::kFlame}) {
    ui::Symbol(grid, "Icon", icon, 48).Tinted(ui::kAccent);
  }
  for (ui::Reticle reticle :
       {ui::Reticle::kCross, ui::Reticle::kDot, ui::Reticle::kCircle, ui::Reticle::kHitMarker}) {
    // Sized to the grid's 64 by 64 cells, larger than the icons' 48.
    ui::Picture(grid, "Reticle", ui::ReticleSprite(reticle)).Size(64, 64);
  }
  Advance(0.2f);
  // Saved as one screenshot and not through a Sheet, so it carries no captions.
  SavePicture("icons", Screenshot(1280, 400));
});

}  // namespace
}  // namespace gallery
