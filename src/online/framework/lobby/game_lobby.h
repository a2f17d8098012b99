/*
 * Declares the lobby page, which ties the list of lobby players to the widgets that show and
 * control it.
 */
#pragma once

#include "engine/ui/controls.h"
#include "online/framework/lobby/player_lobby.h"

namespace online {

/// The lobby page: a row per lobby player, the host's start and bot number, the clients' ready.
class GameLobby : public engine::Component {
 public:
  // The page that was started or enabled last.
  static inline engine::Ref<GameLobby> instance;

  engine::Ref<engine::Widget> playerListContentTransform;
  engine::Ref<engine::Node> warningDirectPlayServer;
  engine::Ref<engine::Node> addButtonRow;
  // In row order: a player's index here is the position it is told.
  engine::List<engine::Ref<PlayerLobby>> players;
  // The local player's entry. While it is null, OnFrame, StartMatch and GetReady do nothing.
  engine::Ref<PlayerLobby> currentPlayerLobby;
  engine::Ref<engine::TextField> BotNumber;
  engine::Ref<engine::Button> StartButton;
  engine::Ref<engine::Button> ReadyButton;
  engine::Ref<engine::Node> ReadyIcon;

  void OnStart() override { instance = this; }
  void OnEnable() override { instance = this; }
  void OnFrame() override;

  void StartMatch();
  void GetReady();
  void DisconnectMatch();
  void AddPlayer(engine::Ref<PlayerLobby> player);
  void RemovePlayer(engine::Ref<PlayerLobby> player);
  void DisplayDirectServerWarning(bool enabled);
  // Call after any change to the list.
  void PlayerListModified();

 private:
  void ShowBotNumber();
};

}  // namespace online
