/*
 * Stores the player's characters and their per-scene records as separate preference entries. A
 * character is a name and a preset index under a generated key, with the keys listed in one text;
 * a record is a group of entries sharing a suffix made of user, scene, character key and name.
 * Saving gathers the live character into a PlayerSaveData, passes it through a text separated by ^
 * and writes the entries. Loading reads them back by the same suffix and applies them to position,
 * levels and inventory.
 */
#include "online/framework/save/player_save.h"

#include <chrono>
#include <random>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/net/wire.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/log/debuger.h"
#include "online/framework/survival/character_living.h"

namespace online {

using engine::Preferences;

namespace {

constexpr std::string_view kCharacters = "CHARACTERS";
constexpr std::string_view kPlayers = "PLAYERS";

// The entry under this key also marks that the character exists: saving, updating and loading all
// test for it.
std::string NameKey(const std::string& key) { return "CHARACTER_" + key; }
std::string IndexKey(const std::string& key) { return "CharacterIndex_" + key; }

std::uint8_t ByteOr0(const std::string& text) {
  const int value = engine::ParseIntOr0(text);
  // Out of range gives 0, not the nearest bound: "300" reads as 0, not 255.
  return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

}  // namespace

void PlayerSave::OnCreate() {
  if (Corvo::gameManager && Corvo::gameManager->UserID.empty()) {
    Debuger::Log("UID is not assigned");
  }
}

bool PlayerSave::IsUsableName(const std::string& name) {
  // Trimming serves the test only; a name with spaces around it is accepted and stored with them.
  return !engine::Trim(name).empty() && name.find_first_of(kReservedInNames) == std::string::npos;
}

CreateResult PlayerSave::CreateCharacter(CharacterSaveData character) {
  if (!IsUsableName(character.PlayerName)) return {};
  // Replaces whatever key the caller filled in.
  character.CharacterKey = GetUniqueID();
  const bool success = SaveCharacter(character);
  if (success) {
    // Listed only once its entries are saved. The comma goes before each key, so the text begins
    // with one, as in ",A,B", and the readers skip the empty part.
    Preferences::SetString(kCharacters,
                           Preferences::GetString(kCharacters) + "," + character.CharacterKey);
  }
  return {success, character.CharacterKey};
}

bool PlayerSave::SaveCharacter(const CharacterSaveData& character) {
  // An existing character is never overwritten here; UpdateCharacter is the counterpart that
  // demands one.
  if (Preferences::Has(NameKey(character.CharacterKey))) return false;
  Preferences::SetString(NameKey(character.CharacterKey), character.PlayerName);
  Preferences::SetInt(IndexKey(character.CharacterKey), character.CharacterIndex);
  return true;
}

bool PlayerSave::UpdateCharacter(const CharacterSaveData& character) {
  if (!Preferences::Has(NameKey(character.CharacterKey))) return false;
  Preferences::SetString(NameKey(character.CharacterKey), character.PlayerName);
  Preferences::SetInt(IndexKey(character.CharacterKey), character.CharacterIndex);
  return true;
}

CharacterSaveData PlayerSave::LoadCharacter(const std::string& key) const {
  // An unknown key gives an empty character, whose blank name tells LoadAllCharacters to leave it
  // out.
  if (!Preferences::Has(NameKey(key))) return {};
  return {Preferences::GetString(NameKey(key)), key, Preferences::GetInt(IndexKey(key))};
}

engine::List<CharacterSaveData> PlayerSave::LoadAllCharacters() const {
  engine::List<CharacterSaveData> characters;
  for (const std::string& key : engine::Split(Preferences::GetString(kCharacters), ',')) {
    if (key.empty()) continue;
    CharacterSaveData character = LoadCharacter(key);
    if (!character.PlayerName.empty()) characters.push_back(std::move(character));
  }
  return characters;
}

void PlayerSave::RemoveCharacter(const CharacterSaveData& character) {
  // Rebuilt with the comma in front of each key, the form CreateCharacter appends to.
  std::string kept;
  for (const std::string& key : engine::Split(Preferences::GetString(kCharacters), ',')) {
    if (!key.empty() && key != character.CharacterKey) kept += "," + key;
  }
  Preferences::SetString(kCharacters, kept);
  Preferences::Delete(NameKey(character.CharacterKey));
  Preferences::Delete(IndexKey(character.CharacterKey));
  // The suffix of a record begins with the user ID, so the record can be blanked only when that is
  // known.
  if (Corvo::gameManager && !Corvo::gameManager->UserID.empty()) {
    DeleteSave(Corvo::gameManager->UserID, character.CharacterKey, character.PlayerName);
  }
}

// Joins three hexadecimal parts: wall-clock seconds, microseconds of the engine's real time and a
// random draw. The microseconds are cut to 32 bits and so wrap about every 71.6 minutes.
// Hexadecimal digits and hyphens keep the key free of the characters that separate list entries
// and record fields.
std::string PlayerSave::GetUniqueID() {
  using namespace std::chrono;
  // Seconds from 1970-01-01 08:00 UTC.
  const double seconds = duration<double>(system_clock::now().time_since_epoch()).count() - 28800;
  const auto runMicroseconds =
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(engine::Time::ExactRealNow() * 1e6));
  // Static, so it is seeded once and later calls draw on from the same sequence.
  static std::mt19937 draws{std::random_device{}()};
  const auto random = std::uniform_int_distribution<std::uint32_t>(0, 999'999'999)(draws);
  return fmt::format("{:X}-{:X}-{:X}", static_cast<std::int64_t>(std::llround(seconds)),
                     runMicroseconds, random);
}

bool PlayerSave::PlayersRegister(const std::string& uid) {
  const std::string listed = Preferences::GetString(kPlayers);
  for (const std::string& each : engine::Split(listed, ',')) {
    if (each == uid) return false;
  }
  // Here the comma follows each entry, as in "u1,u2,", unlike in the character list.
  Preferences::SetString(kPlayers, listed + uid + ",");
  return true;
}

std::string PlayerSave::Suffix(const std::string& uid, const std::string& scene,
                               const std::string& characterKey, const std::string& playerName) {
  // For example u1_Map_K7_Ann. A change in any of the four parts, the player's name included,
  // points at a different record.
  return uid + "_" + scene + "_" + characterKey + "_" + playerName;
}

void PlayerSave::WriteData(const PlayerSaveData& data) {
  // The scene in the suffix is the one running now, not data.LevelName, which is merely stored.
  const std::string s =
      Suffix(data.UID, engine::CurrentSceneName(), data.CharacterKey, data.PlayerName);
  Preferences::SetString("PLAYER_" + s, data.UID);
  Preferences::SetString("NAME_" + s, data.PlayerName);
  Preferences::SetString("CHARACTERKEY_" + s, data.CharacterKey);
  Preferences::SetString("ITEM_" + s, data.ItemData);
  Preferences::SetString("EQUIP_" + s, data.EquipData);
  // From here on the prefixes carry no underscore. ReadData spells them the same way, and a change
  // on one side alone would lose the field.
  Preferences::SetInt("FPSINDEX" + s, data.FPSItemIndex);
  Preferences::SetString("POS" + s, data.Position);
  Preferences::SetString("LEVELNAME" + s, data.LevelName);
  Preferences::SetInt("FOOD" + s, data.Food);
  Preferences::SetInt("WATER" + s, data.Water);
  Preferences::SetInt("HEALTH" + s, data.Health);
}

// The argument is a whole record suffix as Suffix builds it, not a character key.
PlayerSaveData PlayerSave::ReadData(const std::string& s) const {
  const auto byte = [&](const std::string& key) {
    const int value = Preferences::GetInt(key);
    return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : std::uint8_t{0};
  };
  return {.UID = Preferences::GetString("PLAYER_" + s),
          .ItemData = Preferences::GetString("ITEM_" + s),
          .EquipData = Preferences::GetString("EQUIP_" + s),
          .FPSItemIndex = Preferences::GetInt("FPSINDEX" + s),
          .PlayerName = Preferences::GetString("NAME_" + s),
          .CharacterKey = Preferences::GetString("CHARACTERKEY_" + s),
          .Position = Preferences::GetString("POS" + s),
          .LevelName = Preferences::GetString("LEVELNAME" + s),
          .Food = byte("FOOD" + s),
          .Water = byte("WATER" + s),
          .Health = byte("HEALTH" + s)};
}

void PlayerSave::DeleteSave() {
  if (!Corvo::gameManager) return;
  const GameManager& game = *Corvo::gameManager;
  DeleteSave(game.UserID, game.CharacterKey, game.UserName);
}

void PlayerSave::DeleteSave(const std::string& userID, const std::string& characterKey,
                            const std::string& userName) {
  if (userID.empty()) return;
  PlayersRegister(userID);
  // Blanks the record instead of deleting its entries: the identity is written and the rest
  // becomes empty or 0. ApplyPlayerData takes zero health, food and water together as a fresh
  // start. WriteData adds the running scene to the suffix, so that scene's record is the one
  // blanked.
  WriteData({.UID = userID, .PlayerName = userName, .CharacterKey = characterKey});
}

std::string PlayerSave::PlayerSaveDataText(const PlayerSaveData& data) {
  // The order differs from the struct's: the name is part 1 and the character key comes last, as
  // part 10. GetSaveDataFromText picks parts by these positions, so both must change together.
  // Fields are not escaped, and a ^ inside one would shift those after it. The byte fields print
  // as numbers.
  return fmt::format("{}^{}^{}^{}^{}^{}^{}^{}^{}^{}^{}", data.UID, data.PlayerName, data.ItemData,
                     data.EquipData, data.FPSItemIndex, data.Position, data.LevelName, data.Food,
                     data.Water, data.Health, data.CharacterKey);
}

PlayerSaveData PlayerSave::GetSaveDataFromText(const std::string& text) {
  const engine::List<std::string> parts = engine::Split(text, '^');
  // Guards every index, so a text with only three parts still fills the UID, name and items.
  const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  return {.UID = part(0),
          .ItemData = part(2),
          .EquipData = part(3),
          .FPSItemIndex = engine::ParseIntOr0(part(4)),
          .PlayerName = part(1),
          .CharacterKey = part(10),
          .Position = part(5),
          .LevelName = part(6),
          .Food = ByteOr0(part(7)),
          .Water = ByteOr0(part(8)),
          .Health = ByteOr0(part(9))};
}

std::string PlayerSave::GetPlayerSaveToText(engine::Ref<CharacterSystem> character) {
  if (!Corvo::gameManager || !character) return "";
  const GameManager& game = *Corvo::gameManager;
  // Building the text also adds the user to the stored player list if not yet there.
  PlayersRegister(game.UserID);
  const engine::Vec3 at = character->node().Position();
  const engine::Ref<CharacterLiving> living = character->node().Get<CharacterLiving>();
  const engine::Ref<CharacterInventory> inventory = character->inventory;
  // Without an inventory its texts stay empty and its first-person slot 0.
  return PlayerSaveDataText({.UID = game.UserID,
                             .ItemData = inventory ? inventory->GetItemDataText() : "",
                             .EquipData = inventory ? inventory->GenStickerTextData() : "",
                             .FPSItemIndex = inventory ? inventory->GetCollectorFPSindex() : 0,
                             .PlayerName = game.UserName,
                             .CharacterKey = character->CharacterKey,
                             .Position = fmt::format("{},{},{}", at.x, at.y, at.z),
                             .LevelName = engine::CurrentSceneName(),
                             .Food = living ? *living->Hungry : std::uint8_t{0},
                             .Water = living ? *living->Water : std::uint8_t{0},
                             .Health = character->HP});
}

void PlayerSave::SavePlayer(engine::Ref<CharacterSystem> character) {
  const std::string text = GetPlayerSaveToText(character);
  // The trip through text and back gives a direct save the same parsing as SaveToServer and
  // SaveToLocal, byte limits included.
  if (!text.empty()) WriteData(GetSaveDataFromText(text));
}

void PlayerSave::LoadPlayer(engine::Ref<CharacterSystem> character) {
  if (!Corvo::gameManager || !character) return;
  // Kept for the ApplyPlayerData overload that names no character.
  MainCharacter = character;
  const GameManager& game = *Corvo::gameManager;
  // These are the same four parts a save uses, so the user ID, user name and character key must
  // already be set when this runs; otherwise the lookup goes to another suffix.
  ApplyPlayerData(ReadData(Suffix(game.UserID, engine::CurrentSceneName(), character->CharacterKey,
                                  game.UserName)),
                  character);
}

void PlayerSave::ApplyPlayerData(const PlayerSaveData& data,
                                 engine::Ref<CharacterSystem> character) {
  if (!character) return;
  const engine::List<std::string> position = engine::Split(data.Position, ',');
  // A cleared record has an empty position, which leaves the character where it is.
  if (position.size() >= 3) {
    // One that does not parse, or lies beyond what peers can be sent, reads as zero.
    const auto coordinate = [&](std::size_t i) {
      const float value = engine::ParseFloat(engine::Trim(position[i])).value_or(0);
      return engine::IsSendable(value) ? value : 0;
    };
    character->PlaceAt({coordinate(0), coordinate(1), coordinate(2)});
  }
  std::uint8_t health = data.Health;
  std::uint8_t food = data.Food;
  std::uint8_t water = data.Water;
  // All three must be 0: health 0 with food 40 is applied as saved.
  if (health == 0 && food == 0 && water == 0) {  // A cleared or missing record starts full.
    const engine::Ref<CharacterLiving> living = character->node().Get<CharacterLiving>();
    health = character->HPmax;
    food = living ? living->HungryMax : 0;
    water = living ? living->WaterMax : 0;
  }
  character->RestoreLevels(health, food, water);
  const engine::Ref<CharacterInventory> inventory = character->inventory;
  // Position and levels are already applied by now, so a character without an inventory still gets
  // those.
  if (!inventory) return;
  inventory->SetupStarterItem();
  inventory->SetItemsFromText(data.ItemData);
  // The server counts what a player's device holds, to check what it later puts into the world.
  if (engine::Network::IsClientActive()) {
    inventory->Raise(&CharacterInventory::CmdLoadedRecord, data.ItemData);
  }
  // What was worn goes back on its points, out of the grid, as the player left it.
  inventory->WearAsText(data.EquipData);
  // Looked up only after the items are loaded and the worn things put back, since the index points
  // into Items as they stand then. An index outside the list equips nothing.
  if (data.FPSItemIndex >= 0 && data.FPSItemIndex < inventory->Items.Count()) {
    inventory->EquipItemByCollector(inventory->Items[data.FPSItemIndex]);
  }
  // Peers are told what is now worn: the record may name a thing that could not be put back.
  inventory->UpdateStickerToServer(inventory->GenStickerTextData());
}

// Writes to the preferences of the device that runs it, under that device's running scene;
// SaveToLocal does the same work.
void PlayerSave::SaveToServer(const std::string& text) { WriteData(GetSaveDataFromText(text)); }

void PlayerSave::SaveToLocal(const std::string& text) { WriteData(GetSaveDataFromText(text)); }

// Takes a record suffix and answers in the form GetSaveDataFromText parses, so the result can go
// straight to ReceiveDataAndApply.
std::string PlayerSave::GetDataFromServer(const std::string& key) const {
  return PlayerSaveDataText(ReadData(key));
}

std::string PlayerSave::GetDataFromLocal(const std::string& key) const {
  return PlayerSaveDataText(ReadData(key));
}

}  // namespace online
