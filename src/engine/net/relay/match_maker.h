#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/net/transport.h"

namespace engine {

struct MatchListing {
  std::uint64_t networkId = 0;
  std::string name;
  int currentSize = 0;
  int maxSize = 0;
  bool isPrivate = false;
};

/// A place in a match, for `NetManager::StartHost` or `StartClient`. Letting it go unused gives
/// the place up.
struct MatchTicket {
  std::uint64_t networkId = 0;
  std::shared_ptr<Transport> transport;
};

/// Asks the relay, which the settings "network.relay_address" and "network.relay_port" name.
/// Each request is answered once, in a later frame and within five seconds; none means failure.
class MatchMaker {
 public:
  using TicketCallback = std::function<void(std::optional<MatchTicket>)>;
  using ListCallback = std::function<void(std::optional<List<MatchListing>>)>;

  /// `size` counts the host. An empty password makes the match public.
  static void CreateMatch(const std::string& name, int size, const std::string& password,
                          TicketCallback done);
  static void ListMatches(const std::string& nameFilter, int page, ListCallback done);
  static void JoinMatch(std::uint64_t networkId, const std::string& password, TicketCallback done);
  /// Succeeds only for a match that this process created.
  static void DestroyMatch(std::uint64_t networkId, std::function<void(bool)> done);

  /// Forgets the requests under way; their callbacks are not called.
  static void CancelRequests();
  /// Whether a request waits for its answer, which comes, or times out, in real time.
  static bool IsWaiting();
  /// Overrides the settings.
  static void SetRelay(std::string address, int port);
};

}  // namespace engine
