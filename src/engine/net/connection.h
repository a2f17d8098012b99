#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/wire.h"

namespace engine {

/// The server's end of one client. The host's own client has one too, with id 0.
class Connection {
 public:
  Connection(int id, std::string address) : id_(id), address_(std::move(address)) {}

  int Id() const { return id_; }
  const std::string& Address() const { return address_; }
  bool IsLocal() const { return id_ == 0; }
  bool IsConnected() const { return !isClosing_; }
  /// It has loaded the server's scene, and is sent objects and calls.
  bool IsReady() const { return isReady_; }
  Ref<Node> Player() const { return player_; }

  /// A message that is only a number; see `NetManager::OnClientSignal`.
  void SendSignal(int signal);
  /// At the end of the frame, after what was sent before. Nothing more is read from it.
  void Disconnect() { isClosing_ = true; }

 private:
  friend class Client;
  friend class Server;

  void Queue(const WireWriter& message);

  int id_;
  std::string address_;
  Ref<Node> player_;
  std::vector<std::string> packets_;  ///< Waiting to be sent.
  double openedAt_ = 0;
  bool isAdmitted_ = false;
  bool hasLoaded_ = false;
  bool isReady_ = false;
  bool isClosing_ = false;
  bool wasWarnedOfOwnership_ = false;  ///< Of a command for an object it does not own.
};

using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace engine
