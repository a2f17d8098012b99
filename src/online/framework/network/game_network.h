#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/lobby.h"
#include "engine/net/relay/match_maker.h"

namespace online {

class PlayerLobby;

/// Who is to play, as the lobby stood when the match was started.
struct PlayerSpawnInfo {
  std::string UserID;
  std::string PlayerName;
  int CharacterIndex = 0;
  std::uint8_t PlayerTeam = 0;
  std::string CharacterKey;
};

/// The game's network manager: hosts (alone, on the local network or through the match maker),
/// joins (by address or from the match list), starts the match from the lobby and leaves it.
class GameNetwork : public engine::LobbyManager {
 public:
  static constexpr int MsgKicked = 48;
  static constexpr int MsgBegin = 49;
  /// What a failed host or join shows.
  static constexpr std::string_view kUnableToConnect = "Unable to connect";

  bool IsDedicatedServer = false;
  /// None while a search runs.
  std::optional<engine::List<engine::MatchListing>> MatchListResponse;
  /// None means joining by address.
  std::optional<engine::MatchListing> MatchSelected;
  /// The map's match-rules template, spawned on the server when the map has loaded.
  engine::Ref<engine::Node> NetworkGamePlay;
  std::string HostPassword;
  std::string HostNameFillter;
  bool AutoStart = false;
  std::uint64_t currentMatchID = 0;
  bool isMatchMaking = false;
  std::vector<PlayerSpawnInfo> playerWaitingSpawn;
  bool startingServer = false;
  /// The spawnable template that every connection gets on a map: the `PlayerConnector`.
  std::string playerTemplate = "PlayerConnector";

  void OnCreate() override;

  /// `alone` opens no port: a single-player game.
  /// False when nothing is hosted: there is no map of that index, or the host did not start.
  bool HostGame(int levelindex, bool online, bool alone = false);
  void JoinGame();
  /// Up to 50 matches whose names hold `HostNameFillter`.
  void FindInternetMatch();
  void MatchSelect(const engine::MatchListing& match);
  /// Starts the countdown when every lobby player is ready.
  bool StartServerGame();
  void AssignPlayersToSpawn(const engine::List<engine::Ref<PlayerLobby>>& players);
  engine::Routine ServerCountdownCoroutine();
  int GetLobbyPlayerCount() const;
  /// The active scene's when the name is empty.
  bool IsOnLobby(const std::string& scenename = {}) const;
  void LeaveMatch();
  void DestroyMatch();
  void Disconnect();
  /// Tells the client, then drops it whether it obeys or not.
  void KickPlayer(const engine::ConnectionPtr& conn);
  void RemovePlayer(engine::Ref<PlayerLobby> player);
  void Begin(const engine::ConnectionPtr& conn);
  void KickedMessageHandler();
  void BeginMessageHandler();
  void SetServerInfo(const std::string& status, const std::string& host);

  /// Makes the connection's character in place of its connector. None when the index is bad.
  engine::Ref<engine::Node> RequestSpawnPlayer(engine::Vec3 position, int connectid,
                                               const std::string& userid,
                                               const std::string& usename, int characterindex,
                                               const std::string& characterkey, std::uint8_t team,
                                               int spawnpoint, const engine::ConnectionPtr& conn);
  engine::Ref<engine::Node> RequestSpawnPlayerObject(engine::Vec3 position, int connectid,
                                                     const std::string& userid,
                                                     const std::string& usename, int characterindex,
                                                     const std::string& characterkey,
                                                     std::uint8_t team, int spawnpoint);
  /// Hands the character that carries that user id to the connection.
  engine::Ref<engine::Node> RequestAuthorizedCharacter(const std::string& userID, int connectID,
                                                       const engine::ConnectionPtr& conn);
  engine::Ref<engine::Node> RequestSpawnObject(engine::Ref<engine::Node> gameobj,
                                               engine::Vec3 position, engine::Quat rotation);

  void OnStartHost() override;
  void OnStopHost() override;
  void OnServerConnect(const engine::ConnectionPtr& connection) override;
  void OnServerAddPlayer(const engine::ConnectionPtr& connection) override;
  void OnServerDisconnect(const engine::ConnectionPtr& connection) override;
  void OnServerSceneChanged(const std::string& scene) override;
  engine::Ref<engine::Node> OnLobbyServerCreateLobbyPlayer(
      const engine::ConnectionPtr& connection) override;
  void OnLobbyServerPlayerRemoved(const engine::ConnectionPtr& connection) override;
  void OnLobbyServerDisconnect(const engine::ConnectionPtr& connection) override;
  void OnLobbyServerPlayersReady() override;
  void OnClientConnect() override;
  void OnClientError(const std::string& error) override;
  void OnClientDisconnect() override;
  void OnStopClient() override;
  void OnClientSceneChanged() override;
  void OnClientSignal(int signal) override;
  void OnRelayLost() override;

 private:
  void Debug(std::string_view role) const;
  void ShowProgress(bool shown) const;
  void ShowUnableToConnect() const;
  void OnMatchCreated(std::optional<engine::MatchTicket> ticket);
  void OnMatchJoined(std::optional<engine::MatchTicket> ticket);
  void JoinSelectedMatch(const std::string& password);
  void UpdateEveryLobbyPlayer() const;
  void ReturnMenuToPreviousPanel() const;
  void OpenMenuPanel(const std::string& name) const;
  static void ServerLog(const std::string& line);

  bool wasRefused_ = false;  ///< The last client error has been shown.
};

/// Whether this process is a match's dedicated server, which nobody watches or hears.
bool OnDedicatedServer();

}  // namespace online
