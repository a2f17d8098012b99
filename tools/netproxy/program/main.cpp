// Stands between the game's peers on one machine and makes the network between them bad: every
// datagram is delayed, and a share of them is lost, in each direction on its own.
//
//     netproxy --listen 7800 --to 7777 --delay 100 --jitter 10 --loss 0.05
//
// Joiners dial the listening port; the host listens on the other. Prints "listening PORT" once
// ready, and the counters of both directions as one JSON line when told to end (SIGINT, SIGTERM).

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "netproxy/lossy_link.h"

namespace {

using netproxy::LossyLink;

// More than the 65507 bytes that UDP over IPv4 can carry, so no datagram is cut short on receipt.
constexpr std::size_t kLargestDatagram = 65536;
constexpr int kIdlePollMilliseconds = 100;

// Written by the signal handlers and read by Proxy::Run on each turn. A handler may do little more
// than set a flag of this type.
volatile std::sig_atomic_t toldToEnd = 0;

// Seconds on the steady clock. Due times are compared with it, so a change of the wall clock
// neither holds datagrams back nor releases them early.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Orders the raw network-order fields. The order itself means nothing; what counts is that two
// addresses are one key only if both host and port agree.
struct AddressOrder {
  bool operator()(const sockaddr_in& a, const sockaddr_in& b) const {
    return std::tie(a.sin_addr.s_addr, a.sin_port) < std::tie(b.sin_addr.s_addr, b.sin_port);
  }
};

/// A socket that closes itself.
class Socket {
 public:
  Socket() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {}
  // A copy would close the same descriptor a second time.
  Socket(const Socket&) = delete;
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

/// One joiner seen at the listening port, with its own socket towards the host.
struct Client {
  // The two directions get neighbouring seeds so that they draw apart; ClientAt therefore steps by
  // two from one joiner to the next.
  Client(const LossyLink::Settings& settings, std::uint32_t seed)
      : towardsHost(settings, seed), towardsClient(settings, seed + 1) {}
  // Has a local port of its own, by which the host tells joiners apart and its replies find the
  // right one.
  Socket upstream;
  LossyLink towardsHost;
  LossyLink towardsClient;
};

// Relays between the joiners, who share one listening socket, and the host, who sees one socket
// per joiner. It runs on a single thread, so nothing here is locked.
class Proxy {
 public:
  Proxy(int targetPort, const LossyLink::Settings& settings, std::uint32_t seed)
      : target_(LoopbackAddress(targetPort)), settings_(settings), seed_(seed) {}

