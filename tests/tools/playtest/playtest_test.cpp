/*
 * Tests the play-testing driver at two levels. The first cases launch a small sample application
 * inside the test, act on it through the driver or through command lines, and look at its scene,
 * widgets, stats and stored data. The later ones start whole programs, send them commands or
 * arguments, and judge their answers, exit codes, files and child processes. Those that look for
 * left-over processes make the test process the new parent of orphans and expect it to have no
 * other children, so they need a process to themselves.
 */
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/core/text.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "playing/child_process.h"
#include "playing/playthrough.h"
#include "playtest/commands.h"
#include "support/log_capture.h"

namespace playtest {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Walks at random while W is held, and counts the launches that ended in order.
class Wanderer : public Component {
 public:
  void OnPhysicsStep() override {
    // The random sideways part makes the path depend on the seed; the forward part is the same in
    // each step.
    if (Input::IsHeld(Key::kW)) node().Move({RandomValue(), 0, 1});
  }
  // The count lives in the preferences, so it adds up over launches that share a data folder.
  void OnQuit() override { Preferences::SetInt("quits", Preferences::GetInt("quits") + 1); }
};

// The position given is the lower left corner, so a button at x = 200 has its centre at (300,
// 125). The label gives a tap a second way to name the button.
void AddButton(Ref<Node> canvas, const char* name, const char* label, float x,
               std::function<void()> click) {
  const Ref<Widget> widget = AddWidget(canvas, name);
  widget->Place({0, 0}, {x, 100}, {200, 50});
  widget->node().Add<Image>()->catchesPointers = true;
  widget->node().Add<Button>()->onClick.Add(std::move(click));
  AddWidget(widget->node(), "Label")->node().Add<Text>(label)->color = kBlack;
}

// Two buttons share the name "Go", so a tap by that name has to say which. The cover spans x 600
// to 900 and y 0 to 300 and is added last, so it lies over "Buried" but only touches the edge of
// "Leave". A click that got through to "Buried" would fail the test.
void BuildLobby() {
  const Ref<Node> canvas = CreateNode("Canvas");
  canvas->Add<Canvas>();
  AddButton(canvas, "Go", "Stay here", 0, [] {});
  AddButton(canvas, "Go", "To the field", 200, [] { LoadScene("Field"); });
  AddButton(canvas, "Leave", "Leave", 400, FrameLoop::RequestQuit);
  AddButton(canvas, "Buried", "Buried", 600, [] { FAIL(); });
  const Ref<Widget> cover = AddWidget(canvas, "Cover");
  cover->Place({0, 0}, {600, 0}, {300, 300});
  cover->node().Add<Image>()->catchesPointers = true;
}

// The eye's place and field of view are the numbers that the camera command is expected to print.
// The lobby has no camera, and the test of bad commands relies on that.
void BuildField() {
  CreateNode("Walker")->Add<Wanderer>();
  CreateNode("Eye", {0, 2, -5})->Add<Camera>()->fieldOfView = 50;
}

/// A floor with a wall across its middle, and a navigation mesh over both.
void BuildYard() {
  // The floor's top is at y = 0 and the wall stands on it from x = -4 to 4, which leaves a way
  // round at both ends, since the floor reaches to 15 on each side.
  const Ref<Node> yard = CreateNode("Yard");
  yard->AddChild("Floor", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(30, 1, 30));
  yard->AddChild("Wall", {0, 1.5f, 0})->Add<BoxCollider>(Vec3(8, 3, 0.4f));
  yard->Add<NavSurface>();
}

// The lobby comes first in the list, so a launch that names no scene starts there.
class PlaytestTest : public test::Playthrough {
 protected:
  Application MakeApplication() const override {
    return {.title = "Sample",
            .scenes = {{"Lobby", BuildLobby}, {"Field", BuildField}, {"Yard", BuildYard}}};
  }
};

TEST(Words, AreSplitAsAShellWould) {
  // Inside double quotes a backslash stays before an ordinary letter, so \e keeps it while \"
  // loses it. The closing '' is a word too, an empty one.
  EXPECT_THAT(SplitWords(R"(  key "Left Shift" it\'s 'a "b"' "c\"d\e" '' )"),
              ElementsAre("key", "Left Shift", "it's", "a \"b\"", "c\"d\\e", ""));
  EXPECT_THROW(SplitWords("tap 'open"), Failure);
}

TEST_F(PlaytestTest, ATapPressesOnlyWhatAFingerCouldReach) {
  Driver& game = Launch();
  EXPECT_EQ(RunCommand(game, "widgets")["widgets"].Items().at(1).ToText(),
            R"({"h":50.0,"label":"To the field","name":"Go","w":200.0,"x":300.0,"y":125.0})");
  EXPECT_THROW(game.Tap("Buried"), Failure);
  // The index counts from 0, so with two buttons named "Go" the last valid one is 1.
  EXPECT_THROW(game.Tap("Go", 2), Failure);
  // The label picks the first "Go", whose click does nothing, so the scene has to stay the same.
  game.Tap("Stay here");
  EXPECT_EQ(game.Scene(), "Lobby");
  game.Tap("Go", 1);
  EXPECT_EQ(game.Scene(), "Field");
  EXPECT_EQ(RunCommand(game, "camera").ToText(),
            R"({"forward":[0.0,0.0,1.0],"fov":50.0,"ok":true,"position":[0.0,2.0,-5.0]})");
}

TEST_F(PlaytestTest, TheMouseClicksAndTheGameMayQuit) {
  Driver& game = Launch();
  // "Leave" has its centre at (500, 125). The move is relative: from (640, 360), the middle of a
  // 1280 by 720 screen, it ends exactly there.
  for (const char* line : {"mouse move -140 -235", "mouse left down", "mouse left up"}) {
    EXPECT_EQ(RunCommand(game, line)["ok"], true) << line;
  }
  EXPECT_TRUE(game.HasQuit());
}

TEST_F(PlaytestTest, BadCommandsFailWithoutRunningTime) {
  Driver& game = Launch();
  // Taking the stats starts the count again, which keeps the frames of the launch out of the check
  // below.
  game.TakeStats();
  // Some of these are well formed and fail for what they ask: the lobby has no camera to describe,
  // and a wait of 0 seconds for another scene is over at once.
  for (const char* line : {"dance", "wait", "wait -1", "wait 1e30", "wait 1 2", "key Nope down",
                           "touch 0 hover 1 1", "tap Go x", "camera", "until scene Field 0"}) {
    const Json answer = RunCommand(game, line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].AsString()) << line;
  }
  EXPECT_EQ(game.TakeStats().frames, 0);
  EXPECT_THROW(game.UntilText("never", 2), Failure);
  // The failed wait uses up its whole time first: 2 seconds at 60 frames a second.
  EXPECT_EQ(game.TakeStats().frames, 120);
}

