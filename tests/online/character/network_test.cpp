#include "engine/net/peers.h"
#include "engine/net/session/client.h"
#include "engine/net/session/session.h"
#include "online/character/yard.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/vehicles/airplane.h"

namespace online {
namespace {

using namespace engine;

/// Two processes, each with its own fighter, over the loopback.
class TwoFighters : public TwoPeers {
 protected:
  TwoFighters() : TwoPeers("Fighter", [] { RegisterTemplate("Fighter", BuildFighter); }) {}

  /// Walks one's own fighter along `direction` for two seconds, and follows the other one: how far
  /// it went, and its largest jump between two frames. Unsmoothed, a walker seen through five
  /// reports a second would jump 0.8 m at a time; smoothed it moves a few centimetres a frame, and
  /// `kSmoothStep` leaves room for a busy machine, where the two processes' frames drift apart.
  static constexpr float kSmoothStep = 0.5f;
  struct Watched {
    float travelled = 0;
    float largestStep = 0;
    bool finite = true;
  };
  static Watched WalkAndWatch(Vec3 direction) {
    // A fighter learns who is near within its first two seconds, and reports slowly till then.
    for (const float end = Time::Now() + 2.5f; Time::Now() < end; usleep(2000)) test::RunFrames();
    const auto mine = Find(true);
    const auto theirs = Find(false);
    const auto control = mine->node().Get<FPSController>();
    const Vec3 start = theirs->node().Position();
    Watched watched;
    Vec3 last = start;
    // In game time, which runs faster than the wall's; the pause keeps the other process in step.
    for (const float end = Time::Now() + 2.5f; Time::Now() < end; usleep(2000)) {
      control->MoveCommand(direction, false);
      test::RunFrames();
      const Vec3 now = theirs->node().Position();
      watched.finite = watched.finite && IsFinite(now);
      watched.largestStep = std::max(watched.largestStep, Distance(now, last));
      watched.travelled = std::max(watched.travelled, Distance(now, start));
      last = now;
    }
    return watched;
  }

  static int Corpses() {
    return static_cast<int>(std::ranges::count_if(
        RootNodes(), [](const auto& node) { return node->Name() == "Corpse"; }));
  }

  /// Runs a frame each sixtieth of a wall second, as a window does, and catches up when late, so
  /// that both processes' game time keeps to the wall's; `each` after every frame.
  static void RunInRealTime(double seconds, const std::function<void()>& each = {}) {
    const double start = WallSeconds();
    for (int frame = 1; WallSeconds() < start + seconds; ++frame) {
      test::RunFrames();
      if (each) each();
      const double early = start + frame * test::kFrameLength - WallSeconds();
      if (early > 0) usleep(static_cast<useconds_t>(early * 1e6));
    }
  }

