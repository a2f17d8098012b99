#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/net/transport.h"
#include "engine/net/wire.h"

namespace engine {

/// Lists matches, and passes their packets between hosts and joiners without reading them.
class RelayServer {
 public:
  static constexpr int kMostPeers = 1024;

  explicit RelayServer(std::unique_ptr<Transport> transport);

  /// Handles what has arrived, waiting up to that long for the first of it.
  void Serve(int milliseconds);

 private:
  struct Match {
    std::string name;
    int maxSize;
    std::string passwordHash;  ///< Salted; empty for a public match.
    std::string token;
    int host;
    std::set<int> joiners;
  };

  void Receive(int peer, std::string_view packet);
  void Answer(int peer, WireReader& request);
  WireWriter Create(int peer, WireReader& request);
  WireWriter ListPage(WireReader& request) const;
  WireWriter Join(int peer, WireReader& request);
  WireWriter Destroy(WireReader& request);
  void PassOn(Match& match, int peer, WireReader& packet);
  void Drop(int peer);
  void DropIdlePeers();

  std::unique_ptr<Transport> transport_;
  std::map<std::uint64_t, Match> matches_;
  std::map<int, std::uint64_t> matchOfPeer_;
  std::map<int, double> awaitedSince_;  ///< Peers that have asked nothing yet.
  std::uint64_t lastMatchId_ = 0;
};

}  // namespace engine
