#pragma once

#include <cstdint>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace netproxy {

/// One direction of a bad network: each datagram offered is either lost or handed on after a
/// delay. With jitter, later datagrams may overtake earlier ones, as on a real route.
class LossyLink {
 public:
  struct Settings {
    double delaySeconds = 0.1;
    double jitterSeconds = 0;  ///< Each delay is drawn evenly from delay +- jitter, never below 0.
    double lossShare = 0.05;   ///< 0 loses nothing, 1 everything.
  };

  struct Counters {
    std::uint64_t offered = 0;
    std::uint64_t lost = 0;
    std::uint64_t delivered = 0;
    std::uint64_t bytesDelivered = 0;
  };

  LossyLink(const Settings& settings, std::uint32_t seed);

  /// Takes a datagram that arrived at `now` (seconds on any steady clock).
  void Offer(std::string datagram, double now);
  /// The datagrams whose time has come by `now`, in the order they are due.
  std::vector<std::string> TakeDue(double now);
  /// When the next datagram is due, or a negative number when none waits.
  double NextDue() const;

  const Counters& counters() const { return counters_; }

 private:
  struct Waiting {
    double due;
    std::uint64_t order;  ///< Keeps datagrams with one due time in arrival order.
    std::string datagram;
    bool operator>(const Waiting& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };

  Settings settings_;
  std::mt19937 random_;
  std::priority_queue<Waiting, std::vector<Waiting>, std::greater<>> waiting_;
  Counters counters_;
};

}  // namespace netproxy
