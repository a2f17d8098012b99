/*
 * Plays the input as packets from the host to a client session on the yard's manager. The
 * connection is queued ahead of them, so it is polled first.
 */
#include "engine/net/session/session.h"
#include "entry_points.h"
#include "match_yard.h"

namespace fuzz {

void FeedClient(std::string_view bytes) {
  const engine::Ref<YardManager> manager = MatchYard();
  const auto transport = std::make_shared<ScriptedTransport>();
  engine::Session::Instance().StartClient(*manager, transport);
  transport->Connect(engine::kOnlyPeer);
  FuzzedBytes input(bytes);
  PlayPackets(input, *transport, engine::kOnlyPeer);
}

}  // namespace fuzz
