#include "content/online/items/inventory_screen.h"

#include "content/art/theme/theme.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/inventory/gui_craft.h"
#include "online/framework/inventory/gui_drag.h"
#include "online/framework/inventory/gui_gun_shortcut.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/inventory/gui_tooltip.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/item_data.h"
#include "online/framework/world/tweens.h"

namespace content::online {

using namespace engine;
using ::online::EquipType;

namespace {

constexpr Vec2 kSlotSize{136, 170};
constexpr int kColumns = 4;
constexpr float kCraftWidth = 620;
constexpr float kAboveShortcuts = 44;  ///< Units that the big pages stand above the middle.
constexpr float kEquipRowHeight = 48;
constexpr float kEquipWidth = 600;
constexpr float kPageRise = 24;         ///< Units that the crafting page rises as it opens.
constexpr float kPageRiseTime = 0.18f;  ///< Seconds.

/// A slot: the item's picture, name and count, and its two buttons.
void BuildSlot(Ref<Node> root) {
  const Ref<::online::GUIItemCollector> slot = root->Add<::online::GUIItemCollector>();
  root->Add<::online::DragItem>()->GUIItem = slot;
  root->Add<::online::DropSwapItem>()->GUIItem = slot;
  const Ref<::online::TooltipTrigger> trigger = root->Add<::online::TooltipTrigger>();
  const auto tile =
      ui::Tile(root, "Slot", trigger, &::online::TooltipTrigger::SelectAtPointer).Fill();
  // On the tile, whose button would keep the secondary click from going further.
  const Ref<::online::GUIItemUse> use = tile.Frame()->Add<::online::GUIItemUse>();
  use->guiitem = slot;
  slot->Icon = ui::Picture(tile, "Icon").Size(96, 96).At(ui::kTop, {0, 8});
  slot->Name = ui::Caption(tile, "Name").At(ui::kTop, {0, 106});
  slot->Num = ui::CountBadge(tile, "Num").At(ui::kTopRight, {8, 8});
  const auto buttons = ui::Row(tile, "Buttons", ui::kGap).At(ui::kBottom, {0, 6});
  use->UseBT =
      ui::Button(buttons, "Use", "Use", use, &::online::GUIItemUse::Use).Size(64, 30).Frame();
  use->DropBT = ui::Button(buttons, "Drop", "Drop", use, &::online::GUIItemUse::DropToGround)
                    .Size(64, 30)
                    .Frame();
}

struct EquipSlot {
  const char* caption;
  EquipType type;
  const char* tag;
};

const EquipSlot kEquipSlots[] = {
    {"Head", EquipType::Head, "Head"},
    {"Body", EquipType::Armor, "Armor"},
    {"Back", EquipType::BackPack, "BackPack"},
    {"Primary 1", EquipType::PrimaryGun, "Primary1"},
    {"Primary 2", EquipType::PrimaryGun, "Primary2"},
    {"Sidearm", EquipType::SecondaryGun, "Secondary"},
    {"Blade", EquipType::MeleeWeapon, "Melee"},
    {"Grenade", EquipType::Grenade, "Grenade"},
    {"Hands", EquipType::Use, "Use"},
};

/// The column of what the player wears, each with buttons to hold it, take it off or drop it.
/// Each row is named as its attach point: the back carries two long guns.
Ref<::online::GUIItemEquippedLoader> AddEquipment(Ref<Node> page) {
  const auto card = ui::Card(page, "Equipment", ui::kGap);
  // Wide enough that the longer names show at the size of the rest.
  card.Widget()->SetSizeDelta({kEquipWidth, 0});
  ui::Heading(card, "EquipmentTitle", "Equipped");
  const Ref<::online::GUIItemEquippedLoader> loader =
      card.Frame()->Add<::online::GUIItemEquippedLoader>();
  for (const EquipSlot& each : kEquipSlots) {
    // Low enough that the whole column stands above the shortcut bar.
    const auto row = ui::ListRow(card, std::string("Equip") + each.tag).Height(kEquipRowHeight);
    const Ref<::online::GUIItemCollector> shown = row.Frame()->Add<::online::GUIItemCollector>();
    const Ref<::online::GUIItemEquipped> slot = row.Frame()->Add<::online::GUIItemEquipped>();
    slot->Type = each.type;
    slot->Tag = each.tag;
    slot->guiItem = shown;
    row.Frame()->Add<::online::DragEquipped>()->GUIItem = shown;
    row.Frame()->Add<::online::TooltipTrigger>()->Type = "Equipped";
    ui::Caption(row, "Caption", each.caption).Width(100);
    shown->Icon = ui::Picture(row, "Icon").Size(40, 40);
    shown->Name = ui::Label(row, "Name").Grow();
    shown->Details = ui::Caption(row, "Empty", "-").Grow().Frame();
    // An empty row has nothing to hold, take off or drop.
    const auto actions = ui::Row(row, "Actions", ui::kGap);
    ui::Button(actions, "Toggle", "Hold", slot, &::online::GUIItemEquipped::Toggle).Size(64, 30);
    ui::Button(actions, "DropBackToInventory", "Off", slot,
               &::online::GUIItemEquipped::DropBackToInventory)
        .Size(52, 30);
    ui::Button(actions, "DropToGround", "Drop", slot, &::online::GUIItemEquipped::DropToGround)
        .Size(64, 30);
    slot->Actions = actions.Frame();
    loader->ItemEquippeds.push_back(slot);
  }
  return loader;
}

constexpr float kProgressWidth = 120;

/// The progress of a craft: a track that fills from its left end, and the seconds left beside it.
Ref<::online::ValueBar> AddProgress(ui::Parent parent) {
  const auto fill = ui::Bar(parent, "Process").Width(kProgressWidth + 4).Height(10);
  const Ref<Widget> bar = fill->node().Get<Widget>();
  bar->SetAnchors({0, 0}, {0, 1});
  bar->SetPivot({0, 0.5f});
  bar->SetSizeDelta({kProgressWidth, -4});
  bar->SetAnchoredPosition({2, 0});
  fill->SetFillAmount(1);
  const Ref<::online::ValueBar> progress = fill.Widget()->node().Add<::online::ValueBar>();
  progress->Bar = bar;
  progress->BarBG = fill.Widget();
  progress->ValueText = ui::Caption(parent, "ProcessText").Width(70);
  return progress;
}

/// A recipe of the list: press it to see what it takes.
void BuildRecipe(Ref<Node> root, bool selected) {
  root->Add<Widget>()->SetSizeDelta({kCraftWidth, 64});
  Ref<::online::GUICraft> craft;
  Ref<::online::GUICrafting> crafting;
  if (selected) {
    crafting = root->Add<::online::GUICrafting>();
    craft = crafting;
  } else {
    craft = root->Add<::online::GUICraft>();
  }
  const auto row = ui::ListRow(root, "Row").Fill();
  const auto pick = ui::Tile(row, "Craft", craft, &::online::GUICraft::Craft).Size(280, 56);
  craft->Icon = ui::Picture(pick, "Icon").Size(48, 48).At(ui::kLeft, {8, 0});
  craft->Name = ui::Label(pick, "Name").At(ui::kLeft, {68, 0});
  if (!selected) return;
  crafting->Process = AddProgress(row);
  crafting->CraftButton =
      ui::Button(row, "ConfirmCraft", "Craft", crafting, &::online::GUICrafting::ConfirmCraft)
          .Size(90, 36)
          .Frame();
}

/// An ingredient of the open recipe.
void BuildNeed(Ref<Node> root) {
  root->Add<Widget>()->SetSizeDelta({kCraftWidth, 44});
  const Ref<::online::GUIItemDataNeed> need = root->Add<::online::GUIItemDataNeed>();
  const auto row = ui::Row(root, "Row", ui::kGap).Fill().Padded(48, 0);
  need->Icon = ui::Picture(row, "Icon").Size(36, 36);
  need->Name = ui::Caption(row, "Name").Width(200);
  need->Num = ui::Label(row, "Num");
}

/// Five places at the bottom of the view, worn with the keys 1 to 5.
void AddShortcutBar(Ref<Node> hud) {
  const Key keys[] = {Key::k1, Key::k2, Key::k3, Key::k4, Key::k5};
  const auto bar = ui::Row(hud, "Shortcuts", ui::kGap).At(ui::kBottom, {0, 16});
  for (int index = 0; index < std::ssize(keys); ++index) {
    const auto place = ui::Panel(bar, "Shortcut" + std::to_string(index)).Size(72, 72);
    if (const Ref<Image> surface = place.Frame()->Get<Image>()) surface->catchesPointers = true;
    const Ref<::online::GUIItemCollector> shown = place.Frame()->Add<::online::GUIItemCollector>();
    shown->Icon = ui::Picture(place, "Icon").Size(60, 60).At(ui::kCentre);
    shown->Num = ui::Caption(place, "Num").At(ui::kTopRight, {6, 4});
    const Ref<::online::DropShortcut> shortcut = place.Frame()->Add<::online::DropShortcut>();
    shortcut->ShortcutIndex = index;
    shortcut->Key = keys[index];
    shortcut->guiItem = shown;
    place.Frame()->Add<::online::DragShortcut>()->GUIItem = shown;
    ui::Caption(place, "Key", std::to_string(index + 1)).At(ui::kBottomLeft, {6, 4});
  }
}

struct GunShortcut {
  EquipType type;
  const char* tag;  ///< Of the attach point, as the equipment column names it.
  Key key;
};

// The keys after the shortcut bar's.
const GunShortcut kGunShortcuts[] = {
    {EquipType::PrimaryGun, "Primary1", Key::k6},    {EquipType::PrimaryGun, "Primary2", Key::k7},
    {EquipType::SecondaryGun, "Secondary", Key::k8}, {EquipType::MeleeWeapon, "Melee", Key::k9},
    {EquipType::Grenade, "Grenade", Key::k0},        {EquipType::Use, "Use", Key::kH},
};

constexpr float kGunSlot = 56;
constexpr float kOverShortcuts = 100;  ///< Units from the bottom to a touch screen's gun row.

/// What the player wears and can take in hand, each on its key or a press; the one in hand is lit.
/// At the lower left, under the chat; a touch screen has its stick there, and the row over the
/// shortcut bar instead.
Ref<::online::GUIItemEquippedLoader> AddGunShortcuts(Ref<Node> hud) {
  const bool touch = Input::IsTouchDevice();
  const auto row = ui::Row(hud, "GunShortcut", ui::kGap);
  if (touch) {
    row.At(ui::kBottom, {0, kOverShortcuts});
  } else {
    row.At(ui::kBottomLeft, {24, 16});
  }
  const Ref<::online::GUIItemEquippedLoader> loader =
      row.Frame()->Add<::online::GUIItemEquippedLoader>();
  for (const GunShortcut& each : kGunShortcuts) {
    const auto place = ui::Tile(row, std::string("Gun") + each.tag).Size(kGunSlot, kGunSlot);
    const Ref<Node> tile = place.Frame();
    const Ref<::online::GUIItemCollector> shown = tile->Add<::online::GUIItemCollector>();
    shown->Icon = ui::Picture(place, "Icon").Size(46, 46).At(ui::kCentre);
    shown->Details =
        ui::Symbol(place, "Empty", ui::Icon::kRemove, 20).Tinted(ui::kMutedText).Frame();
    const Ref<::online::GUIItemEquipped> slot = tile->Add<::online::GUIItemEquipped>();
    slot->Type = each.type;
    slot->Tag = each.tag;
    slot->guiItem = shown;
    place.OnClick(slot, &::online::GUIItemEquipped::Toggle);
    tile->Add<::online::DragEquipped>()->GUIItem = shown;
    const Ref<::online::ToggleEquipped> key = tile->Add<::online::ToggleEquipped>();
    key->Equipped = slot;
    key->Key = each.key;
    const Ref<::online::EquipGunShortcut> lit = tile->Add<::online::EquipGunShortcut>();
    lit->gUIItemEquipped = slot;
    lit->highLight = ui::Highlight(place).Hidden();
    if (!touch) ui::KeyCap(place, each.key).Floating().At(ui::kTopRight, {-6, -6});
    loader->ItemEquippeds.push_back(slot);
  }
  return loader;
}

/// What the player wears, as small pictures under its grid on the trade page: a gun taken from a
/// box goes on the back, out of the grid. Each can be dragged into the box.
void AddWornStrip(Ref<Node> card) {
  constexpr float kWornTile = 56;
  ui::Caption(card, "WornTitle", "Worn");
  const auto strip = ui::Row(card, "Worn", ui::kGap);
  const Ref<::online::GUIItemEquippedLoader> loader =
      strip.Frame()->Add<::online::GUIItemEquippedLoader>();
  for (const EquipSlot& each : kEquipSlots) {
    const auto place = ui::Panel(strip, std::string("Worn") + each.tag).Size(kWornTile, kWornTile);
    if (const Ref<Image> surface = place.Frame()->Get<Image>()) surface->catchesPointers = true;
    const Ref<::online::GUIItemCollector> shown = place.Frame()->Add<::online::GUIItemCollector>();
    shown->Icon = ui::Picture(place, "Icon").Size(44, 44).At(ui::kCentre);
    const Ref<::online::GUIItemEquipped> slot = place.Frame()->Add<::online::GUIItemEquipped>();
    slot->Type = each.type;
    slot->Tag = each.tag;
    slot->guiItem = shown;
    place.Frame()->Add<::online::DragEquipped>()->GUIItem = shown;
    loader->ItemEquippeds.push_back(slot);
  }
}

/// A grid of slots in a card, which takes the slots of the other grid that are let go on it.
Ref<::online::GUIItemLoader> AddTradeGrid(Ref<Node> parent, std::string title, bool stock,
                                          Ref<Node> slotTemplate) {
  const auto card = ui::Card(parent, title);
  card.Widget()->SetSizeDelta({kColumns * (kSlotSize.x + ui::kGap) + 2 * ui::kPadding, 0});
  ui::Heading(card, title + "Title", title);
  // Its slots' own buttons act on what lies in the box; taking is by hand.
  if (stock) ui::Caption(card, title + "Hint", "Drag a thing onto your inventory to take it");
  const auto grid = ui::Grid(card, title + "Grid", kSlotSize, kColumns, ui::kGap);
  if (!stock) AddWornStrip(card);
  Ref<::online::GUIItemLoader> loader;
  if (stock) {
    loader = card.Frame()->Add<::online::GUIIStockItemLoader>();
  } else {
    loader = card.Frame()->Add<::online::GUIPlayerItemLoader>();
  }
  loader->Canvas = grid.Frame();
  loader->Item = slotTemplate;
  loader->Size = kColumns;
  loader->Type = stock ? "Stock" : "Inventory";
  const Ref<::online::DropStockArea> area = card.Frame()->Add<::online::DropStockArea>();
  area->loader = loader;
  area->Type = loader->Type;
  return loader;
}

/// The page of an open box: the player's things beside the box's, and the count dialog.
Ref<::online::PanelInstance> AddTradePage(Ref<Node> hud, Ref<Node> slotTemplate) {
  const auto page = ui::Row(hud, "InventoryTrade", ui::kGap).At(ui::kCentre, {0, kAboveShortcuts});
  AddTradeGrid(page, "Inventory", false, slotTemplate);
  AddTradeGrid(page, "Stock", true, slotTemplate);
  const Ref<::online::PanelInstance> panel = page.Frame()->Add<::online::PanelInstance>();
  page.Frame()->SetActive(false);

  const auto dialog = ui::Card(hud, "TooltipTrade").At(ui::kCentre);
  const Ref<::online::TooltipTrade> trade = dialog.Frame()->Add<::online::TooltipTrade>();
  // Its title moves it, off whatever it covers.
  const auto title = ui::Heading(dialog, "TradeTitle", "How many?");
  title->catchesPointers = true;
  title.Frame()->Add<::online::DragRect>()->Rect = dialog.Frame();
  trade->Number = ui::TextField(dialog, "Number", "1");
  const auto buttons = ui::Row(dialog, "TradeButtons", ui::kGap);
  ui::PrimaryButton(buttons, "Ok", "Move", ui::Icon::kNone, trade, &::online::TooltipTrade::Ok);
  ui::Button(buttons, "Cancel", "Cancel", trade, &::online::TooltipTrade::Cancel);
  return panel;
}

/// The crafting page: the recipes, and the chosen one with its ingredients and its button.
Ref<::online::PanelInstance> AddCraftPage(Ref<Node> hud) {
  const auto page = ui::Card(hud, "Craft").At(ui::kCentre);
  page.Widget()->SetSizeDelta({kCraftWidth + 2 * ui::kPadding, 0});
  ui::Heading(page, "CraftTitle", "Craft");
  const auto list = ui::Column(page, "Recipes", ui::kGap);
  const Ref<::online::GUICraftListLoader> loader =
      page.Frame()->Add<::online::GUICraftListLoader>();
  loader->Canvas = list.Frame();
  loader->GUICraftPrefab =
      Template("OnlineCraftEntry", [](Ref<Node> root) { BuildRecipe(root, false); });
  loader->GUICraftingPrefab =
      Template("OnlineCraftingEntry", [](Ref<Node> root) { BuildRecipe(root, true); });
  loader->GUICraftNeed = Template("OnlineCraftNeed", BuildNeed);
  const Ref<::online::PanelInstance> panel = page.Frame()->Add<::online::PanelInstance>();
  // It rises into place as it opens.
  const Ref<::online::UIMoveTo> rise = page.Frame()->Add<::online::UIMoveTo>();
  rise->from = {0, -kPageRise};
  rise->duration = kPageRiseTime;
  page.Frame()->SetActive(false);
  return panel;
}

/// What a click on a slot opens beside it: its item's actions, by the kind of slot.
void AddActionPanel(Ref<Node> hud) {
  const auto card = ui::Card(hud, "TooltipUsing", ui::kGap);
  card.Widget()->followsLayout = false;
  card.Widget()->SetPivot({0, 1});
  card.Widget()->SetSizeDelta({200, 0});
  const Ref<::online::TooltipUsing> panel = card.Frame()->Add<::online::TooltipUsing>();
  const auto carried = ui::Column(card, "Inventory", ui::kGap);
  ui::Button(carried, "Use", "Use", panel, &::online::TooltipUsing::Use).Size(176, 36);
  ui::Button(carried, "Delete", "Drop", panel, &::online::TooltipUsing::Delete).Size(176, 36);
  const auto worn = ui::Column(card, "Equipped", ui::kGap);
  ui::Button(worn, "Unequip", "Take off", panel, &::online::TooltipUsing::Unequip).Size(176, 36);
  ui::Button(worn, "Delete", "Drop", panel, &::online::TooltipUsing::Delete).Size(176, 36);
  panel->Pages = {carried.Frame(), worn.Frame()};
}

}  // namespace

void AddInventoryPage(Ref<Node> hud, ::online::PlayerHUDCanvas& canvas) {
  const Ref<Node> slotTemplate = Template("OnlineInventorySlot", [](Ref<Node> root) {
    root->Add<Widget>()->SetSizeDelta(kSlotSize);
    BuildSlot(root);
  });
  const auto page = ui::Group(hud, "Inventory").Fill();
  // Whatever is let go of outside the panels falls to the ground.
  const auto ground = ui::Plate(page, "DropArea", kClear).Fill();
  ground->catchesPointers = true;
  ground.Frame()->Add<::online::DropItemArea>()->Type = "Ground";
  // Above the shortcut bar, which stays in reach for dragging.
  const auto columns = ui::Row(page, "Columns", ui::kGap).At(ui::kCentre, {0, kAboveShortcuts});
  canvas.Equipped = AddEquipment(columns);
  const auto side = ui::Column(columns, "Side", ui::kGap);
  const float width = kColumns * (kSlotSize.x + ui::kGap) + 2 * ui::kPadding;
  const auto items = ui::Card(side, "Items");
  items.Widget()->SetSizeDelta({width, 0});
  ui::Heading(items, "Title", "Inventory");
  const auto grid = ui::Grid(items, "Grid", kSlotSize, kColumns, ui::kGap);
  const Ref<::online::GUIPlayerItemLoader> loader =
      page.Frame()->Add<::online::GUIPlayerItemLoader>();
  loader->Canvas = grid.Frame();
  loader->Item = slotTemplate;
  loader->Size = kColumns;
  loader->Type = "Inventory";
  const Ref<::online::DropItemArea> intoInventory = items.Frame()->Add<::online::DropItemArea>();
  intoInventory->loader = loader;
  intoInventory->Type = "Inventory";

  const auto nearby = ui::Card(side, "Nearby");
  nearby.Widget()->SetSizeDelta({width, 0});
  ui::Heading(nearby, "NearbyTitle", "Within reach");
  const Ref<::online::GUIItemGroundLoader> reach =
      page.Frame()->Add<::online::GUIItemGroundLoader>();
  reach->Canvas = ui::Grid(nearby, "GroundGrid", kSlotSize, kColumns, ui::kGap).Frame();
  reach->Item = slotTemplate;
  reach->Size = kColumns;
  reach->Panel = nearby.Frame();

  const auto details = ui::Card(hud, "TooltipDetails", ui::kGap);
  details.Widget()->followsLayout = false;
  details.Widget()->SetPivot({0, 1});
  details.Widget()->SetSizeDelta({320, 0});
  const Ref<::online::TooltipDetails> tooltip = details.Frame()->Add<::online::TooltipDetails>();
  tooltip->Header = ui::Label(details, "Header");
  tooltip->Content = ui::Paragraph(details, "Content");

  AddActionPanel(hud);
  AddShortcutBar(hud);
  canvas.GunShortcut = AddGunShortcuts(hud);
  const auto dragged = ui::Picture(hud, "ImageDrag").Size(96, 96);
  dragged.Widget()->followsLayout = false;
  dragged.Frame()->Add<::online::DragIconHanddle>();

  const Ref<::online::PanelInstance> panel = page.Frame()->Add<::online::PanelInstance>();
  const Ref<::online::PanelInstance> craft = AddCraftPage(hud);
  const Ref<::online::PanelInstance> trade = AddTradePage(hud, slotTemplate);
  canvas.Pages.push_back(panel);
  canvas.Pages.push_back(craft);
  canvas.Pages.push_back(trade);
  canvas.SecondItemLoader = trade->node().GetInChildren<::online::GUIIStockItemLoader>();
  canvas.ImageDrag = dragged;
  page.Frame()->SetActive(false);
}

}  // namespace content::online
