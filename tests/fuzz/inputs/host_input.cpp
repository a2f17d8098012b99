#include "engine/net/session/session.h"
#include "entry_points.h"
#include "match_yard.h"

namespace fuzz {

void FeedHost(std::string_view bytes) {
  const engine::Ref<YardManager> manager = MatchYard();
  engine::Session& session = engine::Session::Instance();
  const auto transport = std::make_shared<ScriptedTransport>();
  session.StartHost(*manager, transport);
  // A client that belongs: past the hello, so that what follows reaches the objects.
  constexpr int kJoiner = 1;
  transport->Connect(kJoiner);
  transport->Receive(kJoiner,
                     Framed(engine::WireWriter(engine::ToServer::kHello, engine::kProtocolVersion,
                                               manager->gameKey, session.catalogue.Fingerprint())) +
                         Framed(engine::WireWriter(engine::ToServer::kLoaded, 0)));
  FuzzedBytes input(bytes);
  PlayPackets(input, *transport, kJoiner);
}

}  // namespace fuzz
