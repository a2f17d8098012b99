/*
 * Plays matches through a relay server that runs in a process of its own. MatchMaker answers
 * through callbacks while frames run, so Await() turns a request into a plain return value by
 * running frames until the callback comes. A joiner finds a match by listing, trades its id for a
 * ticket and starts its client with that.
 */
#include "engine/net/peers.h"

namespace engine {
namespace {

/// Asks the match maker, and runs frames until it has answered.
template <class Answer, class Ask, class... Arguments>
Answer Await(Ask ask, const Arguments&... arguments) {
  std::optional<Answer> answer;
  ask(arguments..., [&](Answer given) { answer.emplace(std::move(given)); });
  EXPECT_TRUE(Eventually([&] { return answer.has_value(); }, 6));
  return answer.value_or(Answer());
}

using Ticket = std::optional<MatchTicket>;
using Listings = std::optional<List<MatchListing>>;

List<MatchListing> Listed(const std::string& filter, int page = 0) {
  return Await<Listings>(MatchMaker::ListMatches, filter, page).value();
}

class Relay : public Peers {
 protected:
  Relay() { MatchMaker::SetRelay("localhost", port); }

  // Declared before relay, because the relay's process copies the port when that member is
  // constructed and forks.
  int port = FreePort();
  OtherProcess relay{[this] {
    RelayServer server(Listen(port, 80));
    for (const double end = WallSeconds() + 60; WallSeconds() < end;) server.Serve(5);
  }};
};

TEST_F(Relay, APrivateMatchIsFoundJoinedWithItsPasswordAndPlayed) {
  OtherProcess joiner([&] {
    List<MatchListing> matches;
    // The joiner may ask before the match exists, so it asks again; "NIGHT" finds "Night raid"
    // whatever the case.
    ASSERT_TRUE(Eventually([&] { return !(matches = Listed("NIGHT")).empty(); }));
    const std::uint64_t id = matches[0].networkId;
    EXPECT_TRUE(matches[0].isPrivate);
    EXPECT_TRUE(Listed("day").empty());
    EXPECT_FALSE(Await<bool>(MatchMaker::DestroyMatch, id)) << "only its creator may";
    EXPECT_FALSE(Await<Ticket>(MatchMaker::JoinMatch, id, "guess"));
    ASSERT_TRUE(manager->StartClient(Await<Ticket>(MatchMaker::JoinMatch, id, "owl").value()));
    ASSERT_TRUE(EntersMap(2));
    EXPECT_FALSE(Await<Ticket>(MatchMaker::JoinMatch, id, "owl")) << "it is full";
    Own<Walker>()->Raise(&Walker::CmdHurt, 10, "ouch");
    EXPECT_TRUE(Eventually([] { return CurrentSceneName() == "Lobby"; }));
  });
  const MatchTicket match = Await<Ticket>(MatchMaker::CreateMatch, "Night raid", 2, "owl").value();
  ASSERT_TRUE(manager->StartHost(match));
  ASSERT_TRUE(EntersMap(2));
  ASSERT_TRUE(Eventually([] { return journal.Contains("Walker ouch at 80"); }));
  EXPECT_EQ(Listed("")[0].currentSize, 2);
  // Ending the match also ends the session, which sends the joiner back to its lobby.
  EXPECT_TRUE(Await<bool>(MatchMaker::DestroyMatch, match.networkId));
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_TRUE(Listed("").empty());
  EXPECT_FALSE(Network::IsServerActive());
}

TEST_F(Relay, ListsComeInPagesAndAVanishedHostIsDelisted) {
  std::vector<Ticket> hosts;
  for (int i = 0; i < 52; ++i) hosts.push_back(Await<Ticket>(MatchMaker::CreateMatch, "m", 4, ""));
  EXPECT_EQ(Listed("").Count(), 50);
  EXPECT_EQ(Listed("", 1).Count(), 2);
  // Lets go of 51 tickets and keeps the first; no DestroyMatch() is sent for them.
  hosts.resize(1);
  EXPECT_TRUE(Eventually([] { return Listed("").Count() <= 1; }));
}

TEST_F(Relay, ARequestThatGetsNoAnswerFails) {
  relay.Kill();
  // The callback still has to come, with an empty optional; complete silence would fail inside
  // Await().
  EXPECT_FALSE(Await<Listings>(MatchMaker::ListMatches, "", 0));
}

TEST_F(Relay, ARequestIsWaitedForUntilItIsAnsweredOrCancelled) {
  EXPECT_FALSE(MatchMaker::IsWaiting());
  // The outer optional tells whether the callback came, the inner one whether the request
  // succeeded.
  std::optional<Listings> answer;
  MatchMaker::ListMatches("", 0, [&](Listings given) { answer = std::move(given); });
  EXPECT_TRUE(MatchMaker::IsWaiting());
  EXPECT_TRUE(Eventually([&] { return answer.has_value(); }, 6));
  EXPECT_FALSE(MatchMaker::IsWaiting());

  MatchMaker::ListMatches("", 0, [](Listings) {});
  // No frame runs after the request, so it is the cancelling that ends the wait, not an answer.
  MatchMaker::CancelRequests();
  EXPECT_FALSE(MatchMaker::IsWaiting());
}

}  // namespace
}  // namespace engine
