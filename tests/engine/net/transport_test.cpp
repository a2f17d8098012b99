#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/peers.h"
#include "engine/net/transport.h"
#include "netproxy/lossy_link.h"

namespace engine {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

/// Two sockets on this machine between a joiner and its host: one the joiner dials, one that
/// speaks to the host.
class RelaySockets {
 public:
  RelaySockets(int port, int hostPort)
      : joinerSide_(socket(AF_INET, SOCK_DGRAM, 0)), hostSide_(socket(AF_INET, SOCK_DGRAM, 0)) {
    const sockaddr_in listening = Loopback(port);
    const sockaddr_in host = Loopback(hostPort);
    isOpen_ =
        bind(joinerSide_, reinterpret_cast<const sockaddr*>(&listening), sizeof listening) == 0 &&
        connect(hostSide_, reinterpret_cast<const sockaddr*>(&host), sizeof host) == 0;
  }
  ~RelaySockets() {
    close(joinerSide_);
    close(hostSide_);
  }
  RelaySockets(const RelaySockets&) = delete;
  RelaySockets& operator=(const RelaySockets&) = delete;

  bool IsOpen() const { return isOpen_; }

 protected:
  /// Each datagram waiting from the joiner, then each from the host.
  void Receive(const std::function<void(std::string)>& fromJoiner,
               const std::function<void(std::string)>& fromHost) {
    char buffer[4096];
    socklen_t length = sizeof joiner_;
    for (ssize_t size; (size = recvfrom(joinerSide_, buffer, sizeof buffer, MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&joiner_), &length)) >= 0;
         length = sizeof joiner_) {
      fromJoiner(std::string(buffer, size));
    }
    for (ssize_t size; (size = recv(hostSide_, buffer, sizeof buffer, MSG_DONTWAIT)) >= 0;)
      fromHost(std::string(buffer, size));
  }
  void ToHost(const std::string& datagram) { send(hostSide_, datagram.data(), datagram.size(), 0); }
  void ToJoiner(const std::string& datagram) {
    sendto(joinerSide_, datagram.data(), datagram.size(), 0,
           reinterpret_cast<const sockaddr*>(&joiner_), sizeof joiner_);
  }

 private:
  int joinerSide_;
  int hostSide_;
  sockaddr_in joiner_{};
  bool isOpen_ = false;
};

/// While cut, what the host sends the joiner is lost, and what the joiner sends still arrives; it
/// notes when that came.
class Relay : public RelaySockets {
 public:
  using RelaySockets::RelaySockets;

  void Pass() {
    Receive(
        [this](const std::string& datagram) {
          fromJoiner.push_back(WallSeconds());
          ToHost(datagram);
        },
        [this](const std::string& datagram) {
          if (!isCut) ToJoiner(datagram);
        });
  }

  bool isCut = false;
  std::vector<double> fromJoiner;  ///< Wall seconds of each datagram from the joiner.
};

/// A bad route: each way loses a share of the datagrams and delays the rest.
class LossyRelay : public RelaySockets {
 public:
  LossyRelay(int port, int hostPort, const netproxy::LossyLink::Settings& settings)
      : RelaySockets(port, hostPort), toHost_(settings, 11), toJoiner_(settings, 12) {}

  void Pass() {
    const double now = WallSeconds();
    Receive([&](std::string datagram) { toHost_.Offer(std::move(datagram), now); },
            [&](std::string datagram) { toJoiner_.Offer(std::move(datagram), now); });
    for (const std::string& datagram : toHost_.TakeDue(now)) ToHost(datagram);
    for (const std::string& datagram : toJoiner_.TakeDue(now)) ToJoiner(datagram);
  }

  std::uint64_t Lost() const { return toHost_.counters().lost + toJoiner_.counters().lost; }

 private:
  netproxy::LossyLink toHost_;
  netproxy::LossyLink toJoiner_;
};

/// The longest time in [from, to] with no datagram at all.
double LongestGap(const std::vector<double>& times, double from, double to) {
  double longest = 0;
  double last = from;
  for (const double time : times) {
    if (time < from || time > to) continue;
    longest = std::max(longest, time - last);
    last = time;
  }
  return std::max(longest, to - last);
}

/// What one end has been told.
struct Heard {
  bool connected = false;
  bool lost = false;
  std::vector<std::string> packets;
  int peer = 0;

  void Take(Transport& transport) {
    while (const std::optional<TransportEvent> event = transport.Poll()) {
      peer = event->peer;
      if (event->kind == TransportEvent::Kind::kConnected) connected = true;
      if (event->kind == TransportEvent::Kind::kDisconnected) lost = true;
      if (event->kind == TransportEvent::Kind::kReceived) packets.push_back(event->data);
    }
    transport.Flush();
  }
};

/// A host on its port, and a joiner that dials the relay's.
struct Ends {
  Ends(int hostPort, int relayPort)
      : host(Listen(hostPort, 2)), joiner(Connect("127.0.0.1", relayPort)) {}

  std::unique_ptr<Transport> host;
  std::unique_ptr<Transport> joiner;
};

// What the joiner sent waits for an answer that is lost, and ENet waits ever longer before it
// sends it again, without pinging meanwhile: a joiner that has heard nothing from its host for a
// few seconds would stay silent for seconds more after its host can be heard again, and let it go.
// It must keep asking whether it is polled each frame or busy with long work that only keeps the
// network alive (loading, or a first picture).
class TransportThroughACut : public testing::TestWithParam<bool> {
 protected:
  bool IsBusy() const { return GetParam(); }
};

