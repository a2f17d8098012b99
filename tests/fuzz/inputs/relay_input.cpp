#include "engine/net/relay/relay_server.h"
#include "entry_points.h"
#include "fuzzed_bytes.h"
#include "scripted_transport.h"

namespace fuzz {
namespace {

constexpr int kMostPeers = 8;

}  // namespace

void FeedRelay(std::string_view bytes) {
  auto owned = std::make_unique<ScriptedTransport>();
  ScriptedTransport& transport = *owned;
  engine::RelayServer relay(std::move(owned));
  FuzzedBytes input(bytes);
  int peers = 0;
  while (!input.AtEnd()) {
    const std::uint8_t choice = input.TakeByte();
    // Peers come from 1 up and are never used twice, as a real transport numbers them.
    const int peer = peers == 0 ? 1 : 1 + input.TakeByte() % peers;
    switch (choice % 4) {
      case 0:
        if (peers < kMostPeers) transport.Connect(++peers);
        break;
      case 1:
        transport.Receive(peer, input.TakePiece());
        break;
      case 2:
        transport.Disconnected(peer);
        break;
      default:
        relay.Serve(0);
    }
  }
  relay.Serve(0);
}

}  // namespace fuzz