  /// The plane's move in each frame of that many seconds.
  static std::vector<float> PlaneSteps(const Ref<Airplane>& plane, double seconds) {
    std::vector<float> steps;
    Vec3 last = plane->node().Position();
    RunInRealTime(seconds, [&] {
      const Vec3 now = plane->node().Position();
      steps.push_back(Distance(now, last));
      last = now;
    });
    return steps;
  }
};

TEST_F(TwoFighters, EachSeesTheOtherWalkJumpAndCrouchAndBothAgreeOnDamageAndDeath) {
  OtherProcess joiner([&] {
    MouseLock::MouseLocked(true);
    ASSERT_TRUE(Join());
    const Watched host = WalkAndWatch({0, 0, 1});
    EXPECT_TRUE(host.finite);
    EXPECT_GT(host.travelled, 3) << "the host walks four metres a second";
    EXPECT_LT(host.largestStep, kSmoothStep);

    const auto mine = Find(true);
    const auto control = mine->node().Get<FPSController>();
    for (const float end = Time::Now() + 1.5f; Time::Now() < end; usleep(2000)) {
      control->MoveCommand(kZero, true);
      test::RunFrames();
    }
    control->MoveCommand(kZero, false);
    ASSERT_TRUE(Eventually([&] { return mine->Motor->grounded; }));
    control->Sit();
    EXPECT_TRUE(Eventually([&] { return mine->HP == 40; }));
    EXPECT_TRUE(Eventually([&] { return !mine->IsAlive && Corpses() == 1; }));
    EXPECT_EQ(mine->LastHitByID, 1);
  });
  MouseLock::MouseLocked(true);
  ASSERT_TRUE(Host());
  const Watched other = WalkAndWatch({-1, 0, 0});
  EXPECT_TRUE(other.finite);
  EXPECT_GT(other.travelled, 3);
  EXPECT_LT(other.largestStep, kSmoothStep);

  const auto theirs = Find(false);
  EXPECT_TRUE(Eventually([&] { return theirs->node().Position().y > 0.4f; })) << "a jump";
  EXPECT_TRUE(Eventually([&] { return theirs->MovementIndex == 1; })) << "a crouch";
  const auto chest = theirs->node().Find("Chest");
  chest->Send("OnHit", DamagePackage{.Damage = 60, .ID = 1});
  EXPECT_EQ(theirs->HP, 40);
  static_cast<void>(Eventually([] { return false; }, 1.5));
  chest->Send("OnHit", DamagePackage{.Damage = 60, .ID = 1});
  EXPECT_TRUE(Eventually([&] { return !theirs->IsAlive && Corpses() == 1; }));
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(TwoFighters, AJoinerSeesThePlaneFlyOnEvenlyBetweenTheHostsReports) {
  constexpr float kSpeed = 22;
  constexpr float kStep = kSpeed * test::kFrameLength;
  RegisterTemplate("Plane", [](Ref<Node> root) {
    root->Add<NetIdentity>();
    const Ref<Airplane> plane = root->Add<Airplane>();
    plane->Speed = kSpeed;
    plane->EjectDistance = plane->FlyDistance = 1e6f;
  });
  Network::RegisterSpawnable("Plane");
  OtherProcess joiner([&] {
    game->UserID = "player-1";
    ASSERT_TRUE(network->StartClient());
    ASSERT_TRUE(Eventually([] { return FindFirst<Airplane>() != nullptr; }));
    const Ref<Airplane> plane = FindFirst<Airplane>();
    RunInRealTime(1);  // It closes in on the host's pose.
    // The host reports its pose ten times a second; a plane that waited at each reported pose
    // would stand still for most frames and leap at each report.
    std::vector<float> steps = PlaneSteps(plane, 3);
    std::ranges::sort(steps);
    const auto even = std::ranges::count_if(
        steps, [&](float step) { return std::abs(step - kStep) < 0.25f * kStep; });
    EXPECT_GT(even, std::ssize(steps) * 9 / 10)
        << "steps from " << steps.front() << " over " << steps[steps.size() / 2] << " to "
        << steps.back() << " m, for " << kStep << " m a frame";
  });
  ASSERT_TRUE(Host());
  const Ref<Node> made = Instantiate(LoadTemplate("Plane"), {0, 200, 0}, Quat());
  Network::Spawn(made);
  for (const float step : PlaneSteps(made->Get<Airplane>(), 6)) {
    ASSERT_NEAR(step, kStep, 1e-3f) << "the host's plane flies on as it did";
  }
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(TwoFighters, AKillWithTheFirstHitLeavesABodyOnTheJoinerToo) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(Join());
    const auto mine = Find(true);
    EXPECT_TRUE(Eventually([&] { return !mine->IsAlive && Corpses() == 1; }));
  });
  ASSERT_TRUE(Host());
  static_cast<void>(Eventually([] { return false; }, 0.5));
  Find(false)->node().Find("Chest")->Send("OnHit", DamagePackage{.Damage = 250, .ID = 1});
  EXPECT_EQ(Corpses(), 1);
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(TwoFighters, AJoinerWhoForgesADeathIsDroppedAndNobodyDies) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(Join());
    // Past the client's own refusal, as a cheat would: the first call is the death notice.
    Session::Instance().client->SendCommand(*Find(false), 0, WireWriter(1, 1, "Kill"));
    EXPECT_TRUE(Eventually([] { return !Network::IsClientActive(); }));
  });
  game->UserID = "player-0";
  ASSERT_TRUE(network->StartHost());
  ASSERT_TRUE(Eventually([] { return Find(true) != nullptr; }));
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_TRUE(Find(true)->IsAlive);
  EXPECT_EQ(Corpses(), 0);
}

}  // namespace
}  // namespace online
