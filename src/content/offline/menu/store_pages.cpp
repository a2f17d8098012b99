/*
 * Builds the store dialog and its two pop-ups, which sell packs of grenades and of rockets. The
 * pack tables feed both sides of a sale: FillPrices copies them into the Purchasegrenades
 * behaviour, and AddPackPopup writes the same figures on the tiles. A tile then passes just its
 * index to the behaviour, so the order of a table must be the same in both places. The store's
 * buttons are also listed in the Storepage, each with an animator that makes it bob.
 */
#include "content/art/gear/weapons.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "content/offline/menu/model_pictures.h"
#include "engine/render/renderer.h"
#include "offline/menu/storepage.h"

namespace content::menu_pages {
namespace {

struct Pack {
  int count;
  int price;
};

// Larger packs cost less apiece: grenades come to 100, 87.5 and 75 coins each, and rockets to 250,
// 220 and 200. A change to one price should keep that slope.
constexpr Pack kGrenadePacks[] = {{3, 300}, {8, 700}, {20, 1500}};
constexpr Pack kLauncherPacks[] = {{2, 500}, {5, 1100}, {12, 2400}};

/// A square picture; a long launcher is seen more from its end, so that it fills one.
engine::SpritePtr PackPicture(art::Weapon weapon) {
  const Vec3 view = weapon == art::Weapon::kLauncher ? Vec3(28, 200, 0) : Vec3(20, 235, 0);
  return WeaponPicture(weapon, {256, 256}, view);
}

/// A bobbing that draws the eye to a button; the store starts it on one or two of them.
Ref<engine::Animator> AddAttention(Ref<Node> button) {
  engine::Clip bob{.name = "Bob", .length = 1.1f, .loops = true};
  // Swells by 7 per cent at the halfway point, 0.55 s, and returns to its starting size at 1.1 s,
  // so the loop has no visible seam.
  bob.tracks.push_back({.scale = {{0, Vec3(1)}, {0.55f, Vec3(1.07f, 1.07f, 1)}, {1.1f, Vec3(1)}}});
  engine::AnimatorLayer layer{.name = "Bob",
                              .states = {{.name = "Bob", .clip = engine::Share(bob)}}};
  const auto animator = button->Add<engine::Animator>();
  animator->SetGraph(engine::Share(engine::AnimatorGraph{.layers = {std::move(layer)}}));
  // Runs by the real clock, so the bobbing doesn't depend on the speed of game time.
  animator->useRealTime = true;
  animator->SetEnabled(false);
  return animator;
}

/// A pop-up of three packs, each a tile that buys it.
template <class Buy>
Ref<Node> AddPackPopup(Ref<Node> canvas, std::string name, std::string title, art::Weapon picture,
                       ui::Icon icon, const Pack (&packs)[3], Buy buy, std::string buyName,
                       Ref<engine::Text>& coins, Ref<engine::Text>& owned,
                       std::function<void()> close) {
  auto dialog = ui::Dialog(canvas, std::move(name), std::move(title), 760);
  // Opaque, since it opens over the store.
  auto backing = ui::Plate(ui::Over(ui::Parent(dialog).Content()), "Backing",
                           ui::kPanel.WithAlpha(1), ui::kRadius + 6);
  backing->catchesPointers = false;
  // Moved to the front of the sibling list so that it is drawn behind the dialog's content, though
  // it was added later.
  backing.Frame()->SetSiblingIndex(0);
  ui::BackButton(dialog, "Close", std::move(close));
  auto status = ui::Row(dialog, "Status", ui::kWideGap);
  // The two texts are references to the caller's fields, so these assignments hand the new widgets
  // straight to the purchasing behaviour.
  owned = ui::Counter(status, "Owned", icon);
  ui::Spacer(status);
  coins = ui::CoinChip(status, "Coins");
  auto row = ui::Row(dialog, "Packs", ui::kWideGap);
  // The array parameter fixes the count at three at compile time, so this bound can't run past the
  // table. Each tile keeps its own copies of the action and the index, which have to outlive this
  // call.
  for (int pack = 0; pack < 3; ++pack) {
    auto tile = ui::Tile(row, buyName, [buy, pack] { buy(pack); }).Height(230).Grow();
    ui::Picture(tile, "Picture", PackPicture(picture)).Size(120, 120).At(ui::kTop, {0, 12});
    ui::Heading(tile, "Count", fmt::format("× {}", packs[pack].count)).At(ui::kBottom, {0, 64});
    ui::CoinChip(tile, "Price", std::to_string(packs[pack].price)).At(ui::kBottom, {0, 16});
  }
  return dialog;
}

void FillPrices(const Pack (&packs)[3], List<int>& prices, List<int>& counts) {
  // Appends to two lists that run in step: the grenade table gives prices 300, 700, 1500 and
  // counts 3, 8, 20. Nothing is cleared first, so filling the same lists twice would double them.
  for (const Pack& pack : packs) {
    prices.push_back(pack.price);
    counts.push_back(pack.count);
  }
}

}  // namespace

void AddStore(Ref<Node> canvas) {
  auto dialog = ui::Dialog(canvas, "Storepage", "Store", 560);
  const auto store = dialog.Frame()->Add<om::Storepage>();
  store->Setanim = ui::Slide(dialog, ui::kTop);
  ui::BackButton(dialog, "Showupgradenow", store, &om::Storepage::Showupgradenow).Silent();
  auto balance = ui::Row(dialog, "Balance", ui::kGap);
  ui::Label(balance, "BalanceCaption", "Your coins");
  ui::Spacer(balance);
  store->Availablecashtext = ui::CoinChip(balance, "Availablecashtext");

  // Sits on a child of the canvas beside the dialog, so switching the dialog off doesn't switch
  // this behaviour off with it.
  const auto packs = canvas->AddChild("Purchasegrenades")->Add<om::Purchasegrenades>();
  FillPrices(kGrenadePacks, packs->Grenadesprices, packs->Assigngrenades);
  FillPrices(kLauncherPacks, packs->Launcherprices, packs->AssignLauncher);
  // Pushes a button and its animator together, so that one index serves both lists: 0 for
  // grenades, 1 for rockets and, from the lines added by hand below, 2 for the video.
  const auto add = [&](std::string name, std::string label, ui::Icon icon, auto action) {
    auto button = ui::Button(dialog, std::move(name), std::move(label), icon, packs, action);
    store->Allbuttonobjs.push_back(button.Frame());
    store->Allbuttonanims.push_back(AddAttention(button.Frame()));
  };
  add("OpenGreandepoupup", "Grenade packs", ui::Icon::kGrenade,
      &om::Purchasegrenades::OpenGreandepoupup);
  add("OpenLauncherpoupup", "Rocket packs", ui::Icon::kRocket,
      &om::Purchasegrenades::OpenLauncherpoupup);
  // Looks the armoury page up at the moment of the click, and does nothing if there is none.
  auto video =
      ui::PrimaryButton(dialog, "GetMoney", "Watch a video for 1000 coins", ui::Icon::kVideo, [] {
        if (om::Upgradepage::Obj) om::Upgradepage::Obj->GetMoney();
      });
  store->Allbuttonobjs.push_back(video.Frame());
  store->Allbuttonanims.push_back(AddAttention(video.Frame()));

  // Made after the store dialog on the same canvas, so that it opens on top of it.
  packs->Granadepopup =
      AddPackPopup(canvas, "Granadepopup", "Grenades", art::Weapon::kGrenade, ui::Icon::kGrenade,
                   kGrenadePacks, engine::Bind(packs, &om::Purchasegrenades::Purchasegrenadesnow),
                   "Purchasegrenadesnow", packs->Availabetext1, packs->Availablegrenadestext,
                   engine::Bind(packs, &om::Purchasegrenades::CloseGreandepoupup));
  packs->Launcherpopup =
      AddPackPopup(canvas, "Launcherpopup", "Rockets", art::Weapon::kLauncher, ui::Icon::kRocket,
                   kLauncherPacks, engine::Bind(packs, &om::Purchasegrenades::PurchaseLaunchersnow),
                   "PurchaseLaunchersnow", packs->Availabletext2, packs->Availablelaunchertext,
                   engine::Bind(packs, &om::Purchasegrenades::CloseLauncherpoupup));
}

}  // namespace content::menu_pages