TEST_F(PlaytestTest, ARouteRunsFromTheFirstPointRoundTheWallToTheSecond) {
  Driver& game = Launch({.scene = "Yard"});
  const auto point = [](const Json& corner) {
    const auto& at = corner.Items();
    return Vec3(at.at(0).AsNumber().value(), at.at(1).AsNumber().value(),
                at.at(2).AsNumber().value());
  };
  const Json answer = RunCommand(game, "route -6 0 -3 5 0 4");
  const auto& corners = answer["corners"].Items();
  // The straight line between the two points crosses z = 0 at about x = -1.3, inside the wall, so
  // a route of just two corners would lead through it.
  ASSERT_GT(corners.size(), 2u) << "a corner at an end of the wall";
  EXPECT_LT(Distance(point(corners.front()), {-6, 0, -3}), 0.2f);
  EXPECT_LT(Distance(point(corners.back()), {5, 0, 4}), 0.2f);
  for (const Json& corner : corners) {
    // The ends of the route lie at x = -6 and 5 and the wall ends at 4 on both sides, so a corner
    // nearer the middle than 3.9 would be in the wall's span.
    EXPECT_GT(std::abs(point(corner).x), 3.9f) << "not through the wall: " << corner.ToText();
  }
  // A route takes two points of three numbers each, so both one point and a seventh number are
  // refused.
  for (const char* line : {"route 1 2 3", "route 1 2 3 4 5 6 7"}) {
    EXPECT_EQ(RunCommand(game, line)["ok"], false) << line;
  }
}

