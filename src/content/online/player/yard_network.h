#pragma once

#include "engine/net/net_manager.h"

namespace content::online {

inline constexpr std::string_view kSeatTemplate = "YardSeat";

/// The yard's player character in the player outfit of that place, with its starter kit.
std::string YardPlayerTemplateName(int outfit);

/// The practice yard's network: one process hosts, others may join it on the network port, and
/// every connection is given a player character where it asks for one.
class YardNetwork : public engine::NetManager {
 public:
  bool joins = false;  ///< Joins the host at `networkAddress` instead of hosting.
  /// The scene that a joiner loads before it connects. Built as the host's, it is the scene that
  /// the host names, and so it stays: its screen and managers are the ones that the joiner plays.
  std::string yard;

  void OnStart() override;
  void OnFrame() override;
  void OnServerAddPlayer(const engine::ConnectionPtr& connection) override;
  void OnClientDisconnect() override;

 private:
  bool started_ = false;
};

/// A connection's first object in the yard: it tells the server whose profile it plays, and the
/// server answers with that player's character.
class YardSeat : public engine::NetBehaviour {
 public:
  void Declare(engine::NetSchema& schema) const override;
  void OnStartLocalPlayer() override;

  void CmdAskForCharacter(const std::string& userID, const std::string& userName);
};

}  // namespace content::online
