#include <fmt/format.h>
#include <cmath>

#include "offline/battle/mission/ui_control.h"
#include "offline/menu/mission_rewards.h"
#include "offline/menu/upgradepage.h"
#include "playing/playthrough.h"
#include "support/frames.h"

namespace offline::battle {
namespace {

using namespace engine::vocabulary;
using engine::Key;
using menu::Upgradepage;
using playtest::Driver;
using test::IsNear;

constexpr float kPixelsPerDegree = 6.5f;  ///< Of mouse motion, at the default sensitivity.
constexpr Vec3 kChest{0, 1.3f, 0};        ///< Above a soldier's feet.
constexpr int kStartingCash = 100;

float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

float WrappedDegrees(float angle) {
  while (angle > 180) angle -= 360;
  while (angle < -180) angle += 360;
  return angle;
}

/// Plays a mission as a player would, by what it sees: the soldiers' positions and its own view.
class SoldiersPlaythrough : public test::Playthrough {
 protected:
  /// Turns the view towards a point by the mouse; the angle left, in degrees.
  static float AimAt(Driver& game, Vec3 point) {
    float left = 180;
    for (int step = 0; step < 10; ++step) {
      const playtest::CameraView eye = game.Camera();
      const Vec3 want = engine::Normalize(point - eye.position);
      const float yaw = WrappedDegrees(
          Degrees(std::atan2(want.x, want.z) - std::atan2(eye.forward.x, eye.forward.z)));
      const float pitch = Degrees(std::asin(std::clamp(want.y, -1.0f, 1.0f)) -
                                  std::asin(std::clamp(eye.forward.y, -1.0f, 1.0f)));
      left = std::hypot(yaw, pitch);
      if (left < 0.8f) break;
      game.MoveMouse(Vec2(yaw, pitch) * kPixelsPerDegree * 0.7f);
      game.RunFrames(3);
    }
    return left;
  }

  static std::optional<playtest::ObjectView> NearestSoldier(Driver& game, int skip) {
    std::vector<playtest::ObjectView> soldiers = game.Objects("AIproperties");
    if (soldiers.empty()) return std::nullopt;
    const Vec3 me = game.Camera().position;
    std::ranges::sort(soldiers, {}, [&](const playtest::ObjectView& soldier) {
      return engine::Distance(soldier.position, me);
    });
    return soldiers[skip % soldiers.size()];
  }

  /// What a counter at the top left shows, while the controls show.
  static std::string Shown(Driver& game, std::string_view counter) {
    for (const engine::VisibleText& text : game.Texts()) {
      if (text.name == counter) return text.text;
    }
    return {};
  }
  static std::string KillsShown(Driver& game) { return Shown(game, "Targettext"); }

  /// The kill-cam hides the controls, and the end panel has not come yet.
  static bool InKillCam(Driver& game) {
    return KillsShown(game).empty() && !game.Shows("下一关") && !game.Shows("再试一次");
  }

  /// Waits for the countdown's jump, which leaves over the fight, and for the landing.
  static void DropIn(Driver& game) {
    game.Until(
        "the landing", [&] { return !game.Objects("playercontroller").empty(); }, 90);
    game.Wait(1.5f);
    // The first mission explains the controls on landing.
    if (game.CanPress("Hideshootcontrolset")) game.Tap("Hideshootcontrolset");
  }