TEST_P(TransportThroughACut, AnEndThatHearsNothingKeepsAskingAndTheLinkOutlastsTheSilence) {
  const int hostPort = FreePort();
  const int relayPort = FreePort();
  Relay relay(relayPort, hostPort);
  ASSERT_TRUE(relay.IsOpen());
  const auto [host, joiner] = Ends(hostPort, relayPort);
  ASSERT_TRUE(host && joiner);
  Heard atHost;
  Heard atJoiner;
  bool isJoinerBusy = false;
  const auto runFor = [&](double seconds, const std::function<bool()>& done = nullptr) {
    for (const double end = WallSeconds() + seconds; WallSeconds() < end; usleep(2000)) {
      relay.Pass();
      atHost.Take(*host);
      if (isJoinerBusy) {
        joiner->KeepAlive();
      } else {
        atJoiner.Take(*joiner);
      }
      if (done && done()) return true;
    }
    return false;
  };
  ASSERT_TRUE(runFor(5, [&] { return atHost.connected && atJoiner.connected; }));
  runFor(1);
  // The joiner has just heard its host when the cut begins.
  host->Send(atHost.peer, "before");
  ASSERT_TRUE(runFor(2, [&] { return atJoiner.packets.size() == 1; }));

  relay.isCut = true;
  const double cutAt = WallSeconds();
  joiner->Send(kOnlyPeer, "during");
  joiner->Flush();
  isJoinerBusy = IsBusy();
  constexpr double kCut = 4;  // Short of the five seconds that lose a peer.
  runFor(kCut);
  relay.isCut = false;
  const double cutEnd = WallSeconds();
  EXPECT_EQ(atHost.packets, std::vector<std::string>{"during"});
  // Unasked, its datagrams would come ever more rarely: the longest gap in four seconds would be
  // at least a third of them.
  EXPECT_LT(LongestGap(relay.fromJoiner, cutAt, cutEnd), 1.25)
      << "the joiner asks its host for an answer every half second";

  host->Send(atHost.peer, "after");
  runFor(0.5);
  isJoinerBusy = false;
  EXPECT_TRUE(runFor(2, [&] { return atJoiner.packets.size() == 2; })) << "the host is heard";
  runFor(3);
  EXPECT_FALSE(atJoiner.lost) << "the joiner keeps its host";
  EXPECT_FALSE(atHost.lost) << "and the host its joiner";
}

// Every try of a reliable message fails when the message or its answer is lost. Through a route
// that loses a datagram in four, five failures in a row come every few hundred messages: the link
// must outlast them, with each end still hearing the other, and deliver everything in order
// without one message holding the rest back for long.
TEST(TransportThroughALossyRoute, KeepsItsPeersAndDeliversEveryMessageInOrder) {
  const int hostPort = FreePort();
  const int relayPort = FreePort();
  LossyRelay relay(relayPort, hostPort,
                   {.delaySeconds = 0.04, .jitterSeconds = 0.01, .lossShare = 0.25});
  ASSERT_TRUE(relay.IsOpen());
  const auto [host, joiner] = Ends(hostPort, relayPort);
  ASSERT_TRUE(host && joiner);
  Heard atHost;
  Heard atJoiner;
  const auto step = [&] {
    relay.Pass();
    atHost.Take(*host);
    atJoiner.Take(*joiner);
  };
  const auto runFor = [&](double seconds, const std::function<bool()>& done) {
    for (const double end = WallSeconds() + seconds; WallSeconds() < end; usleep(2000)) {
      step();
      if (atHost.lost || atJoiner.lost || done()) return true;
    }
    return false;
  };
  ASSERT_TRUE(runFor(10, [&] { return atHost.connected && atJoiner.connected; }));

  // Each end sends a numbered message every 20 ms; each arrival's delay since its sending is kept.
  std::vector<double> sentAt;
  double longestWait = 0;
  std::size_t takenAtHost = 0;
  std::size_t takenAtJoiner = 0;
  const auto noteArrivals = [&] {
    for (std::vector<std::string>* packets : {&atHost.packets, &atJoiner.packets}) {
      std::size_t& taken = packets == &atHost.packets ? takenAtHost : takenAtJoiner;
      for (; taken < packets->size(); ++taken)
        longestWait = std::max(longestWait, WallSeconds() - sentAt[taken]);
    }
  };
  constexpr int kMessages = 600;
  for (int number = 0; number < kMessages && !atHost.lost && !atJoiner.lost; ++number) {
    sentAt.push_back(WallSeconds());
    host->Send(atHost.peer, std::to_string(number));
    joiner->Send(kOnlyPeer, std::to_string(number));
    for (const double next = WallSeconds() + 0.02; WallSeconds() < next; usleep(2000)) {
      step();
      noteArrivals();
    }
  }
  runFor(10, [&] {
    noteArrivals();
    return atHost.packets.size() == kMessages && atJoiner.packets.size() == kMessages;
  });
  EXPECT_FALSE(atHost.lost) << "the host keeps its joiner";
  EXPECT_FALSE(atJoiner.lost) << "and the joiner its host";
  std::vector<std::string> expected;
  for (int number = 0; number < kMessages; ++number) expected.push_back(std::to_string(number));
  EXPECT_EQ(atHost.packets, expected);
  EXPECT_EQ(atJoiner.packets, expected);
  EXPECT_LT(longestWait, 5) << "no message holds the others back for long";
  EXPECT_GT(relay.Lost(), 200u);
  std::printf("%llu datagrams lost; the longest a message took was %.2f s\n",
              static_cast<unsigned long long>(relay.Lost()), longestWait);
}

INSTANTIATE_TEST_SUITE_P(PolledOrBusy, TransportThroughACut, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Busy" : "Polled";
                         });

}  // namespace
}  // namespace engine
