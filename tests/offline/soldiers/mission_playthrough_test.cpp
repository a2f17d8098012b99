#include <fmt/format.h>
#include <cmath>
#include <random>

#include "content/offline/soldiers/mission_soldiers.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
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
  /// The fight's controls show with nothing over them.
  static bool Fighting(Driver& game) {
    return !KillsShown(game).empty() && !game.CanPress("Watchvideobuttonclicked");
  }

  /// The kill-cam hides the controls, and neither the resume offer nor the end panel shows.
  static bool InKillCam(Driver& game) {
    return KillsShown(game).empty() && !game.CanPress("Watchvideobuttonclicked") &&
           !game.Shows("下一关") && !game.Shows("再试一次");
  }

  /// From the start, as a player comes to a mission: past the welcome gift and through the menu
  /// to the mission list, where the highest unlocked mission is the last that can be chosen. The
  /// services are then there to show a video.
  Driver& StartMission(int mission, std::uint64_t seed = 1) {
    WritePreferences(fmt::format(R"({{"{}": {}}})", Upgradepage::Totalmissionsunlocked, mission));
    Driver& game = Launch({.seed = seed});
    game.TapWhenReady("ClaimWelcomeGift", 20);
    game.TapWhenReady("EnterHarro");
    game.UntilScene("Menu");
    game.TapWhenReady("ShowModeselectionpage");
    game.TapWhenReady("Singmodesleected");
    game.TapWhenReady("Playbuttonclicked");
    game.UntilWidget("Challengeclicked");
    game.Wait(1);  // The page slides in and its list scrolls to the last missions unlocked.
    int rightmost = 0;
    float right = -1;
    int index = 0;
    for (const engine::PressableWidget& tile : game.Widgets()) {
      if (tile.name != "Challengeclicked") continue;
      if (tile.screenRect.Centre().x > right) {
        right = tile.screenRect.Centre().x;
        rightmost = index;
      }
      ++index;
    }
    game.Tap("Challengeclicked", rightmost);
    game.UntilScene("Ingame1", 30);
    return game;
  }

  /// Watches the video of the resume offer and waits to be back in the fight.
  static void ReviveByVideo(Driver& game) {
    game.Tap("Watchvideobuttonclicked");
    game.Until(
        "the video's end and the fight", [&] { return game.CanPress("Shootnow"); }, 20);
  }

  /// Waits for the countdown's jump, which leaves over the fight, and for the landing.
  static void DropIn(Driver& game) {
    game.Until(
        "the landing", [&] { return !game.Objects("playercontroller").empty(); }, 90);
    game.Wait(0.2f);
    // The first mission explains the controls on landing, and holds the world meanwhile.
    if (game.CanPress("Hideshootcontrolset")) game.Tap("Hideshootcontrolset");
    game.Wait(1.5f);
  }

  /// Shoots the nearest soldiers one after another while the fight's controls show.
  static void FightToTheEnd(Driver& game, float seconds) {
    int skip = 0;
    std::string kills = KillsShown(game);
    float sinceKill = 0;
    for (float spent = 0; spent < seconds && Fighting(game);) {
      const auto soldier = NearestSoldier(game, skip);
      if (!soldier) {
        game.Wait(0.5f);
        spent += 0.5f;
        continue;
      }
      const float off = AimAt(game, soldier->position + kChest);
      // A page may have come up meanwhile, which the button would press.
      if (off < 2 && Fighting(game)) {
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

/// A seed of the whole game, for a player who only stands where it lands.
class StandingStill : public SoldiersPlaythrough, public testing::WithParamInterface<int> {};

TEST_P(StandingStill, IsFoundShotRevivedByVideoAndFailsAtTheThirdDeath) {
  // The soldiers of two teams fight each other as well as the player. Now and then (one seed in
  // twenty) they kill each other off before they have downed a player who only stands three
  // times, and the mission ends as its rules say, for lack of enemies to reach the target: that
  // failure is checked as such. Soldiers come close, fighting it or each other round it, and none
  // shoves it along the ground.
  Driver& game = StartMission(1, GetParam());
  DropIn(game);
  const engine::Json before = StoredPreferences();
  const Vec3 standing = game.Camera().position;
  const auto body = [&] { return game.Objects("playercontroller").at(0).position; };
  const Vec3 stood = body();
  float drift = 0;
  int offers = 0;
  bool crossedAWall = false;
  float nearest = 1000;
  const auto lookAround = [&] {
    drift = std::max(drift, engine::Distance(engine::Flat(body()), engine::Flat(stood)));
    crossedAWall = crossedAWall || !game.Objects("Parkour").empty();
    for (const playtest::ObjectView& soldier : game.Objects("AIproperties")) {
      nearest = std::min(nearest, engine::Distance(soldier.position, standing));
    }
  };
  bool tooFew = false;
  for (float spent = 0; spent < 1200 && !game.Shows("再试一次"); spent += 0.5f) {
    game.Wait(0.5f);
    lookAround();
    tooFew = tooFew || game.Shows("Too few enemies");
    if (!game.CanPress("Watchvideobuttonclicked")) continue;
    ++offers;
    EXPECT_TRUE(game.Shows("You are down"));
    const Vec3 fell = game.Camera().position;
    EXPECT_TRUE(IsNear(fell, standing, 2)) << "it fell where it stood";
    ReviveByVideo(game);
    EXPECT_FALSE(game.CanPress("Watchvideobuttonclicked")) << "the offer closed";
    EXPECT_TRUE(IsNear(game.Camera().position, fell, 0.5f)) << "back up where it fell";
  }
  ASSERT_TRUE(game.Shows("再试一次")) << "level failed";
  EXPECT_TRUE(IsNear(game.Camera().position, standing, 2)) << "it stood its ground to the end";
  if (tooFew) {
    EXPECT_LT(UIcontrol::Numberofenemiesalive, 1) << "failed for lack of soldiers, with none left";
    EXPECT_LT(UIcontrol::Noofenemieskilled, UIcontrol::Leveltarget);
    EXPECT_LE(offers, 2) << "before the third death";
  } else {
    EXPECT_EQ(offers, 2) << "the third death fails at once";
  }
  EXPECT_LT(nearest, 60) << "the soldiers came for it";
  EXPECT_LT(drift, 0.1f) << "no soldier pushed it along the ground, the nearest at " << nearest;
  EXPECT_TRUE(crossedAWall) << "over the farm's walls and fences, by vault or leap";
  game.Wait(6);
  const engine::Json stored = StoredPreferences();
  EXPECT_EQ(stored[Upgradepage::Totalcash], before[Upgradepage::Totalcash]) << "nothing paid";
  EXPECT_EQ(stored[Upgradepage::Totalmissionsunlocked], before[Upgradepage::Totalmissionsunlocked]);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

// Seed 4 brings a soldier that charges the player itself, seed 8 one that runs at it while
// fighting another soldier.
INSTANTIATE_TEST_SUITE_P(Seeds, StandingStill, testing::Values(1, 4, 8));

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
  Driver& game = StartMission(mission);
  DropIn(game);
  ASSERT_EQ(KillsShown(game),
            fmt::format("0 / {}", content::SoldierTablesOfMissions().targets[mission - 1]))
      << "mission " << mission << " was chosen";
  float spent = 0;
  float lull = 0;
  int revivals = 0;
  std::string counters;
  while (spent < kLongestMission && lull < kLongestLull && !game.Shows("下一关") &&
         !game.Shows("再试一次")) {
    if (game.CanPress("Watchvideobuttonclicked")) {
      ReviveByVideo(game);
      ++revivals;
      continue;
    }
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
  fmt::print("mission {}: {} after {:.0f} s of fighting and {} revivals, {} kills\n", mission,
             outcome, spent, revivals, game.TextOf("Totalkills"));
}

// One pass of soldiers, two and three. The soak script plays every mission.
INSTANTIATE_TEST_SUITE_P(Missions, Mission, testing::Values(6, 18, 30));
INSTANTIATE_TEST_SUITE_P(DISABLED_EveryMission, Mission, testing::Range(1, 31));

/// How the first missions play for a newcomer, and for a player who only stands, over many seeds.
/// Each prints a line of figures; the soak script sums them up. The newcomer turns to the nearest
/// soldier within reach, aims roughly and fires a short burst, with a moment between.
class Balance : public SoldiersPlaythrough,
                public testing::WithParamInterface<std::tuple<int, int, int>> {
 protected:
  /// Who plays: one who only stands where it lands, a newcomer who falls freely to the ground,
  /// and a newcomer who opens the canopy as soon as it has jumped, and so lands later.
  enum Player { kStander, kNewcomer, kUnderCanopy };
  static constexpr float kReach = 60;       ///< Metres: farther soldiers go unnoticed.
  static constexpr float kAimError = 2.5f;  ///< Degrees, the spread of a rough aim.
  static constexpr float kBurst = 0.5f;     ///< Seconds the trigger is held.
  static constexpr float kPause = 2;        ///< Seconds between bursts.
  static constexpr float kNear = 50;        ///< Metres from the player at which a soldier is met.

  struct Figures {
    float landed = 0;
    float landedAfter = 0;  ///< From the mission's start.
    int aliveAtLanding = 0;
    int aliveAfter40 = -1;  ///< Seconds from the landing.
    int aliveAfter90 = -1;
    float firstNear = -1;  ///< From the landing; -1 for never.
    float firstHit = -1;
    float firstKill = -1;
  };

  static float Now() { return engine::Time::RealNow(); }

  static void Watch(Driver& game, Figures& figures) {
    const float since = Now() - figures.landed;
    if (figures.firstNear < 0) {
      const Vec3 me = game.Camera().position;
      for (const playtest::ObjectView& soldier : game.Objects("AIproperties")) {
        if (engine::Distance(soldier.position, me) < kNear) figures.firstNear = since;
      }
    }
    if (figures.firstHit < 0 && playercontroller::Obj && playercontroller::Obj->hitpoints < 100) {
      figures.firstHit = since;
    }
    if (figures.firstKill < 0 && UIcontrol::Noofenemieskilled > 0) figures.firstKill = since;
    if (figures.aliveAfter40 < 0 && since >= 40) figures.aliveAfter40 = Alive();
    if (figures.aliveAfter90 < 0 && since >= 90) figures.aliveAfter90 = Alive();
  }

  /// Those on the ground and those still in the air.
  static int Alive() { return UIcontrol::Numberofenemiesalive; }

  static Vec3 RoughlyAt(Driver& game, Vec3 point, std::mt19937& hand) {
    std::normal_distribution<float> wobble(0, kAimError * std::numbers::pi_v<float> / 180);
    const Vec3 to = point - game.Camera().position;
    const float distance = engine::Length(to);
    const Vec3 side = engine::Normalize(engine::Cross(to, engine::kUp));
    const Vec3 up = engine::Normalize(engine::Cross(side, to));
    const float rise = std::tan(wobble(hand));
    const float across = std::tan(wobble(hand));
    return point + (side * across + up * rise) * distance;
  }

  static void FightAsNewcomer(Driver& game, std::mt19937& hand, Figures& figures) {
    int skip = 0;
    std::string kills = KillsShown(game);
    float lastKill = Now();
    while (Fighting(game)) {
      Watch(game, figures);
      const Vec3 me = game.Camera().position;
      std::vector<playtest::ObjectView> inReach;
      for (const playtest::ObjectView& soldier : game.Objects("AIproperties")) {
        if (engine::Distance(soldier.position, me) < kReach) inReach.push_back(soldier);
      }
      if (inReach.empty()) {
        game.Wait(0.5f);
        return;
      }
      std::ranges::sort(inReach, {}, [&](const playtest::ObjectView& soldier) {
        return engine::Distance(soldier.position, me);
      });
      const playtest::ObjectView& soldier = inReach[skip % inReach.size()];
      AimAt(game, RoughlyAt(game, soldier.position + kChest, hand));
      if (!Fighting(game)) return;
      game.KeyDown(Key::kMouseLeft);
      game.Wait(kBurst);
      game.KeyUp(Key::kMouseLeft);
      game.Wait(kPause);
      if (KillsShown(game) != kills) {
        kills = KillsShown(game);
        lastKill = Now();
      } else if (Now() - lastKill > 6) {
        ++skip;  // Behind a wall, most likely: another one.
        lastKill = Now();
      }
    }
  }
};

TEST_P(Balance, OfAMission) {
  const auto [mission, seed, player] = GetParam();
  Driver& game = StartMission(mission, static_cast<std::uint64_t>(seed));
  const float start = Now();
  if (player == kUnderCanopy) {
    game.Wait(17);  // The countdown's jump, and the free fall's start.
    game.Press(Key::kSpace);
  }
  DropIn(game);
  const bool fights = player != kStander;
  Figures figures{.landed = Now(), .landedAfter = Now() - start, .aliveAtLanding = Alive()};
  std::mt19937 hand(static_cast<std::uint32_t>(seed));
  int revivals = 0;
  while (Now() - figures.landed < 600 && !game.Shows("下一关") && !game.Shows("再试一次")) {
    Watch(game, figures);
    if (game.CanPress("Watchvideobuttonclicked")) {
      // The mission may end while the video plays, when the last soldiers fall meanwhile.
      game.Tap("Watchvideobuttonclicked");
      game.Until(
          "the video's end",
          [&] {
            return game.CanPress("Shootnow") || game.Shows("下一关") || game.Shows("再试一次");
          },
          20);
      ++revivals;
    } else if (fights && Fighting(game)) {
      FightAsNewcomer(game, hand, figures);
    } else {
      game.Wait(0.5f);
    }
  }
  const bool won = game.Shows("下一关");
  ASSERT_TRUE(won || game.Shows("再试一次")) << "mission " << mission << " ended";
  EXPECT_EQ(game.TakeStats().faults, 0);
  const int count = content::SoldierTablesOfMissions().enemyCounts[mission - 1];
  const int byOthers = count - UIcontrol::Numberofenemiesalive - UIcontrol::Noofenemieskilled;
  const char* outcome = won ? "won" : game.Shows("Too few enemies") ? "too-few" : "fell";
  fmt::print(
      "balance mission={} seed={} player={} outcome={} seconds={:.0f} near={:.0f} hit={:.0f} "
      "kill={:.0f} kills={} byothers={} revivals={} landed={:.0f} alive={}/{}/{}\n",
      mission, seed, std::array{"stander", "newcomer", "canopy"}[player], outcome,
      Now() - figures.landed, figures.firstNear, figures.firstHit, figures.firstKill,
      UIcontrol::Noofenemieskilled, byOthers, revivals, figures.landedAfter, figures.aliveAtLanding,
      figures.aliveAfter40, figures.aliveAfter90);
}

INSTANTIATE_TEST_SUITE_P(DISABLED_FirstMissions, Balance,
                         testing::Combine(testing::Range(1, 4), testing::Range(1, 21),
                                          testing::Range(0, 3)));

}  // namespace
}  // namespace offline::battle