TEST_F(PlaytestTest, AShotHasTheAskedSizeAndShowsTheWidgets) {
  Launch({.width = 640, .height = 360}).Shot(DataFolder() / "shot.png");
  const Bitmap picture = DecodeBitmap(ReadFile(DataFolder() / "shot.png").value()).value();
  EXPECT_EQ(picture.width, 640);
  // Rows count from the bottom: a white widget covers the first point, and the second lies above
  // them all.
  EXPECT_EQ(picture.At(375, 120), Color32(kWhite));
  EXPECT_NE(picture.At(375, 300), Color32(kWhite));
}

TEST_F(PlaytestTest, TheSeedDecidesTheRunAndEachLaunchFindsTheLastOnesData) {
  // Two launches share seed 7 and must write the same positions; the third, with seed 8, must
  // differ, or the seed would have no effect.
  for (const auto& [file, seed] : {std::pair{"a", 7}, {"b", 7}, {"c", 8}}) {
    const auto walk = [&, file = file](Driver& game) {
      game.Press(Key::kW, 1);
      EXPECT_FALSE(ReplaceFile(DataFolder() / file, RunCommand(game, "objects Wanderer").ToText()));
    };
    PlayEarlierLaunch(walk, {.scene = "Field", .seed = seed});
  }
  EXPECT_EQ(ReadFile(DataFolder() / "a").value(), ReadFile(DataFolder() / "b").value());
  EXPECT_NE(ReadFile(DataFolder() / "a").value(), ReadFile(DataFolder() / "c").value());
  // Three shows that each launch read the count its forerunner had stored, and that each one quit
  // in order.
  EXPECT_EQ(StoredPreferences()["quits"], 3);
}

TEST_F(PlaytestTest, TheSettingsChooseTheFirstSceneUnlessItIsUnknown) {
  WriteSettings(R"({"start_scene": "Field", "touch": true})");
  PlayEarlierLaunch([](Driver& game) {
    EXPECT_EQ(game.Scene(), "Field");
    EXPECT_TRUE(Input::IsTouchDevice());
  });
  WriteSettings(R"({"start_scene": "Moon"})");
  // The capture has to exist before the launch, since it holds only lines logged during its life.
  const test::LogCapture log;
  // An unknown scene in the settings is no failure: the game falls back to the first scene and
  // logs one line that names the setting.
  EXPECT_EQ(Launch().Scene(), "Lobby");
  EXPECT_EQ(log.Count("start_scene"), 1);
}

TEST(PlaytestProgram, OneSeedAndScriptGiveTheSameOutputTwice) {
  // Joins the answers to all commands into one text, so that comparing two outputs compares every
  // step. A command that fails throws from Do, so the whole script has to succeed.
  const auto play = [](const std::vector<std::string>& arguments,
                       const std::vector<std::string>& script) {
    test::PlaytestProcess game(arguments);
    std::string output;
    for (const std::string& line : script) output += game.Do(line).ToText() + "\n";
    EXPECT_EQ(game.Finish(), 0);
    return output;
  };
  const std::vector<std::string> menu = {"wait 0.5", "scene",   "texts",         "wait 12",
                                         "scene",    "texts",   "widgets",       "key Escape down",
                                         "wait 1",   "widgets", "objects Widget"};
  EXPECT_EQ(play({"--seed", "5"}, menu), play({"--seed", "5"}, menu));

  // A walk, a jump and shots whose shells fly, bounce and come to rest.
  const std::vector<std::string> yard = {"wait 0.5",
                                         "key W down",
                                         "wait 1.5",
                                         "key Space down",
                                         "wait 0.1",
                                         "key Space up",
                                         "mouse move 40 -10",
                                         "mouse left down",
                                         "wait 0.5",
                                         "mouse left up",
                                         "key W up",
                                         "wait 1",
                                         "camera",
                                         "objects CharacterController",
                                         "objects RigidBody"};
  const std::vector<std::string> arguments = {"--seed", "5", "--scene", "PlayerYard"};
  const std::string output = play(arguments, yard);
  // Two empty lists would be equal as well, so this makes sure that there were objects to compare.
  EXPECT_THAT(output, Not(HasSubstr(R"("objects":[])")));
  EXPECT_EQ(output, play(arguments, yard));
}

