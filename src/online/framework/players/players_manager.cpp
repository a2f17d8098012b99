/*
 * Holds the match's players and teams as lists and converts them to one text and back.
 * UpdatePlayerInfo, AddScore and RemovePlayer change the lists and then rebuild PlayersData; where
 * the text arrives, OnDataChanged has ReadData discard the local lists and fill them anew.
 * AddPlayer, AddTeam, ClearPlayers and GetPlayerData touch the lists alone, so what they change
 * enters the text only at the next rewrite.
 */
#include "online/framework/players/players_manager.h"

#include <algorithm>

#include "engine/core/text.h"

namespace online {
namespace {

constexpr std::size_t kSections = 6;

// Lets a section with too few elements read as empty text, hence 0 for a number, instead of
// reading past its end. The static string keeps the returned reference valid.
const std::string& At(const engine::List<std::string>& list, std::size_t index) {
  static const std::string empty;
  return index < list.size() ? list[index] : empty;
}

}  // namespace

void PlayersManager::Declare(engine::NetSchema& schema) const {
  schema.sendInterval = 1;
  schema.Variable(&PlayersManager::PlayersData, &PlayersManager::OnDataChanged);
}

std::string PlayersManager::Clean(const std::string& text) {
  // Cut as whole code points, since cutting the bytes could split a letter. The two separators go
  // because the text format has no escape for them: "a,b|c" becomes "a.b/c".
  std::u32string letters = engine::DecodeUtf8(text);
  if (letters.size() > kLongestText) letters.resize(kLongestText);
  std::string cleaned = engine::EncodeUtf8(letters);
  std::ranges::replace(cleaned, ',', '.');
  std::ranges::replace(cleaned, '|', '/');
  return cleaned;
}

void PlayersManager::UpdatePlayerInfo(int id, int, int dead, const std::string& name,
                                      const std::string& team, const std::string&, bool) {
  const auto found = std::ranges::find(PlayerList, id, &PlayerData::ID);
  // A known ID has its row overwritten, so no second one appears. The reference points into
  // PlayerList, which must not grow or shrink before the assignment below; AddTeam changes only
  // TeamsList.
  PlayerData& record = found != PlayerList.end() ? *found : PlayerList.emplace_back();
  AddTeam(team);
  record = {.ID = id, .Score = 0, .Team = Clean(team), .Dead = dead, .Name = Clean(name)};
  rewritePlayersData();
}

void PlayersManager::AddScore(int id, int score, int dead) {
  const auto found = std::ranges::find(PlayerList, id, &PlayerData::ID);
  // An unknown ID is ignored and the text stays as it was. Both arguments are amounts to add, not
  // totals.
  if (found == PlayerList.end()) return;
  found->Score += score;
  found->Dead += dead;
  rewritePlayersData();
}

void PlayersManager::RemovePlayer(int id) {
  const auto found = std::ranges::find(PlayerList, id, &PlayerData::ID);
  if (found == PlayerList.end()) return;
  PlayerList.erase(found);
  rewritePlayersData();
}

PlayerData PlayersManager::GetPlayerData(int ID) {
  const auto found = std::ranges::find(PlayerList, ID, &PlayerData::ID);
  if (found != PlayerList.end()) return *found;
  PlayerList.push_back({.ID = ID});
  // This copy carries ID 0, not the number asked for; the next call with the same ID finds the row
  // just added.
  return {.ID = 0};
}

void PlayersManager::AddPlayer(int id) { PlayerList.push_back({.ID = id}); }

void PlayersManager::AddTeam(const std::string& team) {
  // Compared in cleaned form, the form that the rows store, so "Red,1" and "Red.1" are one team.
  const std::string cleaned = Clean(team);
  if (!TeamsList.Contains(cleaned)) TeamsList.push_back(cleaned);
}

void PlayersManager::ClearPlayers() {
  TeamsList.clear();
  PlayerList.clear();
}

void PlayersManager::rewritePlayersData() {
  std::string sections[kSections];
  for (const PlayerData& player : PlayerList) {
    // A skipped row must be missing from all five player sections, because position alone ties a
    // player's values together. Player 3 named Ann, team Red, score 5, one death, with Red the
    // only team, gives "3,|Red,|5,|1,|Ann,|Red,".
    if (player.ID == -1) continue;
    sections[0] += std::to_string(player.ID) + ",";
    sections[1] += player.Team + ",";
    sections[2] += std::to_string(player.Score) + ",";
    sections[3] += std::to_string(player.Dead) + ",";
    sections[4] += player.Name + ",";
  }
  for (const std::string& team : TeamsList) sections[5] += team + ",";
  std::string text = sections[0];
  for (std::size_t i = 1; i < kSections; ++i) text += "|" + sections[i];
  PlayersData = text;
}

void PlayersManager::OnDataChanged(const std::string& data) {
  PlayersData = data;
  ReadData(data);
}

void PlayersManager::ReadData(const std::string& data) {
  ClearPlayers();
  const engine::List<std::string> parts = engine::Split(data, '|');
  // The lists are already cleared, so a text with too few sections leaves them empty and not out
  // of date.
  if (parts.size() < kSections) return;
  engine::List<std::string> fields[kSections];
  for (std::size_t i = 0; i < kSections; ++i) fields[i] = engine::Split(parts[i], ',');
  for (std::size_t i = 0; i < fields[0].size(); ++i) {
    // The comma after the last element can leave an empty piece at the end, which is no player.
    // The index still advances, keeping the sections in step.
    if (fields[0][i].empty()) continue;
    PlayerList.push_back({.ID = engine::ParseIntOr0(fields[0][i]),
                          .Score = engine::ParseIntOr0(At(fields[2], i)),
                          .Team = At(fields[1], i),
                          .Dead = engine::ParseIntOr0(At(fields[3], i)),
                          .Name = At(fields[4], i)});
  }
  for (const std::string& team : fields[5]) {
    if (!team.empty() && !TeamsList.Contains(team)) TeamsList.push_back(team);
  }
}

}  // namespace online
