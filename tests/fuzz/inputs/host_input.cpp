#include "engine/net/session/session.h"
#include "entry_points.h"
#include "match_yard.h"

namespace fuzz {

void FeedHost(std::string_view bytes) {
  const engine::Ref<YardManager> manager = MatchYard();
  engine::Session& session = engine::Session::Instance();
  const auto transport = std::make_shared<ScriptedTransport>();
  session.StartHost(*manager, transport);
  // Two clients that belong, past the hello, so that what follows reaches the objects, and one
  // that has only connected, whose first words may be anything.
  constexpr int kJoiner = 1, kStranger = 2, kSecondJoiner = 3;
  for (const int joiner : {kJoiner, kSecondJoiner}) {
    transport->Connect(joiner);
    transport->Receive(
        joiner, Framed(engine::WireWriter(engine::ToServer::kHello, engine::kProtocolVersion,
                                          manager->gameKey, session.catalogue.Fingerprint())) +
                    Framed(engine::WireWriter(engine::ToServer::kLoaded, 0)));
  }
  transport->Connect(kStranger);
  FuzzedBytes input(bytes);
  constexpr int kPeers[] = {kJoiner, kStranger, kSecondJoiner};
  PlayPackets(input, *transport, kPeers);
}

}  // namespace fuzz
