#include "engine/scene/scene.h"
#include "entry_points.h"
#include "match_yard.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/save/player_save.h"

namespace fuzz {

void FeedRecords(std::string_view bytes) {
  const std::string text(bytes);
  const online::PlayerSaveData record = online::PlayerSave::GetSaveDataFromText(text);
  // A record read back must be written as the same fields.
  const online::PlayerSaveData again =
      online::PlayerSave::GetSaveDataFromText(online::PlayerSave::PlayerSaveDataText(record));
  if (again.UID != record.UID || again.Position != record.Position) std::abort();

  MatchYard();
  // The same text as the carrier's whole stock, then as more of it, and written back.
  const engine::Ref<online::CharacterInventory> carrier =
      engine::FindFirst<online::CharacterInventory>();
  carrier->SetItemsFromText(text);
  carrier->AddItemFromText(text);
  carrier->SetItemsFromText(carrier->GetItemDataText());

  const engine::Ref<online::PlayersManager> registry =
      engine::CreateNode("Registry")->Add<online::PlayersManager>();
  registry->ReadData(text);
  registry->rewritePlayersData();
  registry->node().Destroy();
}

}  // namespace fuzz
