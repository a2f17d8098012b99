#include "engine/net/transport.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/meters.h"

namespace engine {
namespace {

constexpr double kConnectTimeout = 4.5;
/// Milliseconds. Peers are pinged twice a second; a frame that stalls for longer is not expected.
constexpr enet_uint32 kSilenceLimit = 5000;
/// Milliseconds of silence after which, and between which, a peer is asked for an answer: as
/// often as ENet pings a peer that has nothing waiting.
constexpr enet_uint32 kPingAfterSilence = 500;
/// Milliseconds. ENet doubles the wait before each resend of a reliable message without end, and
/// lets the peer go once one message has been resent five times, however well that peer is heard
/// meanwhile. Through a route that loses one datagram in ten, a try fails when the message or its
/// answer is lost, and a match of thousands of messages meets five failures in a row: by then the
/// wait had grown to seconds, every later message on the channel waited behind that one, and the
/// peer was lost. A message waits at most this long before it is sent again, or as long as
/// ENet's estimate of a round trip asks where that is longer, and a peer is let go only for its
/// silence.
constexpr enet_uint32 kLongestResendWait = 500;
/// How many doublings of a message's first resend wait ENet allows before it gives up on the peer:
/// never, with the waits held to the one above.
constexpr enet_uint32 kResendsNeverLimited = 1 << 16;
constexpr std::size_t kLargestPacket = 1 << 20;
/// Seconds without a turn of the network after which the log tells of it: past the ping interval,
/// and well short of the silence that loses the peers.
constexpr double kLongPause = 1;
/// What a disconnection carries to the other end, so that its log can say why it was let go.
enum Farewell : enet_uint32 { kClosing = 0, kFoundSilent = 1 };

std::uint64_t userSent = 0;
std::uint64_t totalReceived = 0;

class EnetTransport : public Transport {
 public:
  explicit EnetTransport(ENetHost* host) : host_(host, enet_host_destroy) {
    host_->maximumPacketSize = kLargestPacket;
    host_->maximumWaitingData = 4 * kLargestPacket;
  }

  ~EnetTransport() override {
    Flush();
    for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, kClosing);
  }

  bool Dial(const ENetAddress& address) {
    ENetPeer* peer = enet_host_connect(host_.get(), &address, 1, 0);
    if (peer) Admit(peer);
    dialledAt_ = WallSeconds();
    return peer != nullptr;
  }

  std::optional<TransportEvent> Poll(int milliseconds) override {
    if (!held_.empty()) {
      TransportEvent first = std::move(held_.front());
      held_.pop_front();
      return first;
    }
    NoteTurn();
    LimitResendWaits();
    ENetEvent event;
    while (enet_host_service(host_.get(), &event, milliseconds) > 0) {
      if (auto translated = Translate(event)) return translated;
    }
    CountBytes();
    return DropSilentPeer();
  }

  void Send(int peer, std::string_view packet) override {
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(found->second, 0, copy) != 0) return enet_packet_destroy(copy);
    userSent += packet.size();
  }

  void Disconnect(int peer) override {
    const auto entry = peers_.extract(peer);
    if (entry) enet_peer_disconnect_later(entry.mapped(), kClosing);
    Forget(peer);
  }

  void Flush() override {
    enet_host_flush(host_.get());
    CountBytes();
  }

  void KeepAlive() override {
    NoteTurn();
    LimitResendWaits();
    ENetEvent event;
    while (enet_host_service(host_.get(), &event, 0) > 0) {
      if (auto translated = Translate(event)) held_.push_back(std::move(*translated));
    }
    // Long work can hold the frames for longer than a resend timer has grown: the silent peers are
    // asked here as in the polls, or this end would let them go at its next frame.
    for (const auto& [id, peer] : peers_) {
      if (peer->state == ENET_PEER_STATE_CONNECTED)
        AskAfter(id, peer, host_->serviceTime - peer->lastReceiveTime);
    }
    Flush();
  }

  std::string AddressOf(int peer) const override {
    char text[64] = "";
    const auto found = peers_.find(peer);
    if (found != peers_.end()) enet_address_get_host_ip(&found->second->address, text, sizeof text);
    return text;
  }

 private:
  int Admit(ENetPeer* peer) {
    enet_peer_timeout(peer, kResendsNeverLimited, kSilenceLimit, 2 * kSilenceLimit);
    peers_[++lastId_] = peer;
    return lastId_;
  }

  int IdOf(const ENetPeer* wanted) const {
    for (const auto& [id, peer] : peers_) {
      if (peer == wanted) return id;
    }
    return 0;
  }

  /// A peer hears nothing from this end while the network is not looked after.
  void NoteTurn() {
    const double now = WallSeconds();
    if (lastTurn_ > 0 && now - lastTurn_ > kLongPause && !peers_.empty()) {
      LogWarning("The network went {:.1f} s unanswered", now - lastTurn_);
    }
    lastTurn_ = now;
  }

  static std::string Describe(const ENetPeer* peer) {
    char text[64] = "";
    enet_address_get_host_ip(&peer->address, text, sizeof text);
    return fmt::format("{}:{}", text, peer->address.port);
  }

