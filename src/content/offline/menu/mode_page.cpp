/*
 * Builds two pages of the offline menu: the choice of mode, with a card of instructions, and the
 * choice of zone. Each page function first makes the page, then adds a behaviour to the page's
 * frame, and only then the buttons and tiles, because these are bound to that behaviour's methods.
 * The behaviour in turn is handed the slide animation and the coin text it works with. After that,
 * control runs from a click through the bound method, and nothing here is called again.
 */
#include "content/art/gear/weapons.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "content/offline/menu/model_pictures.h"
#include "engine/render/renderer.h"
#include "offline/menu/modeselectionpage.h"
#include "offline/menu/zoneselectionpage.h"

namespace content::menu_pages {
namespace {

constexpr Vec2 kModeTileSize{400, 330};

/// A large tile with a gun's picture, a name and a line on what it offers.
void AddModeTile(Ref<Node> row, std::string name, std::string title, std::string line,
                 art::Weapon weapon, std::function<void()> choose) {
  auto tile =
      ui::Tile(row, std::move(name), std::move(choose)).Size(kModeTileSize.x, kModeTileSize.y);
  // Every tile made here answers to Return, which suits a page with a single tile. A second one on
  // the same page needs a key of its own, or both would claim Return.
  tile.Silent().WithKey(ui::Key::kReturn);
  // Taken at 512 by 256 and shown at 360 by 180: both are two to one, so the gun is scaled down
  // without being stretched. Keep that ratio if either size changes.
  ui::Picture(tile, "Picture", WeaponPicture(weapon, {512, 256}, {12, 250, 0}))
      .Size(360, 180)
      .At(ui::kTop, {0, 16});
  auto words = ui::Column(tile, "Words", ui::kGap).Width(352).At(ui::kBottom, {0, 24});
  ui::Heading(words, "Name", std::move(title)).Justified(ui::Align::kStart);
  ui::Paragraph(words, "Line", std::move(line));
}

/// What a mission asks of the player, for a newcomer.
void AddSteps(Ref<Node> row) {
  auto card = ui::Card(row, "Steps", ui::kWideGap).Width(400);
  ui::Heading(card, "StepsHeading", "How a drop goes").Justified(ui::Align::kStart);
  // The rows appear on the card in the order of this array, so it has to follow the course of a
  // mission.
  const std::pair<ui::Icon, const char*> steps[] = {
      {ui::Icon::kRifle, "Pick a gun in the armoury, or buy a better one."},
      {ui::Icon::kMap, "Choose one of the missions you have opened."},
      {ui::Icon::kParachute, "Jump from the helicopter and open your canopy."},
      {ui::Icon::kSkull, "Reach the kill target to win coins and the next mission."}};
  for (const auto& [icon, text] : steps) {
    auto line = ui::Row(card, "Step", ui::kWideGap);
    ui::Symbol(line, "StepIcon", icon, 26).Tinted(ui::kAccent);
    ui::Paragraph(line, "StepText", text).Width(300);
  }
}

}  // namespace

void AddModePage(Ref<Node> canvas) {
  auto page = ui::Page(canvas, "Modeselectionpage", "Play offline", 0.25f);
  // The page's frame holds the behaviour, so it comes before the back button and the tile, which
  // both bind to it.
  const auto modes = page.Frame()->Add<om::Modeselectionpage>();
  modes->Setanim = ui::Slide(page);
  ui::BackButton(page, "ShowMenunow", modes, &om::Modeselectionpage::ShowMenunow).Silent();
  modes->Storetext = ui::CoinChip(ui::TitleBar(page), "Storetext");

  auto row = ui::Row(page, "Modes", 40).At(ui::kCentre, {0, -20});
  AddModeTile(row, "Singmodesleected", "Campaign",
              "Thirty drops behind the lines, one after another. Pick a gun and go.",
              art::Weapon::kWarden, engine::Bind(modes, &om::Modeselectionpage::Singmodesleected));
  AddSteps(row);
}

void AddZonePage(Ref<Node> canvas) {
  auto page = ui::Page(canvas, "Zoneselectionpage", "Zones", 0.35f);
  const auto zones = page.Frame()->Add<om::Zoneselectionpage>();
  zones->Setanim = ui::Slide(page);
  ui::BackButton(page, "ShowMenunow", zones, &om::Zoneselectionpage::ShowMenunow).Silent();
  zones->Availablecash = ui::CoinChip(ui::TitleBar(page), "Availablecash");
  ui::Button(ui::TitleBar(page), "ShowStorenow", "Store", ui::Icon::kStore, zones,
             &om::Zoneselectionpage::ShowStorenow)
      .Silent();
  ui::Button(ui::TitleBar(page), "ShowUpgradepage", "Armoury", ui::Icon::kRifle, zones,
             &om::Zoneselectionpage::ShowUpgradepage)
      .Silent();
  auto row = ui::Row(page, "Zones", 40).At(ui::kCentre);
  const char* names[] = {"Coast road", "Hill country", "River delta"};
  // Zones are counted from one in Zoneclicked but from zero in the names: "Coast road" at index 0
  // sends 1, and "River delta" at index 2 sends 3. The bound of 3 has to match the length of the
  // names.
  for (int zone = 0; zone < 3; ++zone) {
    auto tile = ui::Tile(row, "Zoneclicked", zones, &om::Zoneselectionpage::Zoneclicked, zone + 1)
                    .Size(300, 200)
                    .Silent();
    ui::Symbol(tile, "Icon", ui::Icon::kMap, 56).Tinted(ui::kAccent).At(ui::kTop, {0, 36});
    ui::Heading(tile, "Name", names[zone]).At(ui::kBottom, {0, 32});
  }
}

}  // namespace content::menu_pages
