#include "content/art/gear/weapons.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "engine/render/renderer.h"
#include "offline/menu/modeselectionpage.h"
#include "offline/menu/zoneselectionpage.h"

namespace content::menu_pages {
namespace {

constexpr Vec2 kModeTileSize{400, 330};

engine::SpritePtr GunPicture(art::Weapon weapon) {
  return ui::ModelSprite(fmt::format("MenuGun{}", static_cast<int>(weapon)),
                         [weapon](Ref<Node> root) { art::AddWeaponRenderer(root, weapon); },
                         {.width = 512, .height = 256, .viewAngles = {12, 250, 0}});
}

/// A large tile with a gun's picture, a name and a line on what it offers.
void AddModeTile(Ref<Node> row, std::string name, std::string title, std::string line,
                 art::Weapon weapon, std::function<void()> choose) {
  auto tile =
      ui::Tile(row, std::move(name), std::move(choose)).Size(kModeTileSize.x, kModeTileSize.y);
  tile.Silent();
  ui::Picture(tile, "Picture", GunPicture(weapon)).Size(360, 180).At(ui::kTop, {0, 16});
  auto words = ui::Column(tile, "Words", ui::kGap).Width(352).At(ui::kBottom, {0, 24});
  ui::Heading(words, "Name", std::move(title)).Justified(ui::Align::kStart);
  ui::Paragraph(words, "Line", std::move(line));
}

}  // namespace

void AddModePage(Ref<Node> canvas) {
  auto page = ui::Page(canvas, "Modeselectionpage", "Choose a mode", 0.25f);
  const auto modes = page.Frame()->Add<om::Modeselectionpage>();
  modes->Setanim = ui::Slide(page);
  ui::BackButton(page, "ShowMenunow", modes, &om::Modeselectionpage::ShowMenunow).Silent();
  modes->Storetext = ui::CoinChip(ui::TitleBar(page), "Storetext");

  auto row = ui::Row(page, "Modes", 40).At(ui::kCentre, {0, -20});
  AddModeTile(row, "Singmodesleected", "Campaign",
              "Thirty drops behind the lines, one after another. Pick a gun and go.",
              art::Weapon::kWarden, engine::Bind(modes, &om::Modeselectionpage::Singmodesleected));
  AddModeTile(row, "ShowTeammode", "Squad drop",
              "The same missions with your squad jumping beside you.", art::Weapon::kHarrow,
              engine::Bind(modes, &om::Modeselectionpage::ShowTeammode));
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
  for (int zone = 0; zone < 3; ++zone) {
    auto tile = ui::Tile(row, "Zoneclicked", zones, &om::Zoneselectionpage::Zoneclicked, zone + 1)
                    .Size(300, 200)
                    .Silent();
    ui::Symbol(tile, "Icon", ui::Icon::kMap, 56).Tinted(ui::kAccent).At(ui::kTop, {0, 36});
    ui::Heading(tile, "Name", names[zone]).At(ui::kBottom, {0, 32});
  }
}

}  // namespace content::menu_pages