  std::optional<TransportEvent> Translate(const ENetEvent& event) {
    const int id = IdOf(event.peer);
    const auto heard = heard_.find(id);
    if (event.type == ENET_EVENT_TYPE_DISCONNECT && heard != heard_.end()) {
      // ENet has cleared the peer by now: what was known of it is told from the notes.
      LogWarning("Lost {}, {} ms after it was last heard: {}", heard->second.address,
                 host_->serviceTime - heard->second.at,
                 event.data == kFoundSilent ? "it heard nothing from here"
                                            : "it left, or this end gave up resending to it");
    }
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      event.peer->lastReceiveTime = host_->serviceTime;  // Else unset until the first ping returns.
      const int connected = id ? id : Admit(event.peer);
      heard_[connected] = {Describe(event.peer), host_->serviceTime};
      return TransportEvent{TransportEvent::Kind::kConnected, connected};
    }
    TransportEvent translated{TransportEvent::Kind::kDisconnected, id};
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      translated.kind = TransportEvent::Kind::kReceived;
      translated.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
      enet_packet_destroy(event.packet);
    } else {
      peers_.erase(id);
      Forget(id);
    }
    return id ? std::optional(std::move(translated)) : std::nullopt;
  }

  /// ENet's own time-out is only looked at when it resends, which it does ever more rarely.
  std::optional<TransportEvent> DropSilentPeer() {
    for (auto [id, peer] : peers_) {
      const bool isConnecting = peer->state == ENET_PEER_STATE_CONNECTING;
      const enet_uint32 silence = host_->serviceTime - peer->lastReceiveTime;
      if (const auto heard = heard_.find(id); heard != heard_.end())
        heard->second.at = peer->lastReceiveTime;
      const bool isSilent =
          isConnecting ? WallSeconds() - dialledAt_ > kConnectTimeout : silence > kSilenceLimit;
      if (!isSilent) {
        if (!isConnecting) AskAfter(id, peer, silence);
        continue;
      }
      if (!isConnecting) LogWarning("Let {} go, silent for {} ms", Describe(peer), silence);
      enet_peer_disconnect_now(peer, kFoundSilent);
      peers_.erase(id);
      Forget(id);
      return TransportEvent{TransportEvent::Kind::kDisconnected, id};
    }
    return std::nullopt;
  }

  void Forget(int id) {
    heard_.erase(id);
    askedAt_.erase(id);
  }

  /// ENet pings only while nothing it sent waits for an answer, and resends what waits ever more
  /// rarely: once a stalled frame or a few lost datagrams have stretched its timer, both ends can
  /// wait on each other past the silence that loses a peer. A fresh ping each half second of
  /// silence is answered as soon as it gets through.
  void AskAfter(int id, ENetPeer* peer, enet_uint32 silence) {
    if (silence < kPingAfterSilence) return;
    enet_uint32& asked = askedAt_[id];
    if (asked != 0 && host_->serviceTime - asked < kPingAfterSilence) return;
    asked = host_->serviceTime;
    enet_peer_ping(peer);
  }

  void LimitResendWaits() {
    for (const auto& [id, peer] : peers_) {
      const enet_uint32 longest =
          std::max(kLongestResendWait, peer->roundTripTime + 4 * peer->roundTripTimeVariance);
      ENetList& waiting = peer->sentReliableCommands;
      for (ENetListIterator each = enet_list_begin(&waiting); each != enet_list_end(&waiting);
           each = enet_list_next(each)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(each);
        command.roundTripTimeout = std::min(command.roundTripTimeout, longest);
      }
    }
  }

  void CountBytes() {
    Traffic::bytesSent += std::exchange(host_->totalSentData, 0);
    totalReceived += std::exchange(host_->totalReceivedData, 0);
  }

  std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_;
  std::map<int, ENetPeer*> peers_;
  std::deque<TransportEvent> held_;  ///< Received while busy, for the next polls.
  int lastId_ = 0;
  double dialledAt_ = 0;
  double lastTurn_ = 0;  ///< Wall seconds.
  /// Of each connected peer: its address, and when it was last heard from as last looked at.
  struct Heard {
    std::string address;
    enet_uint32 at = 0;
  };
  std::map<int, Heard> heard_;
  std::map<int, enet_uint32> askedAt_;  ///< ENet's milliseconds, when each silent peer was pinged.
};

std::unique_ptr<EnetTransport> Open(const ENetAddress* address, int maxPeers) {
  static const bool isInitialised = enet_initialize() == 0;
  ENetHost* host = isInitialised ? enet_host_create(address, maxPeers, 1, 0, 0) : nullptr;
  return host ? std::make_unique<EnetTransport>(host) : nullptr;
}

bool IsPort(int port) { return port > 0 && port <= 0xffff; }

}  // namespace

std::unique_ptr<Transport> Listen(int port, int maxPeers) {
  const ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
  return IsPort(port) ? Open(&address, maxPeers) : nullptr;
}

std::unique_ptr<Transport> Connect(const std::string& address, int port) {
  ENetAddress target{0, static_cast<enet_uint16>(port)};
  auto transport = Open(nullptr, 1);
  const bool isKnown = IsPort(port) && enet_address_set_host(&target, address.c_str()) == 0;
  if (!transport || !isKnown || !transport->Dial(target)) return nullptr;
  return transport;
}

std::uint64_t TotalBytesSent() { return Traffic::bytesSent; }

std::uint64_t UserBytesSent() { return userSent; }

std::uint64_t TotalBytesReceived() { return totalReceived; }

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string LocalNetworkAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return "";
  std::string found;
  for (const ifaddrs* each = interfaces; each && found.empty(); each = each->ifa_next) {
    const bool isUsable = each->ifa_addr && each->ifa_addr->sa_family == AF_INET &&
                          (each->ifa_flags & IFF_UP) && !(each->ifa_flags & IFF_LOOPBACK);
    if (!isUsable) continue;
    char text[INET_ADDRSTRLEN] = "";
    const auto* address = reinterpret_cast<const sockaddr_in*>(each->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) found = text;
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace engine
