/*
 * Carries each player's end of the match from the server to that player's screen, along with
 * broadcast lines and the view type. PlayerKilled and PlayerWin act on the server and call one
 * client, which stores its place in EndgameRanked and lets GameOver open the end screen after a
 * delay. The view goes from the server's game manager into View at the start, and from View into
 * each client's game manager on every frame. The object is reachable through
 * Corvo::NetworkGameplay from OnCreate until OnDestroy.
 */
#include "online/framework/rules/network_gameplay_manager.h"

#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/log/debuger.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/team_choice.h"
#include "online/framework/score/score_manager.h"

namespace online {

using namespace engine;

void NetworkGameplayManager::Declare(NetSchema& schema) const {
  schema.Variable(&NetworkGameplayManager::View);
  schema.Variable(&NetworkGameplayManager::PlayersAlive);
  schema.Variable(&NetworkGameplayManager::PlayersAliveMax);
  schema.Variable(&NetworkGameplayManager::IsBattleStart);
  schema.TargetRpc("TargetPlayerKilled", &NetworkGameplayManager::TargetPlayerKilled);
  schema.TargetRpc("TargetPlayerWin", &NetworkGameplayManager::TargetPlayerWin);
  schema.Rpc("RpcBroadcastText", &NetworkGameplayManager::RpcBroadcastText);
}

void NetworkGameplayManager::OnCreate() {
  Corvo::NetworkGameplay = Ref<NetworkGameplayManager>(this);
  if (Corvo::gameManager) {
    Corvo::gameManager->IsBattleStart = false;
    Corvo::gameManager->IsPlaying = true;
    // The character of an earlier match is gone, and its id would find, or add, a nameless row in
    // this match's registry until this match's own character is spawned.
    Corvo::gameManager->PlayerNetID = -1;
  }
  if (!playersManager) playersManager = node().Get<PlayersManager>();
  if (!scoreManager) scoreManager = node().Get<ScoreManager>();
  if (!chatLog) chatLog = node().Get<ChatLog>();
}

void NetworkGameplayManager::OnStart() {
  ShowText(CountdownText, "");
  ShowText(AliveText, "");
  // A client's view comes from the server.
  if (Network::IsServerActive() && Corvo::gameManager) View = Corvo::gameManager->GameViewType;
}

void NetworkGameplayManager::OnFrame() {
  // Copied each frame, so a value arriving at any moment takes effect without a hook; a change
  // made locally on a client lasts only until the next frame.
  if (!Network::IsServerActive() && Corvo::gameManager) Corvo::gameManager->GameViewType = View;
  // Repeated each frame, so a map that other code opens is hidden again. Nothing here shows the
  // maps once MapEnabled turns true.
  if (!MapEnabled) {
    if (BigMap) BigMap->SetActive(false);
    if (MiniMap) MiniMap->SetActive(false);
  }
  // Only the plain label is timed here; with a HUD, ShowBroadcast hands the duration over to it.
  if (!Corvo::Hud && BroadcastText && Time::Now() > broadcastUntil_) ShowText(BroadcastText, "");
}

void NetworkGameplayManager::OnDestroy() {
  // The next map's manager may already have registered itself, and clearing the reference
  // regardless would drop that one.
  if (Corvo::NetworkGameplay.Get() == this) Corvo::NetworkGameplay = nullptr;
  if (!Corvo::gameManager) return;
  Corvo::gameManager->IsPlaying = false;
  Corvo::gameManager->IsBattleStart = false;
}

int NetworkGameplayManager::CountAlive() {
  int alive = 0;
  for (const Ref<Node>& player : FindAllWithTag("Player")) {
    const Ref<CharacterSystem> character = player->Get<CharacterSystem>();
    // Adds 1 or 0; a tagged node without a character adds nothing.
    alive += character && character->IsAlive;
  }
  return alive;
}

// The victim's IsAlive must already be false. With three others alive, PlayersAlive becomes 3 and
// the victim's place 4; a victim still marked alive would push both up by one.
void NetworkGameplayManager::PlayerKilled(const ConnectionPtr& target) {
  if (!Network::IsServerActive()) return;
  // The victim is no longer counted, even when the count was last taken before the death.
  PlayersAlive = CountAlive();
  RaiseOn(target, &NetworkGameplayManager::TargetPlayerKilled, PlayersAlive + 1);
}

void NetworkGameplayManager::PlayerWin(const ConnectionPtr& target) {
  if (!Network::IsServerActive()) return;
  RaiseOn(target, &NetworkGameplayManager::TargetPlayerWin);
}

void NetworkGameplayManager::Broadcast(const std::string& text, float sec) {
  Raise(&NetworkGameplayManager::RpcBroadcastText, text, sec);
}

void NetworkGameplayManager::GameOver(bool isWin) {
  // Where a fallen player chooses a team and comes back, a death ends nothing.
  if (!isWin && TeamChoice::Stands()) return;
  // The HUD is looked up only when the delay ends, so one that has gone by then is simply skipped.
  // A win gets here even where teams are offered.
  CallAfter(kGameOverDelay, &NetworkGameplayManager::ShowGameOverPanel);
}

void NetworkGameplayManager::ShowGameOverPanel() {
  if (Corvo::Hud) Corvo::Hud->OpenPanelByName("GameOverPanel");
}

void NetworkGameplayManager::TargetPlayerKilled(int currentRank) {
  Debuger::Log("*** You got kill at rank " + std::to_string(currentRank));
  // Stored before GameOver, so the place is kept even when a team choice stops the end screen from
  // opening.
  EndgameRanked = currentRank;
  GameOver(false);
}

void NetworkGameplayManager::TargetPlayerWin() {
  EndgameRanked = 1;
  GameOver(true);
}

void NetworkGameplayManager::RpcBroadcastText(const std::string& text, float sec) {
  ShowBroadcast(text, sec);
}

void NetworkGameplayManager::ShowBroadcast(const std::string& text, float sec) {
  if (Corvo::Hud) return Corvo::Hud->BroadcastingText(text, sec);
  // A newer line replaces the text and the deadline together: 5 seconds asked at time 10 last
  // until 15, but a second call at 12 for 2 seconds ends at 14.
  broadcastUntil_ = Time::Now() + sec;
  ShowText(BroadcastText, text);
}

void NetworkGameplayManager::ShowText(const Ref<Text>& label, const std::string& text) {
  // A map may leave any of its labels unset, so callers pass them on unchecked.
  if (label) label->text = text;
}

}  // namespace online
