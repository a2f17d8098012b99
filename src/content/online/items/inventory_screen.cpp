#include "content/online/items/inventory_screen.h"

#include "content/art/theme/theme.h"
#include "engine/scene/scene.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/inventory/gui_item_loader.h"

namespace content::online {

using namespace engine;

namespace {

constexpr Vec2 kSlotSize{150, 170};
constexpr int kColumns = 5;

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

}  // namespace

void AddInventoryPage(Ref<Node> hud, Ref<Node> managers) {
  const Ref<Node> slotTemplate = Template("OnlineInventorySlot", [](Ref<Node> root) {
    root->Add<Widget>()->SetSizeDelta(kSlotSize);
    BuildSlot(root);
  });
  const auto page = ui::Card(hud, "Inventory").At(ui::kRight, {24, 0});
  page.Widget()->SetSizeDelta({kColumns * (kSlotSize.x + ui::kGap) + 2 * ui::kPadding, 0});
  ui::Heading(page, "Title", "Inventory");
  const auto grid = ui::Grid(page, "Grid", kSlotSize, kColumns, ui::kGap);
  const Ref<::online::GUIPlayerItemLoader> loader =
      page.Frame()->Add<::online::GUIPlayerItemLoader>();
  loader->Canvas = grid.Frame();
  loader->Item = slotTemplate;
  loader->Size = kColumns;
  loader->Type = "Inventory";
  const Ref<::online::PanelInstance> panel = page.Frame()->Add<::online::PanelInstance>();
  const Ref<::online::PlayerHUDCanvas> canvas = managers->Add<::online::PlayerHUDCanvas>();
  canvas->Pages = {panel};
}

}  // namespace content::online
