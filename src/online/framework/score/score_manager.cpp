/*
 * Takes a kill from the server's game code to the kill feed of every client. UpdateScore raises a
 * command, which books the death and the score in the registry and then broadcasts the killer's
 * new total. Each client turns that broadcast into a badge, looking up the names in its own
 * registry.
 */
#include "online/framework/score/score_manager.h"

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/score/gui_kill_badge_manager.h"

namespace online {

using namespace engine;

namespace {

Ref<PlayersManager> Registry() {
  return Corvo::NetworkGameplay ? Corvo::NetworkGameplay->playersManager : nullptr;
}

}  // namespace

void ScoreManager::Declare(NetSchema& schema) const {
  schema.sendInterval = 1;
  // Only the server counts.
  schema.ServerCommand("CmdScoreUpdate", &ScoreManager::CmdScoreUpdate);
  schema.Rpc("RpcScoreReceived", &ScoreManager::RpcScoreReceived);
}

void ScoreManager::UpdateScore(int killer, int victim, int score) {
  if (!Network::IsServerActive()) return;
  // Counting needs server and client in one process: a server alone logs this error and counts
  // nothing, while a pure client has already returned silently.
  if (!Network::IsClientActive()) return LogError("A score was counted on a server without client");
  Raise(&ScoreManager::CmdScoreUpdate, killer, victim, score);
}

void ScoreManager::CmdScoreUpdate(int killer, int victim, int score) {
  // Bots are skipped on either side, so a bot's kill still books the victim's death.
  if (victim != kBot) UpdatePlayerScore(victim, 0, 1);
  if (killer != kBot) UpdatePlayerScore(killer, score, 0);
  const Ref<PlayersManager> registry = Registry();
  // Read after the score is booked: a killer at 3 who earns 1 is announced with 4.
  const int total = registry ? registry->GetPlayerData(killer).Score : 0;
  Raise(&ScoreManager::RpcScoreReceived, killer, victim, total);
}

void ScoreManager::UpdatePlayerScore(int id, int score, int dead) {
  const Ref<PlayersManager> registry = Registry();
  // AddScore and AddDead pass through here too, so they do nothing on a pure client.
  if (!Network::IsServerActive() || !registry) return;
  registry->AddScore(id, score, dead);
}

void ScoreManager::AddScore(int score, int id) { UpdatePlayerScore(id, score, 0); }

void ScoreManager::AddDead(int dead, int id) { UpdatePlayerScore(id, 0, dead); }

void ScoreManager::RpcScoreReceived(int killer, int victim, int score) {
  AddKillText(killer, victim, "Kill", score);
}

std::string ScoreManager::NameOf(int id) {
  if (id == kBot) return "Bot";
  const Ref<PlayersManager> registry = Registry();
  const std::string name = registry ? registry->GetPlayerData(id).Name : "";
  return name.empty() ? "N/A" : name;
}

void ScoreManager::AddKillText(int killer, int victim, const std::string& killtype,
                               int killerscore) {
  if (!guiBadgeManager) guiBadgeManager = FindFirst<GUIKillBadgeManager>();
  if (!guiBadgeManager) return;
  // A killer named "Fox" with a total of 4 who hits a bot reads "Fox(4) Kill Bot".
  guiBadgeManager->PushKillText(NameOf(killer) + "(" + std::to_string(killerscore) + ")",
                                NameOf(victim), killtype);
}

}  // namespace online
