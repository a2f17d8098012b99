/*
 * Keeps the contents of a storage box in step between server, clients and saved preferences, and
 * runs the drag-and-drop trade with a player's own inventory. The server turns the box's inventory
 * into `DataText` when its change counter moves, and clients rebuild their copy from that text.
 * Opening a box links the two inventories through `PeerTrade`, which the later trade depends on. A
 * drop opens the count dialog, whose routine waits for confirmation and then calls `Trade`, where
 * the owner of the dragged slot decides the direction.
 */
#include "online/framework/inventory/item_stocker.h"

#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/node.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_drag.h"
#include "online/framework/log/debuger.h"
#include "online/framework/sandbox/object_placing.h"

namespace online {

using namespace engine;

namespace {

constexpr std::string_view kTradePage = "InventoryTrade";

}  // namespace

void ItemStocker::Declare(NetSchema& schema) const {
  schema.Variable(&ItemStocker::DataText, &ItemStocker::OnDataText);
}

// Messages are found by these strings, so they must match the names that senders use.
void ItemStocker::ListMessages(MessageTable& table) const {
  table.Add("Pickup", &ItemStocker::Pickup);
  table.Add("GetInfo", &ItemStocker::GetInfo);
}

void ItemStocker::OnStart() {
  inventory = node().Get<CharacterInventory>();
  placing = node().Get<ObjectPlacing>();
  // Only a box that a player placed keeps its contents from one run to the next, under its own
  // identifier; any other starts afresh with its kit.
  if (!IsPlaced()) {
    // There is nothing to load, so `OnFrame` may publish the contents at once.
    stockLoaded = true;
    return;
  }
  // Must come before `LoadStock`, which reads and writes the preferences under this key.
  StockID = placing->ItemUID;
  if (IsServer()) LoadStock();
}

bool ItemStocker::IsPlaced() const { return placing && !placing->ItemUID->empty(); }

void ItemStocker::LoadStock() {
  if (!inventory) return;
  // Until this is set `OnFrame` does not store the box; otherwise it could write the unloaded
  // contents over the saved ones.
  stockLoaded = true;
  if (Preferences::Has(StockID)) {
    inventory->SetItemsFromText(Preferences::GetString(StockID));
    return;
  }
  DataText = inventory->GetItemDataText();
  Preferences::SetString(StockID, *DataText);
}

void ItemStocker::OnStartServer() {
  // Looked up here as well, in case `OnStart` has not set it yet.
  if (!inventory) inventory = node().Get<CharacterInventory>();
  if (AddStarterItem && inventory) inventory->SetupStarterItem();
}

void ItemStocker::OnFrame() {
  if (!inventory) return;
  // Comparing the counter avoids building and storing the whole text in frames where nothing
  // changed.
  if (IsServer() && stockLoaded && inventory->UpdateCount != updateTemp) {
    DataText = inventory->GetItemDataText();
    if (IsPlaced()) Preferences::SetString(StockID, *DataText);
    updateTemp = inventory->UpdateCount;
  }
  if (characterTemp &&
      Distance(characterTemp->node().Position() + Offset, node().Position()) > DistanceLimit) {
    OnExit();
  }
  // The node lives on for `DestroyDelay`, and the flag keeps the following frames from asking for
  // its destruction again.
  if (DestroyIfEmpty && IsServer() && !destroying_ && inventory->Items.empty()) {
    destroying_ = true;
    node().Destroy(DestroyDelay);
  }
}

void ItemStocker::Pickup(Ref<Node> character) {
  if (character) character->Send("PickupStockCallback", Ref<ItemStocker>(this));
}

void ItemStocker::PickUpStock(Ref<CharacterSystem> character) {
  if (!character || !inventory) return;
  if (character->IsMine && character->inventory) {
    // `Trade` finds the other side through these links, so both are set before the panel opens.
    character->inventory->PeerTrade = inventory;
    inventory->PeerTrade = character->inventory;
    GetUpdateStock();
    // A second use while it shows closes it again.
    if (Corvo::Hud) Corvo::Hud->OpenSecondInventory(inventory, "Stock");
  }
  characterTemp = character;
}

void ItemStocker::GetUpdateStock() {
  // The server's inventory is the source of the text and is never rebuilt from it here.
  if (inventory && !IsServer()) inventory->SetItemsFromText(DataText);
}

// With no user this changes nothing. The panel closes only on the device that controls the user,
// while the link and `characterTemp` are cleared wherever this runs.
void ItemStocker::OnExit() {
  if (characterTemp && characterTemp->IsMine && Corvo::Hud) {
    Corvo::Hud->ClosePanelByName(std::string(kTradePage));
  }
  if (characterTemp && characterTemp->inventory) characterTemp->inventory->PeerTrade = nullptr;
  characterTemp = nullptr;
}

void ItemStocker::GetInfo() {
  if (Corvo::Hud) Corvo::Hud->ShowInfo(ActiveText, node().Position());
}

void ItemStocker::OnDataText(const std::string& text) {
  // The hook stores the text itself, since `GetUpdateStock` reads it from here when the box is
  // opened later.
  DataText = text;
  if (!IsServer() && inventory) inventory->SetItemsFromText(text);
}

void GUIIStockItemLoader::OnCreate() { Shown = this; }

void GUIIStockItemLoader::OnDestroy() {
  // If another loader has registered since, its entry must stay.
  if (Shown.Get() == this) Shown = nullptr;
}

void GUIIStockItemLoader::OpenInventory(Ref<CharacterInventory> inventory,
                                        const std::string& type) {
  currentInventory = inventory;
  Type = type;
  UpdateGUIInventory();
}

void GUIIStockItemLoader::OnEnable() { FreeMouseForPage(true); }

void GUIIStockItemLoader::OnDisable() { FreeMouseForPage(false); }

void DropStockArea::OnDrop(const PointerEvent& event) {
  const Ref<DragItem> drag = event.dragged ? event.dragged->Get<DragItem>() : nullptr;
  itemDrop = drag ? drag->GUIItem : nullptr;
  if (!loader || !itemDrop) return;
  // Kept for `Trade`, which runs in a later frame, once the dialog is confirmed.
  inventory = loader->currentInventory;
  const Ref<TooltipTrade> dialog = TooltipTrade::Instance();
  if (!inventory || itemDrop->currentInventory == inventory || !dialog || !dialog->Number ||
      !itemDrop->Item) {
    return;
  }
  // The dialog proposes the whole slot.
  dialog->Number->SetValue(std::to_string(itemDrop->Item->Num));
  // Must be set before `Trading` starts, as that routine stops waiting as soon as it finds the
  // flag false.
  dialog->trading = true;
  dialog->node().SetActive(true);
  dialog->Run(dialog->Trading(itemDrop->Item, this));
}

void DropStockArea::Trade(int num) {
  // Checked again because the slot may have been emptied, or the grids changed, while the dialog
  // was open.
  if (!loader || !itemDrop || !inventory || !itemDrop->Item || !itemDrop->currentInventory ||
      itemDrop->currentInventory == inventory) {
    return;
  }
  const ItemCollectorPtr collector = itemDrop->Item;
  // Zero or less moves one, and the count is later cut to the slot: asking for 50 out of 30 moves
  // 30.
  int count = num > 0 ? num : 1;
  const Ref<CharacterInventory> from = itemDrop->currentInventory;
  if (from->character && from->character->IsMine) {
    if (Type != "Stock") return;
    Debuger::Log("Move to Stock " + inventory->node().Name());
    count = std::min(count, collector->Num);
    if (!inventory->PeerTrade) return;
    // A box that cannot take them keeps the player's items where they are.
    if (!inventory->AddItemTest(collector, count)) return Debuger::Log("Stock is full");
    // The box's peer is the player's inventory, so this call, like the one for taking items out,
    // is made on the player's side. The slot is reduced only afterwards, because the same
    // collector describes what to send.
    inventory->PeerTrade->AddItemByCollectorSync(collector, count, -1);
    from->RemoveItemByCollector(collector, count);
  } else if (itemDrop->Type == "Stock") {
    count = std::min(count, collector->Num);
    if (!inventory->PeerTrade) return;
    if (!inventory->AddItemTest(collector, count)) return Debuger::Log("Inventory is full");
    // The server takes them out of the box and hands over what it took: the items arrive then.
    inventory->RemoveItemByCollectorSync(collector, count);
  }
}

void TooltipTrade::OnCreate() {
  tooltip = this;
  trading = false;
  node().SetActive(false);
}

void TooltipTrade::OnDestroy() {
  if (tooltip.Get() == this) tooltip = nullptr;
}

void TooltipTrade::OnLateFrame() {
  if (MouseLock::MouseLocked()) Cancel();
}

bool TooltipTrade::UpdateNumber() {
  const std::optional<int> parsed = Number ? ParseInt(Trim(Number->Value())) : std::nullopt;
  // Text that is no number leaves 0 here, which `Trade` turns into 1.
  number = parsed.value_or(0);
  return parsed.has_value();
}

void TooltipTrade::Cancel() { node().SetActive(false); }

Routine TooltipTrade::Trading(ItemCollectorPtr collector, Ref<DropStockArea> area) {
  while (trading) co_await EndOfFrame();
  // Read only after `Ok` has cleared `trading`, so the last value typed is the one that counts.
  UpdateNumber();
  Debuger::Log("Trade " + (collector->Item ? collector->Item->ItemName : std::string()) + " to " +
               std::to_string(number));
  if (area) area->Trade(number);
  node().SetActive(false);
}

}  // namespace online
