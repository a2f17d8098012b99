/*
 * Holds the player's identity and match settings across scene loads, and works out the final
 * score. The first instance keeps its root alive, and a later one removes its own root on
 * creation. While logging is on, it also measures the frame rate and draws it.
 */
#include "online/framework/core/game_manager.h"

#include <ctime>
#include <random>

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/preference_keys.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_manager.h"

namespace online {

using engine::Ref;

void GameManager::OnCreate() {
  for (const engine::Ref<GameManager>& other : engine::FindAll<GameManager>()) {
    // Only a manager whose root is already kept alive counts as the one in charge, so the first
    // instance passes through the loop and claims that place below.
    if (other.Get() == this || !other->node().Root()->IsKeptAlive()) continue;
    // The front end was loaded again: the managers that came with the first one stay in charge.
    node().Root()->SetActive(false);
    node().Root()->Destroy();
    return;
  }
  node().Root()->KeepAlive();
  Debuger::EnableLog = false;
  UserID = LoadOrCreateUserID();
}

void GameManager::OnStart() {
  UserName = engine::Preferences::GetString(Common::ST_UserName);
  if (Debuger::EnableLog) {
    lastInterval_ = engine::Time::ExactRealNow();
    frames_ = 0;
  }
}

void GameManager::OnFrame() {
  if (!Debuger::EnableLog) return;
  ++frames_;
  const double now = engine::Time::ExactRealNow();
  if (now <= lastInterval_ + updateInterval) return;
  // Averages over the time that really passed: 31 frames in 0.52 seconds give about 59.6.
  fps_ = static_cast<float>(frames_ / (now - lastInterval_));
  frames_ = 0;
  lastInterval_ = now;
}

void GameManager::OnGui() {
  if (Debuger::EnableLog) engine::Gui::Label({10, 10, 200, 30}, fmt::format(" {:.2f}", fps_));
}

void GameManager::UpdateProfile() { engine::Preferences::SetString(Common::ST_UserName, UserName); }

std::string GameManager::LoadOrCreateUserID() {
  std::string stored = engine::Preferences::GetString(Common::ST_UserID);
  if (!stored.empty()) return stored;
  // Not from the game's seeded generator: two profiles started alike must still differ.
  std::random_device device;
  // Gives 24 hexadecimal digits: eight from the clock and sixteen from two random draws.
  stored = fmt::format("{:08X}{:08X}{:08X}", static_cast<unsigned>(std::time(nullptr)), device(),
                       device());
  engine::Preferences::SetString(Common::ST_UserID, stored);
  return stored;
}

void GameManager::RestartGame() {
  if (Corvo::playerManager) Corvo::playerManager->Reset();
}

void GameManager::QuitGame() {
  // Each part may be absent and is then skipped, so this also works when only some managers exist.
  if (const Ref<ChatLog> chat = ChatLog::Current()) chat->Clear();
  if (Corvo::playerManager) Corvo::playerManager->Reset();
  if (Corvo::gameNetwork) Corvo::gameNetwork->Disconnect();
  if (Corvo::aiManager) Corvo::aiManager->Clear();
  Location = services::BannerLocation::GameBack;
}

int GameManager::CalScore(int killCount, int rank) const {
  // Kills count more than linearly. With PrimaryScore 100, KillScore 10 and RankingScore 50, three
  // kills at rank 2 give 100 + 3 * 13 + 50 * 2 = 239. Rank 0 and ranks from 4 on earn no bonus.
  int score = PrimaryScore + killCount * (killCount + KillScore);
  if (rank != 0 && rank <= 3) score += RankingScore * (4 - rank);
  return score;
}

void GameManager::StartLoadLevel(const std::string& level) {
  // Only starts the load; the handle is kept in loadingScene and replaces that of an earlier load.
  loadingScene = engine::LoadSceneInSlices(level);
}

}  // namespace online