TEST(PlaytestProgram, AFailedCommandShowsInTheExitCode) {
  test::PlaytestProcess game;
  // The failed command throws here, but the program goes on and answers the next one; only its
  // exit code still tells of the failure.
  EXPECT_THROW(game.Do("tap Nothing"), std::runtime_error);
  game.Do("scene");
  EXPECT_EQ(game.Finish(), 1);
  // Unlike in the settings, an unknown scene on the command line ends the program with an error.
  EXPECT_EQ(test::PlaytestProcess({"--scene", "Moon"}).Finish(), 1);
}

TEST(PlaytestProgram, TimePassesBetweenCommandsOnlyWithASpeed) {
  test::PlaytestProcess still;
  test::PlaytestProcess running({"--speed", "2"});
  // The first stats start both counts again, so the frames of starting up are not taken for time
  // that passed between commands.
  still.Do("stats");
  running.Do("stats");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(still.Do("stats")["frames"], 0);
  EXPECT_GT(running.Do("stats")["frames"].AsInt(), 0);
  // The signal ends the program in order, with exit code 0, though it was never told to finish by
  // a command.
  running.Signal(SIGTERM);
  EXPECT_EQ(running.Finish(), 0);
  EXPECT_EQ(still.Finish(), 0);  // A killed one would leave its data folder behind.
}

TEST(GameProgram, SaysSoWhenThereIsNoDisplay) {
  // What the game starts and leaves behind would come to this process.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // Both folders are new, so the log read below can only come from this run.
  const TemporaryFolder home;
  const TemporaryFolder cache;
  test::ChildProcess game(
      "harrowmarch", {},
      {"XDG_DATA_HOME=" + home.Path().string(), "XDG_CACHE_HOME=" + cache.Path().string(),
       "DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none"});
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_THAT(ReadFile(home.Path() / "harrowmarch/harrowmarch.log").value(),
              HasSubstr("no display"));
  // waitpid gives -1 only when there is no child at all; for one that still runs it would give 0.
  // An orphan of the game would count, since it becomes a child of this process.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a process that the game started outlived it";
}

