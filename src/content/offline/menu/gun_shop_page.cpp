#include <optional>

#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "offline/menu/gun_table.h"

namespace content::menu_pages {
namespace {

constexpr Color kShopTint = Color::Hex(0x58b7f2, 0);  ///< The glow would haze the guns.

/// The Buy button is amber only while the coins are there; short of them it turns to a plain
/// button, still pressed to hear how many are missing. A gun of the player's own is marked so
/// by its name: the one shown when a mission is chosen goes into it.
class BuyLook : public Component {
 public:
  Ref<om::Upgradepage> shop;
  Ref<engine::Graphic> face, icon, label;
  Ref<Node> owned;

  void OnLateFrame() override {
    if (!shop) return;
    const bool isOwned = om::Upgradepage::IsGunOwned(om::Upgradepage::Gunindexvalue);
    if (owned && owned->IsActiveSelf() != isOwned) owned->SetActive(isOwned);
    const bool affordable = shop->CoinsShort() == 0;
    if (affordable == shown_) return;
    shown_ = affordable;
    if (face) face->color = affordable ? ui::kAccent : ui::kRaised;
    for (const Ref<engine::Graphic>& ink : {icon, label}) {
      if (ink) ink->color = affordable ? ui::kOnAccent : ui::kMutedText;
    }
  }

