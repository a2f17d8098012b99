#include "content/online/items/inventory_screen.h"

#include "content/art/theme/theme.h"
#include "engine/scene/scene.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/items/item_data.h"

namespace content::online {

using namespace engine;
using ::online::EquipType;

namespace {

constexpr Vec2 kSlotSize{136, 170};
constexpr int kColumns = 4;

/// A slot: the item's picture, name and count, and its two buttons.
void BuildSlot(Ref<Node> root) {
  const Ref<::online::GUIItemCollector> slot = root->Add<::online::GUIItemCollector>();
  const Ref<::online::GUIItemUse> use = root->Add<::online::GUIItemUse>();
  use->guiitem = slot;
  const auto tile = ui::Tile(root, "Slot").Fill();
  slot->Icon = ui::Picture(tile, "Icon").Size(96, 96).At(ui::kTop, {0, 8});
  slot->Name = ui::Caption(tile, "Name").At(ui::kTop, {0, 106});
  slot->Num = ui::CountBadge(tile, "Num").At(ui::kTopRight, {8, 8});
  const auto buttons = ui::Row(tile, "Buttons", ui::kGap).At(ui::kBottom, {0, 6});
  ui::Button(buttons, "Use", "Use", use, &::online::GUIItemUse::Use).Size(64, 30);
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
    {"Primary", EquipType::PrimaryGun, "Primary1"},
    {"Primary", EquipType::PrimaryGun, "Primary2"},
    {"Sidearm", EquipType::SecondaryGun, "Secondary"},
    {"Blade", EquipType::MeleeWeapon, "Melee"},
    {"Grenade", EquipType::Grenade, "Grenade"},
};

/// The column of what the player wears, each with buttons to hold it, take it off or drop it.
void AddEquipment(Ref<Node> page) {
  const auto card = ui::Card(page, "Equipment", ui::kGap);
  card.Widget()->SetSizeDelta({500, 0});
  ui::Heading(card, "EquipmentTitle", "Equipped");
  const Ref<::online::GUIItemEquippedLoader> loader =
      card.Frame()->Add<::online::GUIItemEquippedLoader>();
  for (const EquipSlot& each : kEquipSlots) {
    const auto row = ui::ListRow(card, std::string("Equip") + each.tag);
    const Ref<::online::GUIItemCollector> shown = row.Frame()->Add<::online::GUIItemCollector>();
    const Ref<::online::GUIItemEquipped> slot = row.Frame()->Add<::online::GUIItemEquipped>();
    slot->Type = each.type;
    slot->Tag = each.tag;
    slot->guiItem = shown;
    ui::Caption(row, "Caption", each.caption).Width(80);
    shown->Icon = ui::Picture(row, "Icon").Size(48, 48);
    shown->Name = ui::Label(row, "Name").Grow();
    shown->Details = ui::Caption(row, "Empty", "-").Grow().Frame();
    ui::Button(row, "Toggle", "Hold", slot, &::online::GUIItemEquipped::Toggle).Size(64, 30);
    ui::Button(row, "DropBackToInventory", "Off", slot,
               &::online::GUIItemEquipped::DropBackToInventory)
        .Size(52, 30);
    ui::Button(row, "DropToGround", "Drop", slot, &::online::GUIItemEquipped::DropToGround)
        .Size(64, 30);
    loader->ItemEquippeds.push_back(slot);
  }
}

}  // namespace

void AddInventoryPage(Ref<Node> hud, Ref<Node> managers) {
  const Ref<Node> slotTemplate = Template("OnlineInventorySlot", [](Ref<Node> root) {
    root->Add<Widget>()->SetSizeDelta(kSlotSize);
    BuildSlot(root);
  });
  const auto page = ui::Row(hud, "Inventory", ui::kGap).At(ui::kCentre);
  AddEquipment(page);
  const auto items = ui::Card(page, "Items");
  items.Widget()->SetSizeDelta({kColumns * (kSlotSize.x + ui::kGap) + 2 * ui::kPadding, 0});
  ui::Heading(items, "Title", "Inventory");
  const auto grid = ui::Grid(items, "Grid", kSlotSize, kColumns, ui::kGap);
  const Ref<::online::GUIPlayerItemLoader> loader =
      page.Frame()->Add<::online::GUIPlayerItemLoader>();
  loader->Canvas = grid.Frame();
  loader->Item = slotTemplate;
  loader->Size = kColumns;
  loader->Type = "Inventory";
  const Ref<::online::PanelInstance> panel = page.Frame()->Add<::online::PanelInstance>();
  const Ref<::online::PlayerHUDCanvas> canvas = managers->Add<::online::PlayerHUDCanvas>();
  canvas->Pages = {panel};
  page.Frame()->SetActive(false);
}

}  // namespace content::online