  // Must succeed before Run. False when the socket could not be made or the port could not be
  // bound.
  bool Listen(int port) {
    const sockaddr_in address = LoopbackAddress(port);
    return listening_.fd() >= 0 &&
           bind(listening_.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  // Delivery comes after receipt, so a datagram with no delay leaves in the turn it came in. A
  // signal interrupts the poll, and one that lands just before it is noticed after at most 100 ms.
  void Run() {
    while (!toldToEnd) {
      Wait();
      ReceiveFromClients();
      for (auto& [address, client] : clients_) ReceiveFromHost(address, *client);
      Deliver();
    }
  }

  // Datagrams still waiting at the end count as offered but as neither lost nor delivered, so the
  // figures need not add up.
  void PrintCounters() const {
    LossyLink::Counters up;
    LossyLink::Counters down;
    for (const auto& [address, client] : clients_) {
      Add(up, client->towardsHost.counters());
      Add(down, client->towardsClient.counters());
    }
    fmt::print("{{\"clients\": {}, \"to_host\": {}, \"to_clients\": {}}}\n", clients_.size(),
               Describe(up), Describe(down));
    std::fflush(stdout);
  }

 private:
  static void Add(LossyLink::Counters& sum, const LossyLink::Counters& each) {
    sum.offered += each.offered;
    sum.lost += each.lost;
    sum.delivered += each.delivered;
    sum.bytesDelivered += each.bytesDelivered;
  }

  static std::string Describe(const LossyLink::Counters& counters) {
    return fmt::format(R"({{"offered": {}, "lost": {}, "delivered": {}, "bytes": {}}})",
                       counters.offered, counters.lost, counters.delivered,
                       counters.bytesDelivered);
  }

  /// Until a socket has something, the next datagram is due, or a while has passed.
  void Wait() {
    // Only wakes the loop: the results are not read, since the receiving methods try every socket
    // anyway.
    std::vector<pollfd> watched{{listening_.fd(), POLLIN, 0}};
    double next = -1;
    for (const auto& [address, client] : clients_) {
      watched.push_back({client->upstream.fd(), POLLIN, 0});
      for (const LossyLink* link : {&client->towardsHost, &client->towardsClient}) {
        const double due = link->NextDue();
        if (due >= 0 && (next < 0 || due < next)) next = due;
      }
    }
    int milliseconds = kIdlePollMilliseconds;
    // The cast cuts off the fraction and the 1 makes up for it, so the poll does not wake just too
    // early. Due in 12.4 ms waits 13, overdue by 5 ms gives -4 and so 0, and due in 400 ms waits
    // 100.
    if (next >= 0) milliseconds = std::clamp(static_cast<int>((next - Now()) * 1000) + 1, 0, 100);
    poll(watched.data(), watched.size(), milliseconds);
  }

  void ReceiveFromClients() {
    std::string buffer(kLargestDatagram, '\0');
    sockaddr_in from{};
    socklen_t length = sizeof from;
    while (true) {
      // The sockets block by default; without MSG_DONTWAIT the loop would hang here once the queue
      // is empty.
      const ssize_t size = recvfrom(listening_.fd(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                    reinterpret_cast<sockaddr*>(&from), &length);
      // Zero is an empty datagram, which is relayed like any other; only a negative size ends the
      // loop.
      if (size < 0) return;
      ClientAt(from).towardsHost.Offer(buffer.substr(0, size), Now());
      // recvfrom overwrites the length with the size of the address it stored, so it is set again
      // for the next call.
      length = sizeof from;
    }
  }

  void ReceiveFromHost(const sockaddr_in&, Client& client) {
    std::string buffer(kLargestDatagram, '\0');
    while (true) {
      // The socket is connected, so it receives only what the target sends.
      const ssize_t size = recv(client.upstream.fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (size < 0) return;
      client.towardsClient.Offer(buffer.substr(0, size), Now());
    }
  }

  void Deliver() {
    const double now = Now();
    for (auto& [address, client] : clients_) {
      for (const std::string& datagram : client->towardsHost.TakeDue(now)) {
        send(client->upstream.fd(), datagram.data(), datagram.size(), 0);
      }
      for (const std::string& datagram : client->towardsClient.TakeDue(now)) {
        // Sent from the listening socket, so that the joiner sees the answer come from the port it
        // dialled.
        sendto(listening_.fd(), datagram.data(), datagram.size(), 0,
               reinterpret_cast<const sockaddr*>(&address), sizeof address);
      }
    }
  }

  // Finds the joiner by its address, or makes one on its first datagram. Entries are never erased,
  // so the map's size gives each new joiner fresh seeds: with a seed of 1, the first gets 1 and 2,
  // the second 3 and 4.
  Client& ClientAt(const sockaddr_in& address) {
    auto found = clients_.find(address);
    if (found != clients_.end()) return *found->second;
    // Each joiner draws its own losses, but the same ones on every run.
    const auto seed = static_cast<std::uint32_t>(seed_ + 2 * clients_.size());
    auto client = std::make_unique<Client>(settings_, seed);
    // On a UDP socket this sends nothing; it fixes the peer, so that Deliver can use send without
    // an address.
    connect(client->upstream.fd(), reinterpret_cast<const sockaddr*>(&target_), sizeof target_);
    return *clients_.emplace(address, std::move(client)).first->second;
  }

  Socket listening_;
  sockaddr_in target_;
  LossyLink::Settings settings_;
  std::uint32_t seed_;
  std::map<sockaddr_in, std::unique_ptr<Client>, AddressOrder> clients_;
};

}  // namespace

int main(int argc, char** argv) {
  int listenPort = 0;
  int targetPort = 0;
  double delayMilliseconds = 100;
  double jitterMilliseconds = 0;
  double loss = 0.05;
  std::uint32_t seed = 1;
  CLI::App line("Relays UDP on this machine through a slow network that loses datagrams.");
  line.add_option("--listen", listenPort, "The port that joiners dial")
      ->required()
      ->check(CLI::Range(1, 65535));
  line.add_option("--to", targetPort, "The port that the host listens on")
      ->required()
      ->check(CLI::Range(1, 65535));
  line.add_option("--delay", delayMilliseconds, "Milliseconds added in each direction")
      ->check(CLI::Range(0.0, 10000.0));
  line.add_option("--jitter", jitterMilliseconds, "Milliseconds that each delay may vary by")
      ->check(CLI::Range(0.0, 10000.0));
  line.add_option("--loss", loss, "The share of datagrams lost in each direction, 0 to 1")
      ->check(CLI::Range(0.0, 1.0));
  line.add_option("--seed", seed, "Draws the same losses and delays on every run");
  CLI11_PARSE(line, argc, argv);

  // Set before the port is announced, so that a caller may end the program as soon as it has read
  // that line.
  std::signal(SIGINT, [](int) { toldToEnd = 1; });
  std::signal(SIGTERM, [](int) { toldToEnd = 1; });
  const LossyLink::Settings settings{.delaySeconds = delayMilliseconds / 1000,
                                     .jitterSeconds = jitterMilliseconds / 1000,
                                     .lossShare = loss};
  Proxy proxy(targetPort, settings, seed);
  if (!proxy.Listen(listenPort)) {
    fmt::print(stderr, "netproxy: cannot listen on port {}\n", listenPort);
    return 1;
  }
  fmt::print("listening {}\n", listenPort);
  // Output to a pipe is buffered, and a caller waiting for this line would otherwise not see it
  // while the proxy runs.
  std::fflush(stdout);
  proxy.Run();
  proxy.PrintCounters();
  return 0;
}
