/*
 * Puts questions to the relay, each over a new connection, and turns the answers into listings or
 * tickets. `Ask` queues a request, and a poll in the network stage sends its question once
 * connected, waits for the answer and reports it. For a created or joined match, the same
 * connection then lives on inside the ticket as the match's transport, wrapped for a host or a
 * joiner.
 */
#include "engine/net/relay/match_maker.h"

#include <map>

#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/net/relay/relay_protocol.h"
#include "engine/net/wire.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

// Half a second less than the five seconds promised to callers, as a timeout is noticed only at a
// poll.
constexpr double kAnswerTimeout = 4.5;

/// A host's transport: all joiners share its one connection to the relay.
class RelayedHost : public Transport {
 public:
  explicit RelayedHost(std::shared_ptr<Transport> link) : link_(std::move(link)) {}

  std::optional<TransportEvent> Poll(int milliseconds) override {
    // Once closed, the link is not polled again and no further events come out.
    const std::optional<TransportEvent> event = isOpen_ ? link_->Poll(milliseconds) : std::nullopt;
    if (!event) return std::nullopt;
    try {
      // A lost link has no data, and so ends up below as well.
      WireReader frame(event->data);
      // The relay's frame kind is cast straight to an event kind: a `kLeft` frame with number 7
      // becomes `kDisconnected` for peer 7. The assertion below guards this match between the two
      // enums.
      const auto kind = static_cast<TransportEvent::Kind>(frame.ReadIndex(3));
      const int joiner = frame.Read<int>();
      if (joiner > 0) return TransportEvent{kind, joiner, std::string(frame.ReadRest())};
    } catch (const MalformedMessage&) {
    }
    // Reached by an unreadable frame or a joiner number below 1. Either closes the transport for
    // all joiners, since they share the link.
    isOpen_ = false;
    return std::nullopt;
  }

  void Send(int peer, std::string_view packet) override {
    WireWriter frame(RelayFrame::kPacket, peer);
    frame.Append(packet);
    link_->Send(kOnlyPeer, frame.Bytes());
  }
  void Disconnect(int peer) override {
    // Only the joiner is dropped; the link stays up for the others. The relay answers with a
    // `kLeft` frame of its own, which `Poll` later reports as the disconnection.
    link_->Send(kOnlyPeer, WireWriter(RelayFrame::kLeft, peer).Bytes());
  }
  void Flush() override { link_->Flush(); }
  void KeepAlive() override { link_->KeepAlive(); }
  std::string AddressOf(int peer) const override { return "relay/" + std::to_string(peer); }
  bool IsOpen() const override { return isOpen_; }

 private:
  static_assert(int(RelayFrame::kJoined) == int(TransportEvent::Kind::kConnected) &&
                int(RelayFrame::kLeft) == int(TransportEvent::Kind::kDisconnected));

  std::shared_ptr<Transport> link_;
  bool isOpen_ = true;
};

/// A joiner's transport: its connection to the relay, which looks as if just made to the host.
class RelayedJoiner : public Transport {
 public:
  explicit RelayedJoiner(std::shared_ptr<Transport> link) : link_(std::move(link)) {}

  std::optional<TransportEvent> Poll(int milliseconds) override {
    // The real connection event was used up while the request waited for its answer, so the first
    // poll makes one up. It leaves the link unread, and packets that have already come are
    // returned by the polls after it.
    if (std::exchange(hasConnected_, true)) return link_->Poll(milliseconds);
    return TransportEvent{TransportEvent::Kind::kConnected, kOnlyPeer};
  }
  void Send(int peer, std::string_view packet) override { link_->Send(peer, packet); }
  void Disconnect(int peer) override { link_->Disconnect(peer); }
  void Flush() override { link_->Flush(); }
  void KeepAlive() override { link_->KeepAlive(); }
  std::string AddressOf(int peer) const override { return link_->AddressOf(peer); }

 private:
  std::shared_ptr<Transport> link_;
  bool hasConnected_ = false;
};

// One question under way. The link is shared because a ticket may keep it after the request is
// gone; otherwise it is released with the request.
struct Request {
  /// Reads the rest of a successful answer and reports it. It may keep the link.
  using Reader = std::function<void(WireReader&, std::shared_ptr<Transport> link)>;

  std::string question;
  Reader succeed;
  std::function<void()> fail;
  std::shared_ptr<Transport> link;
  // Set when the request is built, so the timeout covers connecting as well as answering.
  double askedAt = WallSeconds();
};

class Requests;
/// Made on the first request.
const Requests* requestsMade = nullptr;

// Holds the requests under way and the tokens of created matches. Its frame work captures `this`
// and is not removed here, so the object must outlive the frame loop's use of it.
class Requests {
 public:
  Requests() {
    requestsMade = this;
    FrameLoop::AddWork(Stage::kNetwork, [this] { Poll(); });
    FrameLoop::AddWork(Stage::kWhileBusy, [this] {
      for (const auto& request : pending) {
        // A request whose connection could not be started has no link, and stays pending until the
        // next poll fails it.
        if (request->link) request->link->KeepAlive();
      }
    });
    FrameLoop::AddWork(Stage::kShutdown, [this] { pending.clear(); });
  }

  std::string address = Settings::GetString("network.relay_address", "localhost");
  int port = Settings::GetInt("network.relay_port", kDefaultRelayPort, 1, 65535);
  List<std::shared_ptr<Request>> pending;
  std::map<std::uint64_t, std::string> tokens;  ///< Of the matches created here.