  /// Shoots the nearest soldiers one after another until the end panel shows.
  static void FightToTheEnd(Driver& game, float seconds) {
    int skip = 0;
    std::string kills = KillsShown(game);
    float sinceKill = 0;
    for (float spent = 0;
         spent < seconds && !InKillCam(game) && !game.Shows("下一关") && !game.Shows("再试一次");) {
      const auto soldier = NearestSoldier(game, skip);
      if (!soldier) {
        game.Wait(0.5f);
        spent += 0.5f;
        continue;
      }
      const float off = AimAt(game, soldier->position + kChest);
      if (off < 2) {
        game.KeyDown(Key::kMouseLeft);
        game.Wait(0.4f);
        game.KeyUp(Key::kMouseLeft);
      }
      game.RunFrames(6);
      spent += 0.6f;
      sinceKill += 0.6f;
      if (KillsShown(game) != kills) {
        kills = KillsShown(game);
        sinceKill = 0;
      } else if (sinceKill > 4) {
        ++skip;  // Out of sight, most likely: the next one.
        sinceKill = 0;
      }
    }
  }
};

TEST_F(SoldiersPlaythrough, MissionOneIsWonThroughTheKillCamPaidOnceAndUnlocksTheNext) {
  WritePreferences(fmt::format(R"({{"{}": {}, "{}": 1}})", Upgradepage::Totalcash, kStartingCash,
                               Upgradepage::Totalmissionsunlocked));
  Driver& game = Launch({.scene = "Ingame1"});
  game.Wait(22);
  EXPECT_FALSE(game.Objects("AIplayerflycontroller").empty()) << "soldiers on their way down";
  DropIn(game);
  EXPECT_FALSE(game.Objects("AIproperties").empty()) << "soldiers on the ground";

  float narrowestKillCamView = 180;
  for (float spent = 0; spent < 150 && !game.Shows("下一关");) {
    if (InKillCam(game)) {
      narrowestKillCamView = std::min(narrowestKillCamView, game.Camera().fieldOfView);
      game.Wait(0.25f);
      spent += 0.25f;
      continue;
    }
    FightToTheEnd(game, 4);
    spent += 4;
  }
  ASSERT_TRUE(game.Shows("下一关")) << "level complete";
  EXPECT_LT(narrowestKillCamView, 40) << "the final bullet's camera starts narrow, and widens";
  const int paid = kStartingCash + menu::kMissionRewards[1];
  game.Wait(6);
  const engine::Json stored = StoredPreferences();
  EXPECT_EQ(stored[Upgradepage::Totalcash], paid) << "paid once, though complete runs twice";
  EXPECT_EQ(stored[Upgradepage::Totalmissionsunlocked], 2);
}

TEST_F(SoldiersPlaythrough, APlayerWhoStandsStillIsFoundShotRevivedByVideoAndFailsAtTheThirdDeath) {
  // From the start, so that the services are there to show the video.
  Driver& game = Launch();
  game.TapWhenReady("ClaimWelcomeGift", 20);
  game.TapWhenReady("EnterHarro");
  game.UntilScene("Menu");
  game.TapWhenReady("ShowModeselectionpage");
  game.TapWhenReady("Singmodesleected");
  game.TapWhenReady("Playbuttonclicked");
  game.TapWhenReady("Challengeclicked");
  game.UntilScene("Ingame1", 30);
  DropIn(game);
  const engine::Json before = StoredPreferences();
  const Vec3 standing = game.Camera().position;
  int offers = 0;
  bool crossedAWall = false;
  float nearest = 1000;
  const auto lookAround = [&] {
    crossedAWall = crossedAWall || !game.Objects("Parkour").empty();
    for (const playtest::ObjectView& soldier : game.Objects("AIproperties")) {
      nearest = std::min(nearest, engine::Distance(soldier.position, standing));
    }
  };
  for (float spent = 0; spent < 1200 && !game.Shows("再试一次"); spent += 0.5f) {
    game.Wait(0.5f);
    lookAround();
    if (!game.CanPress("Watchvideobuttonclicked")) continue;
    ++offers;
    EXPECT_TRUE(game.Shows("You are down"));
    game.Tap("Watchvideobuttonclicked");
    game.Until(
        "the video's end and the fight", [&] { return game.CanPress("Shootnow"); }, 20);
    EXPECT_FALSE(game.CanPress("Watchvideobuttonclicked")) << "the offer closed";
    EXPECT_TRUE(IsNear(game.Camera().position, standing, 0.5f)) << "back up where it fell";
  }
  ASSERT_TRUE(game.Shows("再试一次")) << "level failed";
  EXPECT_EQ(offers, 2) << "the third death fails at once";
  EXPECT_FALSE(game.Shows("Too few enemies")) << "failed by its deaths, not for lack of soldiers";
  EXPECT_LT(nearest, 60) << "the soldiers came for it";
  EXPECT_TRUE(crossedAWall) << "over the farm's walls and fences, by vault or leap";
  game.Wait(6);
  const engine::Json stored = StoredPreferences();
  EXPECT_EQ(stored[Upgradepage::Totalcash], before[Upgradepage::Totalcash]) << "nothing paid";
  EXPECT_EQ(stored[Upgradepage::Totalmissionsunlocked], before[Upgradepage::Totalmissionsunlocked]);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

TEST_F(SoldiersPlaythrough, APlayerWhoJumpsAtOnceFindsTheSoldiersWhereItLands) {
  Driver& game = Launch({.scene = "Ingame1"});
  game.Wait(1);
  game.Press(Key::kSpace);
  DropIn(game);
  const Vec3 landed = game.Objects("playercontroller").at(0).position;
  ASSERT_GT(landed.z, -600) << "far north of the fight by the coast road";
  game.Wait(15);
  const auto soldier = NearestSoldier(game, 0);
  ASSERT_TRUE(soldier);
  EXPECT_LT(engine::Distance(soldier->position, landed), 100) << "the soldiers came down there too";
  FightToTheEnd(game, 120);
  EXPECT_TRUE(game.Shows("下一关") || game.Shows("再试一次") || InKillCam(game));
}

/// A mission chosen as the menu chooses it, played until its end panel shows. Should it hang, it
/// says where the soldiers are that keep it going: stuck, out of reach or still in the air.
class Mission : public SoldiersPlaythrough, public testing::WithParamInterface<int> {
 protected:
  static constexpr float kLongestMission = 600;  ///< Seconds of game time.
  static constexpr float kLongestLull = 150;     ///< Without a death or a kill.

  static std::string WhereTheyAre(Driver& game) {
    const Vec3 me = game.Camera().position;
    std::string where;
    for (const char* kind : {"AIproperties", "AIplayerflycontroller"}) {
      for (const playtest::ObjectView& soldier : game.Objects(kind)) {
        where += fmt::format("\n  {} {} at ({:.0f}, {:.0f}, {:.0f}), {:.0f} m away", kind,
                             soldier.name, soldier.position.x, soldier.position.y,
                             soldier.position.z, engine::Distance(soldier.position, me));
      }
    }
    return where;
  }
};

TEST_P(Mission, IsPlayedToItsEndPanel) {
  const int mission = GetParam();
  UIcontrol::Levelselected = mission;
  Driver& game = Launch({.scene = "Ingame1"});
  DropIn(game);
  float spent = 0;
  float lull = 0;
  std::string counters;
  while (spent < kLongestMission && lull < kLongestLull && !game.Shows("下一关") &&
         !game.Shows("再试一次")) {
    const float step = InKillCam(game) ? 0.5f : 5;
    if (step < 1) {
      game.Wait(step);
    } else {
      FightToTheEnd(game, step);
    }
    spent += step;
    // The kills shown and the soldiers left.
    const std::string now = KillsShown(game) + " kills, " + Shown(game, "Alivetext") + " alive";
    lull = now == counters ? lull + step : 0;
    counters = now;
  }
  const bool won = game.Shows("下一关");
  ASSERT_TRUE(won || game.Shows("再试一次")) << "mission " << mission << " hangs at " << counters
                                             << " after " << spent << " s" << WhereTheyAre(game);
  EXPECT_EQ(game.TakeStats().faults, 0);
  const char* outcome = won                             ? "won"
                        : game.Shows("Too few enemies") ? "failed, too few soldiers left"
                                                        : "failed, the player fell";
  fmt::print("mission {}: {} after {:.0f} s of fighting, {} kills\n", mission, outcome, spent,
             game.TextOf("Totalkills"));
}

// One pass of soldiers, two and three. The soak script plays every mission.
INSTANTIATE_TEST_SUITE_P(Missions, Mission, testing::Values(6, 18, 30));
INSTANTIATE_TEST_SUITE_P(DISABLED_EveryMission, Mission, testing::Range(1, 31));

}  // namespace
}  // namespace offline::battle
