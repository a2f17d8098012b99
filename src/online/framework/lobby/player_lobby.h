/*
 * Declares the lobby row that stands for one connection. Synced variables hold what everyone must
 * agree on, while the button, texts and ready flag belong to the local view. Methods starting with
 * Cmd and Rpc are raised over the network by the names given in Declare, and the OnMy methods
 * answer changes to synced values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/net/lobby.h"
#include "engine/ui/controls.h"

namespace online {

/// A connection's row in the lobby: its name, character, user id, team and ready state.
class PlayerLobby : public engine::LobbyPlayer {
 public:
  engine::Synced<std::string> playerName;
  engine::Synced<int> CharacterIndex;
  engine::Synced<std::string> PlayerID;
  engine::Synced<std::uint8_t> playerTeam;

  engine::Ref<engine::Button> RemoveButton;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Status;
  // Last state passed to ShowReady; the synced readyToBegin of the base class is what GameNetwork
  // checks before a start.
  bool IsReady = false;
  float rowHeight = 56;  ///< Units.

  void Declare(engine::NetSchema& schema) const override;

  void CmdTeamChange();
  void CmdNameChanged(const std::string& name);
  void CmdUpdatePlayerInfo(const std::string& name, int characterIndex,
                           const std::string& playerID);
  void RpcUpdateCountdown(int countdown);
  void RpcUpdatePlayerLobby();

  void OnMyName(const std::string& newName);
  void OnMyTeam(std::uint8_t team);

  void OnReadyClicked();
  void OnRemovePlayerClick();
  void OnPlayerListChanged(int idx);

  void OnClientEnterLobby() override;
  void OnClientReady(bool readyState) override;
  void OnStartAuthority() override;
  void OnNetworkDestroy() override;

 private:
  void SetupLocalPlayer();
  void SetupOtherPlayer();
  void ShowReady(bool ready);

  // Set by the first SetupLocalPlayer call, so later calls send nothing.
  bool isSetUp_ = false;
};

}  // namespace online
