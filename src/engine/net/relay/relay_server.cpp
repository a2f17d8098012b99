/*
 * Keeps the list of matches and carries packets between each host and its joiners. A peer's first
 * packet is its request; after the answer it is either a member of a match or disconnected. Later
 * packets from members are passed on, with a header on the host's side only. `awaitedSince_` holds
 * peers that have yet to ask and `matchOfPeer_` those in a match, and `Drop` clears a peer from
 * both.
 */
#include "engine/net/relay/relay_server.h"

#include <sodium.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/relay/relay_protocol.h"

namespace engine {
namespace {

constexpr double kRequestTimeout = 5;
// Bounds one round, so that a steady stream of packets cannot hold off the idle check and the
// flush.
constexpr int kEventsPerRound = 1000;
constexpr std::size_t kTokenSize = 32;
/// Cheap for a password hash, since every match waits while one is worked out.
constexpr unsigned long long kHashPasses = 2;
constexpr std::size_t kHashMemory = 1 << 20;

// The resulting string carries its own salt and cost settings, so verifying needs nothing else to
// be stored.
std::string HashPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), kHashPasses, kHashMemory) != 0) {
    throw Fault("out of memory for a password hash");
  }
  return hash;
}

bool Opens(const std::string& password, const std::string& hash) {
  // An empty hash marks a public match, which any password opens.
  return hash.empty() ||
         crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace

RelayServer::RelayServer(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {
  // A result of 1 means that the library was already started, so only a negative one is a failure.
  if (sodium_init() < 0) throw Fault("libsodium could not start");
}

void RelayServer::Serve(int milliseconds) {
  for (int count = 0; count < kEventsPerRound; ++count) {
    // Only the first poll may wait; the others just drain what has already arrived.
    const std::optional<TransportEvent> event = transport_->Poll(count == 0 ? milliseconds : 0);
    if (!event) break;
    if (event->kind == TransportEvent::Kind::kConnected) awaitedSince_[event->peer] = WallSeconds();
    if (event->kind == TransportEvent::Kind::kReceived) Receive(event->peer, event->data);
    if (event->kind == TransportEvent::Kind::kDisconnected) Drop(event->peer);
  }
  DropIdlePeers();
  transport_->Flush();
}

void RelayServer::Receive(int peer, std::string_view packet) {
  try {
    WireReader reader(packet);
    // The erase succeeds for the first packet alone, which makes that one the request. Packets
    // from a peer that is in neither map are ignored.
    if (awaitedSince_.erase(peer) > 0) return Answer(peer, reader);
    if (matchOfPeer_.contains(peer)) PassOn(matches_.at(matchOfPeer_[peer]), peer, reader);
  } catch (const MalformedMessage& error) {
    LogWarning("Dropped {}, which sent {}", transport_->AddressOf(peer), error.reason);
    Drop(peer);
  }
}

void RelayServer::Answer(int peer, WireReader& request) {
  if (request.Read<int>() != kRelayVersion) throw MalformedMessage{"another version"};
  const auto kind = request.Read<RelayRequest>();
  // Stays a refusal if the kind matches none of the four requests.
  WireWriter answer(false);
  if (kind == RelayRequest::kCreate) answer = Create(peer, request);
  if (kind == RelayRequest::kList) answer = ListPage(request);
  if (kind == RelayRequest::kJoin) answer = Join(peer, request);
  if (kind == RelayRequest::kDestroy) answer = Destroy(request);
  transport_->Send(peer, answer.Bytes());
  // `Create` and `Join` enter the peer in the map when they succeed, so this ends the connection
  // after a listing, a destroy or a refusal.
  if (!matchOfPeer_.contains(peer)) transport_->Disconnect(peer);
}

WireWriter RelayServer::Create(int peer, WireReader& request) {
  const auto name = request.Read<std::string>();
  const int size = request.Read<int>();
  const auto password = request.Read<std::string>();
  if (name.size() > kLongestMatchName || size < 1 || size > kMostPeers) return WireWriter(false);
  std::string token(kTokenSize, '\0');
  // Random bytes that only the creator is sent; `Destroy` demands them back.
  randombytes_buf(token.data(), token.size());
  matches_[++lastMatchId_] = {name, size, password.empty() ? "" : HashPassword(password), token,
                              peer};
  matchOfPeer_[peer] = lastMatchId_;
  Log("Match {} was created from {}", lastMatchId_, transport_->AddressOf(peer));
  return WireWriter(true, lastMatchId_, token);
}

WireWriter RelayServer::ListPage(WireReader& request) const {
  const std::string filter = ToLower(request.Read<std::string>());
  // Pages count from 0, and only matches that pass the filter are skipped: page 2 passes over the
  // first 100 of them.
  std::size_t toSkip = request.Read<std::uint16_t>() * kMatchesPerPage;
  std::size_t count = 0;
  WireWriter rows;
  for (const auto& [id, match] : matches_) {
    if (count == kMatchesPerPage || !Contains(ToLower(match.name), filter)) continue;
    if (toSkip > 0) {
      --toSkip;
      continue;
    }
    ++count;
    // One is added for the host, which is not among the joiners.
    rows.Append(WireWriter(id, match.name, match.joiners.size() + 1, match.maxSize,
                           !match.passwordHash.empty())
                    .Bytes());
  }
  WireWriter answer(true, count);
  answer.Append(rows.Bytes());
  return answer;
}

WireWriter RelayServer::Join(int peer, WireReader& request) {
  const auto found = matches_.find(request.Read<std::uint64_t>());
  const auto password = request.Read<std::string>();
  if (found == matches_.end()) return WireWriter(false);
  Match& match = found->second;
  // The host takes one place: with a maximum of 4, two joiners leave room (3 < 4) and three do
  // not. A full match is refused before the costly password check.
  const bool hasRoom = std::ssize(match.joiners) + 1 < match.maxSize;
  if (!hasRoom || !Opens(password, match.passwordHash)) return WireWriter(false);
  match.joiners.insert(peer);
  matchOfPeer_[peer] = found->first;
  // Sent before any packet of the joiner can be passed on, so the host always knows the number it
  // sees.
  transport_->Send(match.host, WireWriter(RelayFrame::kJoined, peer).Bytes());
  return WireWriter(true);
}

WireWriter RelayServer::Destroy(WireReader& request) {
  const auto found = matches_.find(request.Read<std::uint64_t>());
  const auto token = request.Read<std::string>();
  // The size is tested first because the comparison reads 32 bytes from both tokens. It takes the
  // same time wherever they differ.
  const bool isCreator = found != matches_.end() && token.size() == kTokenSize &&
                         sodium_memcmp(token.data(), found->second.token.data(), kTokenSize) == 0;
  // Dropping the host ends the match and erases what `found` points to, so it must not be used
  // afterwards.
  if (isCreator) Drop(found->second.host);
  return WireWriter(isCreator);
}

void RelayServer::PassOn(Match& match, int peer, WireReader& packet) {
  if (peer != match.host) {
    WireWriter frame(RelayFrame::kPacket, peer);
    frame.Append(packet.ReadRest());
    return transport_->Send(match.host, frame.Bytes());
  }
  const auto kind = packet.Read<RelayFrame>();
  const int joiner = packet.Read<int>();
  // A host reaches only its own joiners. A packet for one that has just left is ignored.
  if (!match.joiners.contains(joiner)) return;
  if (kind == RelayFrame::kPacket) transport_->Send(joiner, packet.ReadRest());
  if (kind == RelayFrame::kLeft) Drop(joiner);
}

void RelayServer::Drop(int peer) {
  transport_->Disconnect(peer);
  awaitedSince_.erase(peer);
  // Taken out before anything else, so that a second `Drop` of the same peer finds no membership
  // and touches no match.
  const auto membership = matchOfPeer_.extract(peer);
  if (!membership) return;
  Match& match = matches_.at(membership.mapped());
  // A joiner's leaving is only reported to the host; the match goes on. Past this point the peer
  // is the host.
  if (match.joiners.erase(peer) > 0) {
    return transport_->Send(match.host, WireWriter(RelayFrame::kLeft, peer).Bytes());
  }
  // Goes through a copy, since each nested `Drop` erases from the set. The match is erased last
  // because those calls still look it up.
  for (const int joiner : std::set(match.joiners)) Drop(joiner);
  matches_.erase(membership.mapped());
  Log("Match {} has ended", membership.mapped());
}

void RelayServer::DropIdlePeers() {
  // A copy again, as `Drop` erases from this map. Peers that have sent their request are no longer
  // in it, so a quiet match is not timed out here.
  for (const auto& [peer, since] : std::map(awaitedSince_)) {
    if (WallSeconds() - since > kRequestTimeout) Drop(peer);
  }
}

}  // namespace engine
