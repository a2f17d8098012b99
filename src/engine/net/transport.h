#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TransportEvent {
  enum class Kind { kConnected, kReceived, kDisconnected };

  Kind kind;
  int peer = 0;  ///< From 1 up, never used twice.
  std::string data;
};

/// Reliable, ordered packets to and from peers. A peer that falls silent, or an address that never
/// answers, is reported as disconnected within a few seconds of the wall clock.
class Transport {
 public:
  virtual ~Transport() = default;

  /// Waits up to that long for something to happen.
  virtual std::optional<TransportEvent> Poll(int milliseconds = 0) = 0;
  virtual void Send(int peer, std::string_view packet) = 0;
  /// After what was sent has gone out. No event follows.
  virtual void Disconnect(int peer) = 0;
  virtual void Flush() = 0;
  /// While no frame comes for a while: answers the peers, so that they keep this end, and keeps
  /// what arrives for the polls to come.
  virtual void KeepAlive() {}
  virtual std::string AddressOf(int peer) const = 0;
  /// False once it can no longer be reached by anybody.
  virtual bool IsOpen() const { return true; }
};

/// The other end of a transport that connects.
inline constexpr int kOnlyPeer = 1;

/// Null when the port is taken.
std::unique_ptr<Transport> Listen(int port, int maxPeers);
/// Null when the address is unknown.
std::unique_ptr<Transport> Connect(const std::string& address, int port);

/// This machine's address on its local network, by which others there can join it; empty when it
/// has none but the loopback.
std::string LocalNetworkAddress();

/// Since the process began: all that went out, and the payload alone.
std::uint64_t TotalBytesSent();
std::uint64_t UserBytesSent();
std::uint64_t TotalBytesReceived();

/// For time-outs, which must not depend on how fast frames are run.
double WallSeconds();

}  // namespace engine
