#pragma once

#include <cstddef>
#include <cstdint>

/// Every request to the relay has a connection of its own, and starts with the version. The
/// connection that created or joined a match stays open and carries that match's packets.
namespace engine {

inline constexpr int kRelayVersion = 1;
inline constexpr int kDefaultRelayPort = 7778;
inline constexpr std::size_t kMatchesPerPage = 50;
inline constexpr std::size_t kLongestMatchName = 100;

/// Each is answered with whether it succeeded, then with what follows the colon.
enum class RelayRequest : std::uint8_t {
  kCreate,   ///< Name, size, password: the match's id, the creator's token.
  kList,     ///< Name filter, page: a count, then id, name, size, maximum and privacy of each.
  kJoin,     ///< Id, password.
  kDestroy,  ///< Id, the creator's token.
};

/// Between the relay and a host, with the joiner's number next. A joiner's packets have no header.
enum class RelayFrame : std::uint8_t { kJoined, kPacket, kLeft };

}  // namespace engine
