#include <gtest/gtest.h>

#include <csignal>

#include "engine/net/peers.h"
#include "online/modes/fighter.h"

namespace online {
namespace {

constexpr std::string_view kMap = "HarrowFields";
constexpr float kInThePlane = 200;  ///< Metres above the map's middle that only flying reaches.
constexpr float kOnTheGround = 40;
constexpr std::size_t kPlayers = 3;

/// A slow network that loses datagrams, between the joiners and the host.
class BadNetwork {
 public:
  BadNetwork(int listenPort, int hostPort)
      : proxy_("netproxy",
               {"--listen", std::to_string(listenPort), "--to", std::to_string(hostPort), "--delay",
                "100", "--jitter", "10", "--loss", "0.05", "--seed", "11"}) {
    EXPECT_EQ(proxy_.ReadLine(), "listening " + std::to_string(listenPort));
  }

  /// Its counters, once it has ended.
  engine::Json Finish() {
    proxy_.Signal(SIGTERM);
    const auto counters = engine::Json::Parse(proxy_.ReadLine());
    EXPECT_EQ(proxy_.Finish(), 0);
    return counters.value_or(engine::Json());
  }

 private:
  test::ChildProcess proxy_;
};

/// A host and two joiners in one match. Each process keeps its own clock, and on a busy machine one
/// falls behind; every wait steps all three in turn to keep them together.
class ThreeFighters : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const int hostPort = engine::FreePort();
    int joinPort = hostPort;
    if (ThroughBadNetwork()) {
      joinPort = engine::FreePort();
      network_.emplace(joinPort, hostPort);
    }
    host_.emplace(hostPort, 1);
    for (auto& joiner : joiners_) joiner.emplace(joinPort, 1);
  }

  static bool ThroughBadNetwork() { return GetParam(); }

  std::vector<Fighter*> All() { return {&*host_, &*joiners_[0], &*joiners_[1]}; }

  void Step(float seconds = 0.5f) {
    for (Fighter* each : All()) each->Do("wait " + std::to_string(seconds));
  }

  bool AllWaitFor(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  bool EverybodySeesAll(const std::function<bool(float)>& height) {
    return std::ranges::all_of(All(), [&](Fighter* each) {
      const std::vector<float> heights = each->Heights();
      return heights.size() == kPlayers && std::ranges::all_of(heights, height);
    });
  }

  /// Whether every peer sees each other's character where that one's own peer has it.
  bool AllAgreeWhereEachStands() {
    std::vector<std::vector<engine::Vec3>> seen;
    std::vector<engine::Vec3> own;
    for (Fighter* each : All()) {
      seen.push_back(Places(*each));
      const engine::Vec3 eye = At(each->Do("camera"));
      own.push_back(Nearest(seen.back(), eye));
    }
    for (std::size_t viewer = 0; viewer < seen.size(); ++viewer) {
      for (const engine::Vec3& place : own) {
        if (engine::Distance(Nearest(seen[viewer], place), place) > 0.5f) return false;
      }
    }
    return true;
  }

  static std::vector<engine::Vec3> Places(Fighter& viewer) {
    std::vector<engine::Vec3> places;
    const engine::Json seen = viewer.Do("objects HumanCharacter");
    for (const engine::Json& each : seen["objects"].Items()) places.push_back(At(each));
    return places;
  }

  static engine::Vec3 Nearest(const std::vector<engine::Vec3>& places, engine::Vec3 to) {
    engine::Vec3 nearest(1e9f);
    for (const engine::Vec3& place : places) {
      if (engine::Distance(place, to) < engine::Distance(nearest, to)) nearest = place;
    }
    return nearest;
  }

  static engine::Vec3 At(const engine::Json& object) {
    const auto& at = object["position"].Items();
    return {static_cast<float>(at[0].AsNumber().value_or(0)),
            static_cast<float>(at[1].AsNumber().value_or(0)),
            static_cast<float>(at[2].AsNumber().value_or(0))};
  }

  /// Through the lobby into the plane, with no bots.
  void StartTheMatch() {
    Fighter& host = *host_;
    host.Do("tap HostGame");
    host.Do("until text Lobby 5");
    for (auto& joiner : joiners_) {
      joiner->Do("tap OpenConnection");
      joiner->Do("tap ConnectIP");
      joiner->Do("until text \"" + host.name + "\" 15");
      joiner->Do("tap GetReady");
    }
    host.Do("until text 准备 10");
    host.AskForBots(0);
    Step();
    host.Do("tap StartMatch");
    for (Fighter* each : All()) each->Do("until scene " + std::string(kMap) + " 30");
  }

  void ExpectNoFaults() {
    for (Fighter* each : All()) EXPECT_EQ(each->Do("stats")["faults"].AsNumber().value_or(-1), 0);
  }

  std::optional<BadNetwork> network_;
  std::optional<Fighter> host_;
  std::optional<Fighter> joiners_[2];
};

TEST_P(ThreeFighters, AllRideJumpLandAgreeWhereTheyStandAndReadEachOthersChat) {
  ASSERT_NO_FATAL_FAILURE(StartTheMatch());
  ASSERT_TRUE(
      AllWaitFor([&] { return EverybodySeesAll([](float y) { return y > kInThePlane; }); }, 40))
      << "all three ride the plane, as each of them sees it";

  for (Fighter* each : All()) {
    each->PressOut();
    Step(1.0f);  // Out one after the other, so they land apart.
  }
  EXPECT_TRUE(
      AllWaitFor([&] { return EverybodySeesAll([](float y) { return y < kInThePlane; }); }, 10))
      << "all jumped, as each sees it";
  ASSERT_TRUE(
      AllWaitFor([&] { return EverybodySeesAll([](float y) { return y < kOnTheGround; }); }, 90))
      << "all landed, as each sees it";
  for (Fighter* each : All()) {
    EXPECT_LT(each->Do("camera")["position"].Items()[1].AsNumber().value_or(-1), kOnTheGround + 5)
        << "each view came down with its character";
  }
  EXPECT_TRUE(AllWaitFor([&] { return AllAgreeWhereEachStands(); }, 15))
      << "once they stand, every peer has each of them where that one is";

  Fighter& speaker = *joiners_[0];
  speaker.Press("Return");
  speaker.Do("type \"meet at the mill\"");
  speaker.Press("Return");
  const std::string line = speaker.name + " : meet at the mill";
  ASSERT_TRUE(AllWaitFor(
      [&] {
        return host_->Text("ChatText").find(line) != std::string::npos &&
               joiners_[1]->Text("ChatText").find(line) != std::string::npos;
      },
      10))
      << "the host and the other joiner read it";
  EXPECT_EQ(host_->Alive(), "3");
  EXPECT_EQ(joiners_[1]->Alive(), "3");
  ExpectNoFaults();

  if (!network_) return;
  const engine::Json counters = network_->Finish();
  EXPECT_EQ(counters["clients"].AsNumber().value_or(0), 2);
  for (const char* direction : {"to_host", "to_clients"}) {
    EXPECT_GT(counters[direction]["lost"].AsNumber().value_or(0), 0)
        << direction << ": the network did lose datagrams, and the match recovered";
  }
}

INSTANTIATE_TEST_SUITE_P(Directly, ThreeFighters, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(ThroughABadNetwork, ThreeFighters, testing::Values(true));

}  // namespace
}  // namespace online