 private:
  std::optional<bool> shown_;
};

Ref<engine::Graphic> GraphicOf(const Ref<Node>& button, std::string_view part) {
  const Ref<Node> node = button->FindDescendant(part);
  return node ? node->Get<engine::Graphic>() : nullptr;
}

/// A stat as a caption over its number.
Ref<engine::Text> AddStat(Ref<Node> row, std::string name, std::string caption) {
  auto column = ui::Column(row, name + "Stat", 2).Width(120);
  ui::Caption(column, name + "Caption", std::move(caption));
  return ui::Heading(column, std::move(name));
}

/// An arrow at one side of the screen; its face is what the shop dims at the end of the list.
Ref<engine::Image> AddArrow(Ref<Node> page, std::string name, ui::Icon icon, Vec2 side, ui::Key key,
                            std::function<void()> step) {
  auto arrow = ui::IconButton(ui::Over(page), std::move(name), icon, std::move(step))
                   .Size(72, 72)
                   .At(side, {32, 40})
                   .Silent()
                   .WithKey(key);
  return arrow.Frame()->Get<engine::Image>();
}

void AddPanel(Ref<Node> page, Ref<om::Upgradepage> shop) {
  auto panel = ui::Card(page, "GunPanel", ui::kGap).Width(980).At(ui::kBottom, {0, 0});
  auto top = ui::Row(panel, "NameRow", ui::kWideGap);
  shop->Assignname = ui::Title(top, "Assignname", "Pipit").Justified(ui::Align::kStart);
  const auto owned = ui::Chip(top, "Ownedmark");
  ui::Symbol(owned, "Ownedicon", ui::Icon::kCheck, 20).Tinted(ui::kAccent);
  ui::Label(owned, "Ownedtext", "Yours");
  ui::Spacer(top);
  shop->Assignpower = AddStat(top, "Assignpower", "Power");
  shop->Assigndamage = AddStat(top, "Assigndamage", "Damage");
  shop->Assignbullets = AddStat(top, "Assignbullets", "Rounds");

  auto actions = ui::Row(panel, "Actions", ui::kWideGap);
  ui::Button(actions, "GetMoney", "+1000 coins", ui::Icon::kVideo, shop,
             &om::Upgradepage::GetMoney);
  ui::Spacer(actions);
  // A press that buys nothing says why, rather than seeming not to work.
  auto buy =
      ui::PrimaryButton(actions, "Purchasegunnow", "Buy", ui::Icon::kCart,
                        [shop] {
                          if (!shop) return;
                          if (const int missing = shop->CoinsShort(); missing > 0) {
                            ui::Toast(fmt::format(
                                "{} more coins needed: win a mission or watch a video", missing));
                          }
                          shop->Purchasegunnow();
                        })
          .Width(260)
          .Silent()
          .WithKey(ui::Key::kB);
  shop->_Pricetext = ui::CoinChip(buy, "_Pricetext");
  shop->Buytbutton = buy.Frame();
  // On the panel, which stays up while the Buy button comes and goes.
  const auto look = panel.Frame()->Add<BuyLook>();
  look->shop = shop;
  look->face = buy.Frame()->Get<engine::Graphic>();
  look->icon = GraphicOf(buy.Frame(), "Icon");
  look->label = GraphicOf(buy.Frame(), "Label");
  look->owned = panel.Frame()->FindDescendant("Ownedmark");
  shop->Playbutton = ui::PrimaryButton(actions, "Playbuttonclicked", "Choose mission",
                                       ui::Icon::kPlay, shop, &om::Upgradepage::Playbuttonclicked)
                         .Width(260)
                         .Silent()
                         .WithKey(ui::Key::kReturn)
                         .Frame();
}

}  // namespace

Ref<om::Upgradepage> AddGunShop(Ref<Node> canvas, const ArmourySet& set) {
  auto page = ui::Page(canvas, "Upgradepage", "Armoury", 0);
  // Under the page's content, to set the panel off from the rack.
  ui::Scrim(ui::Over(page), ui::kBottom, 300, 0.7f).Frame()->SetSiblingIndex(0);
  const auto shop = page.Frame()->Add<om::Upgradepage>();
  shop->Setanim = ui::Slide(page, ui::kBottom);
  ui::BackButton(page, "ShowModeselectionpage", shop, &om::Upgradepage::ShowModeselectionpage)
      .Silent();
  ui::IconButton(ui::TitleBar(page), "Backbuttonclicked", ui::Icon::kHome, shop,
                 &om::Upgradepage::Backbuttonclicked)
      .Silent();
  ui::Button(ui::TitleBar(page), "ShowStorenow", "Store", ui::Icon::kStore, shop,
             &om::Upgradepage::ShowStorenow)
      .Silent();
  shop->Availablecahtext = ui::CoinChip(ui::TitleBar(page), "Availablecahtext");
  shop->Previousbutton =
      AddArrow(page, "Prevbuttonclicked", ui::Icon::kPrevious, ui::kLeft, ui::Key::kLeft,
               engine::Bind(shop, &om::Upgradepage::Prevbuttonclicked));
  shop->Nextbutton =
      AddArrow(page, "Nextbuttonclicked", ui::Icon::kNext, ui::kRight, ui::Key::kRight,
               engine::Bind(shop, &om::Upgradepage::Nextbuttonclicked));
  AddPanel(page, shop);

  for (int gun = 0; gun < offline::menu::kShopGunCount; ++gun) {
    const offline::menu::GunTuning& tuning = offline::menu::kGuns[gun];
    shop->Gunprices.push_back(tuning.price);
    shop->Gunnames.emplace_back(tuning.name);
    shop->UpgradeWeapons.push_back(
        {.Powervalue = tuning.power, .Damage = tuning.damage, .Bullets = tuning.clip});
  }
  shop->Allguns = set.guns;
  for (const Ref<Node>& gun : set.guns) gun->SetActive(false);
  shop->Gunspositions = set.viewpoints;
  shop->Allweapons = set.shopGuns;
  set.shopGuns->SetActive(false);
  shop->Colorvalue = kShopTint;

  const int shown = std::clamp(om::Upgradepage::Gunindexvalue, 0, offline::menu::kShopGunCount - 1);
  const Ref<Node> rig = engine::CreateNode("Camparentobj", set.viewpoints[shown]);
  shop->Camparentobj = rig;
  shop->Upgradecam = AddGunCamera(rig)->node();
  return shop;
}

}  // namespace content::menu_pages