TEST(GameProgram, WarmsUpAScreenOrAMapAndNotesItOnlyWhereTheNoteIsWritten) {
  const TemporaryFolder home;
  const TemporaryFolder cache;
  // The driver's cache stays usable when the game's own folder is blocked: without it every
  // drawing would be compiled anew, for most of a minute.
  const TemporaryFolder driverCache;
  // The path names a plain file, so no folder can be made below it and the note cannot be written.
  // That is why the third case expects exit code 1 for a scene that passes in the first.
  const std::string blocked = (cache.Path() / "a file").string();
  std::ofstream(blocked) << "in the way of the cache's folder";
  const struct {
    std::string scene, folder;
    int status;
  } cases[] = {{"ChooseScene", cache.Path().string(), 0},
               {"Homestead", cache.Path().string(), 0},
               {"ChooseScene", blocked, 1}};
  for (const auto& [scene, folder, status] : cases) {
    SCOPED_TRACE(scene + " noted in " + folder);
    // The driver, let go of at the end so that its cache is written, leaves a few allocations
    // of its own that a sanitized build's leak check can no longer place, and would fail the
    // process for; every other check of such a build still holds.
    test::ChildProcess warmUp("harrowmarch",
                              {"--warm-up-scene", "built", scene,
                               (home.Path() / "harrowmarch/settings.json").string(), "0", "1"},
                              {"XDG_DATA_HOME=" + home.Path().string(), "XDG_CACHE_HOME=" + folder,
                               "MESA_SHADER_CACHE_DIR=" + driverCache.Path().string(),
                               "LIBGL_ALWAYS_SOFTWARE=1", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(warmUp.Finish(), status);
  }
  for (const std::string scene : {"ChooseScene", "Homestead"}) {
    // The note starts with "built", the word handed over after the option. A missing note reads as
    // empty text and fails the match instead of throwing.
    EXPECT_THAT(ReadFile(cache.Path() / ("harrowmarch/scene-warmup-" + scene + "-0")).value_or(""),
                testing::StartsWith("built "));
  }
}

/// The warm-up processes that `parent` has started and that still run.
int WarmUpsOf(pid_t parent) {
  int running = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // Not every entry is a process, and a process may end between the listing and the read; both
    // give empty text and are skipped below.
    const std::string stat = ReadFile(entry.path() / "stat").value_or("");
    // The name stands in parentheses and may hold some itself, so the last one is what ends it:
    // "12 (a) b) S 7" gives state S and parent 7.
    const std::size_t named = stat.rfind(')');
    if (named == std::string::npos) continue;
    // After the name: the state, then the parent's id.
    std::istringstream after(stat.substr(named + 1));
    std::string state;
    pid_t of = 0;
    after >> state >> of;
    // The arguments are separated by null characters, which the search passes over. A process that
    // has ended but was not yet waited for has an empty command line, so it is not counted.
    const std::string line = ReadFile(entry.path() / "cmdline").value_or("");
    if (of == parent && line.find("--warm-up-scene") != std::string::npos) ++running;
  }
  return running;
}

TEST(PlaytestProgram, AskedToWarmUpItCompilesTheMissionsOnceBesideTheListAndLeavesNoCopyBehind) {
  // What the game starts and leaves behind would come to this process.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // The three launches below share these caches while each gets a new data folder, so whatever one
  // launch spares the next can only have come through the caches.
  const TemporaryFolder cache;
  const TemporaryFolder driverCache;
  const TemporaryFolder temporary;  // Where each copy makes its data folder.
  const std::vector<std::string> environment = {
      "XDG_CACHE_HOME=" + cache.Path().string(),
      "MESA_SHADER_CACHE_DIR=" + driverCache.Path().string(),
      "TMPDIR=" + temporary.Path().string()};
  const int parts = WarmUpProcesses();
  // Starts a game and taps its way through the front end to the mission list. Each tap waits for
  // its button first, because a tap on a widget that is not there throws.
  const auto toTheMissionList = [&](const TemporaryFolder& data) {
    auto game = std::make_unique<test::PlaytestProcess>(
        std::vector<std::string>{"--warm-ups", "--data", data.Path().string()}, environment);
    game->Do("shot " + (data.Path() / "first.png").string());  // It draws from now on.
    for (const char* button : {"ClaimWelcomeGift", "EnterHarro", "ShowModeselectionpage",
                               "Singmodesleected", "Playbuttonclicked"}) {
      game->Do(fmt::format("until widget {} 20", button));
      game->Do(fmt::format("tap {}", button));
    }
    game->Do("until widget Challengeclicked 20");
    return game;
  };
  // Counts the shares that have left their note; each share writes a file of its own, numbered
  // from 0.
  const auto notes = [&] {
    int done = 0;
    for (int part = 0; part < parts; ++part) {
      done += std::filesystem::exists(cache.Path() /
                                      fmt::format("harrowmarch/scene-warmup-Ingame1-{}", part));
    }
    return done;
  };
  {
    // Declared before the game, so the folder is removed only after the game is gone.
    const TemporaryFolder data;
    const auto game = toTheMissionList(data);
    EXPECT_EQ(WarmUpsOf(game->Id()), parts) << "one for each share";
    // Ended while they compile, the game takes them with it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Finish also waits for the game itself, so the next line can find only processes that it left
    // behind.
    EXPECT_EQ(game->Finish(), 0);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a copy outlived the game";
    // The game was given a data folder by argument, so what would lie here belongs to the copies.
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path())) << "a copy left its folder";
  }
  {
    const TemporaryFolder data;
    const auto game = toTheMissionList(data);
    EXPECT_EQ(WarmUpsOf(game->Id()), parts) << "those ended early noted nothing";
    // Leaves the list and comes back to it, which must not start a second set.
    game->Do("tap ShowUpgradepage");
    game->Do("until widget Playbuttonclicked 20");
    game->Do("tap Playbuttonclicked");
    game->Do("until widget Challengeclicked 20");
    // Fewer is fine, since some shares may be done by now.
    EXPECT_LE(WarmUpsOf(game->Id()), parts) << "once a run";
    // Waits up to a minute, but no longer than the notes take.
    for (int wait = 0; wait < 600 && notes() < parts; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(notes(), parts);
    EXPECT_EQ(game->Finish(), 0);
  }
  const TemporaryFolder data;
  const auto game = toTheMissionList(data);
  // The data folder is new, so it is the notes in the shared cache that keep the work from being
  // done again.
  EXPECT_EQ(WarmUpsOf(game->Id()), 0) << "nor again once they are done";
  EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
}  // namespace playtest