  // Does not call back itself: even when `Connect` gives nothing, `fail` runs from a poll. The
  // address is read here, so `SetRelay` affects only later requests.
  void Ask(const WireWriter& question, Request::Reader succeed, std::function<void()> fail) {
    pending.push_back(std::make_shared<Request>(
        Request{question.Bytes(), std::move(succeed), std::move(fail), Connect(address, port)}));
  }

 private:
  void Poll() {
    // Goes through a copy, since a callback may ask again or cancel everything. A new request
    // waits for the next poll, and the check below skips one that was cancelled meanwhile.
    for (const auto& request : List(pending)) {
      if (!pending.Contains(request)) continue;
      const std::optional<std::string> answer = AwaitAnswer(*request);
      if (!answer) continue;
      // Removed before the report, so that it is answered once and no longer counts as waiting
      // inside its own callback.
      pending.Remove(request);
      Guarded("a match maker's answer", [&] { Report(*request, *answer); });
    }
  }

  /// None while waiting; empty when no answer will come.
  static std::optional<std::string> AwaitAnswer(Request& request) {
    if (!request.link) return "";
    while (const std::optional<TransportEvent> event = request.link->Poll()) {
      // The question goes out on connecting. What comes next ends the wait: a packet is the
      // answer, and a lost link gives empty data, which counts as failure.
      if (event->kind != TransportEvent::Kind::kConnected) return event->data;
      request.link->Send(kOnlyPeer, request.question);
    }
    // Tested after the events, so an answer that has already arrived wins over the timeout.
    if (WallSeconds() - request.askedAt > kAnswerTimeout) return "";
    return std::nullopt;
  }

  static void Report(const Request& request, std::string_view answer) {
    try {
      WireReader reader(answer);
      // An empty answer has no bool to read and throws, which leads to `fail` like a refusal. So
      // does an answer that breaks off while `succeed` is reading it.
      if (reader.Read<bool>()) return request.succeed(reader, request.link);
    } catch (const MalformedMessage&) {
    }
    request.fail();
  }
};

}  // namespace

void MatchMaker::CreateMatch(const std::string& name, int size, const std::string& password,
                             TicketCallback done) {
  const auto succeed = [done](WireReader& answer, std::shared_ptr<Transport> link) {
    const auto id = answer.Read<std::uint64_t>();
    // The right side is evaluated first, so an answer without a readable token leaves no entry
    // behind.
    Immortal<Requests>().tokens[id] = answer.Read<std::string>();
    done(MatchTicket{id, std::make_shared<RelayedHost>(std::move(link))});
  };
  Immortal<Requests>().Ask(WireWriter(kRelayVersion, RelayRequest::kCreate, name, size, password),
                           succeed, [done] { done(std::nullopt); });
}

void MatchMaker::ListMatches(const std::string& nameFilter, int page, ListCallback done) {
  const auto succeed = [done](WireReader& answer, std::shared_ptr<Transport>) {
    // The bound admits counts from 0 to 50, so a bad answer cannot ask for a huge list.
    List<MatchListing> matches(answer.ReadIndex(kMatchesPerPage + 1));
    for (MatchListing& match : matches) {
      // Braces evaluate from left to right, which keeps the reads in the order the relay wrote
      // them. Arguments in a plain function call would have no such order.
      match = {answer.Read<std::uint64_t>(), answer.Read<std::string>(), answer.Read<int>(),
               answer.Read<int>(), answer.Read<bool>()};
    }
    done(std::move(matches));
  };
  Immortal<Requests>().Ask(WireWriter(kRelayVersion, RelayRequest::kList, nameFilter, page),
                           succeed, [done] { done(std::nullopt); });
}

void MatchMaker::JoinMatch(std::uint64_t networkId, const std::string& password,
                           TicketCallback done) {
  const auto succeed = [done, networkId](WireReader&, std::shared_ptr<Transport> link) {
    done(MatchTicket{networkId, std::make_shared<RelayedJoiner>(std::move(link))});
  };
  Immortal<Requests>().Ask(WireWriter(kRelayVersion, RelayRequest::kJoin, networkId, password),
                           succeed, [done] { done(std::nullopt); });
}

void MatchMaker::DestroyMatch(std::uint64_t networkId, std::function<void(bool)> done) {
  Requests& requests = Immortal<Requests>();
  // Takes the token out at once. A second call for the same match, or one for a match made
  // elsewhere, sends an empty token, which the relay refuses.
  const auto token = requests.tokens.extract(networkId);
  requests.Ask(
      WireWriter(kRelayVersion, RelayRequest::kDestroy, networkId, token ? token.mapped() : ""),
      [done](WireReader&, std::shared_ptr<Transport>) { done(true); }, [done] { done(false); });
}

void MatchMaker::CancelRequests() { Immortal<Requests>().pending.clear(); }

// Looks at the pointer instead of creating `Requests`, so that merely asking neither reads
// settings nor adds frame work.
bool MatchMaker::IsWaiting() { return requestsMade && !requestsMade->pending.empty(); }

void MatchMaker::SetRelay(std::string address, int port) {
  Immortal<Requests>().address = std::move(address);
  Immortal<Requests>().port = port;
}

}  // namespace engine
