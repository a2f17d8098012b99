/*
 * Replaces the network with queues in memory. `Connect`, `Receive` and `Disconnected` are called
 * by the test and append to `arriving`, from which the code under test takes events through
 * `Poll`, oldest first. `Send` and `Disconnect` only record what that code asked for.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/net/transport.h"

namespace fuzz {

/// A transport that delivers the events it is given, in order, and keeps what is sent.
class ScriptedTransport : public engine::Transport {
 public:
  struct Sent {
    int peer;
    std::string packet;
  };

  std::deque<engine::TransportEvent> arriving;
  std::vector<Sent> sent;
  std::vector<int> disconnected;

  void Connect(int peer) { arriving.push_back({engine::TransportEvent::Kind::kConnected, peer}); }
  void Receive(int peer, std::string packet) {
    arriving.push_back({engine::TransportEvent::Kind::kReceived, peer, std::move(packet)});
  }
  void Disconnected(int peer) {
    arriving.push_back({engine::TransportEvent::Kind::kDisconnected, peer});
  }

  // The argument is ignored: an empty queue answers at once instead of waiting.
  std::optional<engine::TransportEvent> Poll(int) override {
    if (arriving.empty()) return std::nullopt;
    engine::TransportEvent event = std::move(arriving.front());
    arriving.pop_front();
    return event;
  }
  void Send(int peer, std::string_view packet) override {
    sent.push_back({peer, std::string(packet)});
  }
  // No event is queued in return, and events already waiting from this peer are still delivered.
  void Disconnect(int peer) override { disconnected.push_back(peer); }
  void Flush() override {}
  std::string AddressOf(int peer) const override { return "peer " + std::to_string(peer); }
};

}  // namespace fuzz
