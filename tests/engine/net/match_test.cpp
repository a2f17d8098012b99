/*
 * Plays a session between real peers: in the two-process tests OtherProcess forks the second peer,
 * which runs its lambda on its own copy of the fixture while the test body plays the other side.
 * The fork comes before this process starts its own session. A failed expectation in the child
 * shows only in its exit status, which Succeeds() checks while it keeps this process's frames
 * running. What crosses the network takes frames on both sides, so it is awaited with
 * Eventually(). The last two tests check the local address and the wire format without a session.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "engine/net/peers.h"
#include "engine/net/session/protocol.h"
#include "engine/net/session/session.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;

List<std::string> TakeJournal() { return std::exchange(journal, {}); }

/// Reports where it stands every frame, as a player's character does, until it is destroyed.
class Restless : public Component {
 public:
  void OnFrame() override { node().Get<Walker>()->Raise(&Walker::CmdHurt, 0, "step"); }
};

// The player enters the map with health 90, set in TestManager, and damage 0 leaves it there.
// CmdHurt runs inside Raise(), so the hook is noted before any frame, while the cry is noted only
// after the next one. The exact match also shows that the host gets no whisper for a command of
// its own.
TEST_F(Peers, OnTheHostACommandRunsAtOnceAndItsRpcWaitsForThePoll) {
  ASSERT_TRUE(manager->StartSoloHost());
  ASSERT_TRUE(EntersMap(1));
  test::RunFrames(2);
  TakeJournal();
  Own<Walker>()->Raise(&Walker::CmdHurt, 0, "ouch");
  EXPECT_THAT(TakeJournal(), ElementsAre("Walker hook")) << "also for an equal value, and once";
  test::RunFrames();
  EXPECT_THAT(journal, ElementsAre("Walker ouch at 90"));

  // What the stopped session leaves behind for the rest of a frame raises nothing.
  Own<Walker>()->node().Add<Restless>();
  test::RunFrames(2);
  const test::LogCapture log;
  manager->Stop();
  test::RunFrames();
  EXPECT_EQ(CurrentSceneName(), "Lobby");
  EXPECT_EQ(log.lines, std::vector<std::string>{});
  ASSERT_TRUE(manager->StartSoloHost());
  EXPECT_TRUE(EntersMap(1));
}

TEST_F(Peers, AJoinerGetsObjectsStateAndCallsInOrderAndTakesItsOwnAwayWithIt) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(EntersMap(2));
    EXPECT_THAT(journal, testing::IsSupersetOf({"Statue client at 100", "Statue start"}));
    EXPECT_LT(journal.IndexOf("Walker client at 90"), journal.IndexOf("Walker local"));
    EXPECT_LT(journal.IndexOf("Walker local"), journal.IndexOf("Walker start"));
    EXPECT_FALSE(journal.Contains("Walker hook") || journal.Contains("Spawner start"));
    // The statue and the two players; the spawner is server-only and stays on the host.
    ASSERT_TRUE(Eventually([] { return FindAll<Walker>().Count() == 3; }));
    const auto statue = FindNode("Statue")->Get<Walker>();
    ASSERT_TRUE(Eventually([&] { return *statue->pet != nullptr; }));
    TakeJournal();

    // Past the client's own check, as a cheat would.
    for (int i = 0; i < 3; ++i) {
      // Index 0 is CmdHurt, the first call Walker declares. The joiner does not own the statue, so
      // each sending must be refused; three of them show that the log line is not repeated per
      // command.
      Session::Instance().client->SendCommand(*statue, 0, WireWriter(50, "forged"));
    }
    // 90 - 91 = -1: the new health must arrive before the cry that reports it, or the cry would
    // say 90.
    Own<Walker>()->Raise(&Walker::CmdHurt, 91, "ouch");
    ASSERT_TRUE(Eventually([] { return journal.Count() >= 3; }));
    EXPECT_THAT(journal, ElementsAre("Walker hook", "Walker ouch at -1", "Walker whisper"));
  });
  const test::LogCapture log;
  ASSERT_TRUE(manager->StartHost());
  ASSERT_TRUE(EntersMap(2));
  const auto statue = FindNode("Statue")->Get<Walker>();
  statue->pet = Own<Walker>()->node();
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(log.Count("not the owner"), 1) << "forged commands are ignored with one line";
  EXPECT_EQ(statue->health, 100);
  EXPECT_TRUE(journal.Contains("Walker ouch at -1"));
  EXPECT_FALSE(journal.Contains("Walker whisper"));
  EXPECT_TRUE(Eventually([&] { return manager->disconnects == 1; }, 3));
  test::RunFrames();
  // The statue, the spawner and the host's own player are left.
  EXPECT_EQ(FindAll<Walker>().Count(), 3);
}

TEST_F(Peers, AChangeTooSoonAfterTheLastReachesTheJoinerOnceItIsDueThoughNothingElseChanges) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(EntersMap(2));
    const auto statue = FindNode("Statue")->Get<Walker>();
    EXPECT_TRUE(Eventually([&] { return statue->health == 70; }));
  });
  ASSERT_TRUE(manager->StartHost());
  ASSERT_TRUE(EntersMap(2));
  const auto statue = FindNode("Statue")->Get<Walker>();
  statue->health = 80;
  // This frame separates the two changes; without it 70 would replace 80 before either could be
  // sent.
  test::RunFrames();
  // Within the least time between two sendings: it waits, and then goes without a further change.
  statue->health = 70;
  EXPECT_TRUE(joiner.Succeeds());
}

struct Refusal {
  const char* name;
  void (*prepareHost)(TestManager&);
  const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class Refusals : public Peers, public testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, TheJoinerIsToldWhy) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(Eventually([] { return !Network::IsClientActive(); }));
    EXPECT_THAT(manager->error, testing::HasSubstr(GetParam().reason));
  });
  ASSERT_TRUE(manager->StartHost());
  // Runs after the fork and so on the host alone: the joiner's catalogue lacks "More", and with a
  // limit of 1 the host's own player takes the only place.
  GetParam().prepareHost(*manager);
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(manager->disconnects, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Handshake, Refusals,
    testing::Values(
        Refusal{"Catalogue", [](TestManager&) { Network::RegisterSpawnable("More"); }, "version"},
        Refusal{"Full", [](TestManager& host) { host.maxPlayers = 1; }, "full"},
        Refusal{"Started", [](TestManager& host) { host.ServerChangeScene("Map"); }, "started"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Peers, AKickedJoinerGetsTheSignalFirst) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(Eventually([] { return !Network::IsClientActive(); }));
    // Read once the client has ended: a signal lost with the connection would leave lastSignal at
    // 0.
    EXPECT_EQ(manager->lastSignal, 48);
  });
  ASSERT_TRUE(manager->StartHost());
  ASSERT_TRUE(Eventually([] { return LobbyManager::LobbyPlayers().Count() == 2; }));
  const ConnectionPtr connection = LobbyManager::LobbyPlayers()[1]->ConnectionToClient();
  connection->SendSignal(48);
  connection->Disconnect();
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(LobbyManager::LobbyPlayers().Count(), 1);
}

TEST_F(Peers, AMalformedCommandDropsItsSenderAndTheMatchGoesOn) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(EntersMap(2));
    // CmdHurt expects a string after the damage but gets a number, which is read as a length of
    // 1073741824 with no characters behind it.
    Session::Instance().client->SendCommand(*Own<Walker>(), 0, WireWriter(50, 1 << 30));
    EXPECT_TRUE(Eventually([] { return CurrentSceneName() == "Lobby"; }));
  });
  ASSERT_TRUE(manager->StartHost());
  ASSERT_TRUE(EntersMap(2));
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(manager->disconnects, 1);
  EXPECT_TRUE(Own<Walker>());
}

TEST_F(Peers, ACallOnlyTheServerMayMakeIsRefusedFromTheOwnersPeerToo) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(EntersMap(2));
    const Ref<Walker> mine = Own<Walker>();
    mine->Raise(&Walker::CmdRevive, 500);  // Not even sent.
    constexpr int kRevive = 3;             // In the order of the declarations.
    // The argument is well formed, so only the right to make the call is put to the test.
    Session::Instance().client->SendCommand(*mine, kRevive, WireWriter(500));
    EXPECT_TRUE(Eventually([] { return CurrentSceneName() == "Lobby"; }));
  });
  ASSERT_TRUE(manager->StartHost());
  ASSERT_TRUE(EntersMap(2));
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(manager->disconnects, 1) << "a forged one drops its sender";
  for (const Ref<Walker>& walker : FindAll<Walker>()) EXPECT_NE(walker->health, 500);
}

TEST_F(Peers, AKilledHostIsNoticedAndTheJoinerReturnsToTheLobby) {
  // Here the host is the forked process, since the test has to kill it.
  OtherProcess host([&] {
    ASSERT_TRUE(manager->StartHost());
    ASSERT_TRUE(EntersMap(2));
    // Never true: it only keeps the host's frames running, for up to 20 seconds, until the process
    // is killed.
    ASSERT_TRUE(Eventually([] { return false; }));
  });
  ASSERT_TRUE(manager->StartClient());
  ASSERT_TRUE(EntersMap(2));
  Own<Walker>()->node().Add<Restless>();
  test::RunFrames(2);
  const test::LogCapture log;
  // SIGKILL leaves the host no chance to say goodbye, so the joiner has to conclude it from the
  // silence.
  host.Kill();
  EXPECT_TRUE(Eventually([] { return CurrentSceneName() == "Lobby"; }, 10));
  EXPECT_FALSE(Network::IsClientActive());
  EXPECT_EQ(log.Count("called on"), 0) << "the own character stops reporting with the session";
}

TEST_F(Peers, AHostHeldForSecondsByLongWorkKeepsItsJoiner) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(manager->StartClient());
    ASSERT_TRUE(EntersMap(2));
    // Watches for the full ten seconds, longer than the seven the host spends without running a
    // frame.
    EXPECT_FALSE(Eventually([] { return !Network::IsClientActive(); }, 10)) << "still joined";
    const auto statue = FindNode("Statue")->Get<Walker>();
    EXPECT_TRUE(Eventually([&] { return *statue->health == 42; })) << "and told what came after";
  });
  ASSERT_TRUE(manager->StartHost());
  ASSERT_TRUE(EntersMap(2));
  // Longer than a peer may stay silent, as when a large map's navigation is baked.
  for (const double end = WallSeconds() + 7; WallSeconds() < end; usleep(5000)) {
    FrameLoop::KeepResponsive();
  }
  FindNode("Statue")->Get<Walker>()->health = 42;
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(Peers, ASilentAddressAndABusyPortFailAndTheNextAttemptWorks) {
  ASSERT_TRUE(manager->StartClient());
  // StartClient() succeeds even with nobody on the port; the failure comes later, through
  // OnClientError().
  ASSERT_TRUE(Eventually([] { return !Network::IsClientActive(); }, 7));
  EXPECT_EQ(manager->error, "No answer");
  // Holds the port until reset(), so the first StartHost() fails and the second, on the same
  // manager, gets it.
  auto squatter = Listen(manager->networkPort, 1);
  EXPECT_FALSE(manager->StartHost());
  squatter.reset();
  EXPECT_TRUE(manager->StartHost());
}

TEST(LocalNetwork, TheAddressOthersJoinByIsAnotherMachinesToThemOrNone) {
  const std::string address = LocalNetworkAddress();
  if (address.empty()) GTEST_SKIP() << "this machine has only the loopback";
  in_addr parsed{};
  EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
  EXPECT_FALSE(address.starts_with("127.")) << address;
}

TEST(Wire, WhatCannotBeTrustedIsRefused) {
  // The length is passed because a plain C string would end at the first zero byte.
  const std::string notANumber("\x00\x00\xc0\x7f", 4);
  EXPECT_THROW(WireReader(notANumber).Read<float>(), MalformedMessage);
  // 256 is one more than a std::uint8_t holds.
  EXPECT_THROW(WireReader(WireWriter(256).Bytes()).Read<std::uint8_t>(), MalformedMessage);
  EXPECT_THROW(WireReader(WireWriter(-1).Bytes()).Read<std::string>(), MalformedMessage);
  EXPECT_THROW(WireReader(std::string(11, '\xff')).Read<int>(), MalformedMessage);
  EXPECT_EQ(WireWriter(-1).Bytes().size(), 1u);
  // Four zeros describe no rotation and cannot be normalised, so reading them gives the default
  // Quat.
  const Quat noTurn = WireReader(WireWriter(0.0f, 0.0f, 0.0f, 0.0f).Bytes()).Read<Quat>();
  EXPECT_EQ(noTurn, Quat());
}

}  // namespace
}  // namespace engine
