/*
 * Checks that preferences and settings come through reopening, damaged files, failed writes,
 * killed processes and a closed data folder. OpenDataFolder points the engine's shared stores at
 * the test's own temporary folder, so a second call shows what really reached the disk. A changed
 * preference waits in memory until time passes or until a save, a shutdown or a close writes it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_loop.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class StorageTest : public testing::Test {
 protected:
  // The file is put in place before the folder is opened, so that opening finds it. A failed
  // assertion here ends only this helper, not the test that called it.
  void Open(const std::string& name, std::string_view contents) {
    ASSERT_FALSE(ReplaceFile(folder / name, contents));
    OpenDataFolder(folder);
  }
  // Reads the file itself rather than asking Preferences, which would answer from memory. A
  // missing or unreadable file gives an empty value.
  Json Stored() const {
    return Json::Parse(ReadFile(folder / "preferences.json").value_or("")).value_or(Json());
  }

  TemporaryFolder temporary;
  fs::path folder = temporary.Path();
  test::LogCapture log;
};

TEST_F(StorageTest, PreferencesAreWrittenWithinASecondAndKeepTheirTypes) {
  OpenDataFolder(folder);
  // With game time stopped, the write has to come by real time.
  Time::SetScale(0);
  Preferences::SetInt("coins", 7);
  Preferences::SetFloat("volume", 1);
  Preferences::SetFloat("aim", 0.1f);
  // NaN is refused with a warning, and the 0.1 set before it stays.
  Preferences::SetFloat("aim", NAN);
  Preferences::SetString("name", "战士 \"x\"");
  test::Advance(1);

  OpenDataFolder(folder);
  EXPECT_EQ(Preferences::GetInt("coins"), 7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetFloat("aim"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "战士 \"x\"");
  // The 1 was stored as a float, so asking for an int gives the default: the file has to tell the
  // two kinds apart.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
  EXPECT_THAT(ReadFile(folder / "harrowmarch.log").value(), HasSubstr("\"aim\" cannot hold"));

  Preferences::Delete("coins");
  FrameLoop::Shutdown();
  // Four names were set and one deleted, and the shutdown writes the three left without waiting
  // for time to pass.
  EXPECT_EQ(Stored().Members().size(), 3u);
}

TEST_F(StorageTest, EveryUnreadablePreferencesFileIsKeptUnderAnotherName) {
  // The 100,000 open brackets would exhaust the stack of a parser that recursed without a limit.
  // The last text is an object, but its flag is neither number nor string and its big value does
  // not fit 32 bits.
  const std::string broken[] = {"", R"({"coins": 1)", "[1]", std::string(100'000, '['),
                                R"({"coins": 5, "flag": true, "big": 99999999999})"};
  // Each round replaces the file, so the five kept copies need names that do not collide.
  for (const std::string& contents : broken) Open("preferences.json", contents);
  EXPECT_EQ(log.Count("is not one JSON object"), 5);
  EXPECT_EQ(Stored(), Json(Json::Object{{"coins", 5}}));

  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension().string().starts_with(".unreadable")) {
      kept.push_back(ReadFile(entry).value());
    }
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(broken));
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceAndTriedAgain) {
  // A plain file now has the folder's name, so the folder cannot be made and every save fails.
  folder /= "blocked";
  ASSERT_FALSE(ReplaceFile(folder, "a file where the folder should be"));
  OpenDataFolder(folder);
  EXPECT_EQ(log.Count("Cannot write in the data folder"), 1);
  Preferences::SetInt("coins", 7);
  test::Advance(10);
  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(Preferences::GetInt("coins"), 7);

  // With the obstacle gone, a later try writes the 7 that stayed in memory; nothing sets it again.
  fs::remove(folder);
  test::Advance(3);
  EXPECT_EQ(Stored()["coins"], Json(7));
}

TEST_F(StorageTest, AKilledProcessLeavesWholePreferences) {
  // The long middle value makes a write long enough for a kill to land inside it. Equal first and
  // second values then show that both come from the same round.
  const auto saveRound = [](int round) {
    Preferences::SetInt("first", round);
    Preferences::SetString("middle", std::string(200'000, 'x'));
    Preferences::SetInt("second", round);
    Preferences::Save();
  };
  OpenDataFolder(folder);
  // Round 0 is on disk before the first fork, and the children count from 1, so another number
  // shows that a child's round arrived.
  saveRound(0);
  // Forty kills at moments spread over the child's rounds; on a busy machine a child may not
  // finish its first round before it is killed, so the kills go on, later each time, until one
  // round has reached the file.
  bool aRoundReachedTheFile = false;
  for (int attempt = 0; attempt < 40 || (!aRoundReachedTheFile && attempt < 400); ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Only the child, for which fork returns 0, enters this loop, and it saves until it is killed.
    for (int round = 1; child == 0; ++round) saveRound(round);
    // The first kill comes after 2 ms, the fortieth after 2000 + 370 * 39 = 16,430 microseconds.
    usleep(2'000 + 370 * attempt);
    kill(child, SIGKILL);
    // Waiting makes sure that the child has ended before its file is read.
    waitpid(child, nullptr, 0);
    const Json stored = Stored();
    ASSERT_EQ(stored["first"], stored["second"]);
    aRoundReachedTheFile |= stored["first"] != Json(0);
  }
  EXPECT_TRUE(aRoundReachedTheFile);
}

TEST_F(StorageTest, ABadSettingIsNamedOnceAndLeavesTheOthers) {
  Open("settings.json", R"({"quality": 7, "touch": "yes", "window": [800], "server": 3,
                            "network": {"port": 4000, "rate": 2, "host": 5}})");
  // The second pass must give the same answers without a second report.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Settings::GetInt("quality", 1, 0, 2), 1);
    EXPECT_FALSE(Settings::GetBool("touch", false));
    // 800 lies within 1 to 999, but the list has one number where the default has two.
    EXPECT_EQ(Settings::GetInts("window", {1, 2}, 1, 999), (std::vector{1, 2}));
    EXPECT_EQ(Settings::GetInt("server.bots", 9, 0, 99), 9);
    EXPECT_EQ(Settings::GetString("network.host", "here"), "here");
    EXPECT_EQ(Settings::GetInt("network.port", 1, 1, 65535), 4000);
    EXPECT_EQ(Settings::GetFloat("network.rate", 1, 0, 5), 2);
    EXPECT_EQ(Settings::GetString("services.endpoint", "none"), "none");
  }
  // The closing quote is left out, so that "server matches whether a message names server or
  // server.bots.
  for (const char* name : {"\"quality", "\"touch", "\"window", "\"server", "\"network.host"}) {
    EXPECT_EQ(log.Count(name), 1) << name;
  }
  EXPECT_EQ(log.Count("The setting"), 5);
}

TEST_F(StorageTest, UnreadableSettingsGiveTheDefaultsAndStayUntouched) {
  for (const char* contents : {"", R"({"quality": 0)", "[0]"}) {
    Open("settings.json", contents);
    EXPECT_EQ(Settings::GetInt("quality", 1, 0, 2), 1);
    EXPECT_EQ(ReadFile(folder / "settings.json"), contents);
  }
  EXPECT_EQ(log.Count("the default settings are used"), 3);
}

TEST_F(StorageTest, AClosedDataFolderGetsWhatWaitedAndThenNothing) {
  Open("settings.json", R"({"quality": 0})");
  // No time passes before the close, so the close itself has to write the 7.
  Preferences::SetInt("coins", 7);
  CloseDataFolder();
  EXPECT_EQ(Stored()["coins"], 7);
  EXPECT_TRUE(DataFolder().empty());
  EXPECT_EQ(Settings::GetInt("quality", 1, 0, 2), 1);
  Preferences::SetInt("coins", 8);
  LogWarning("after the close");

  // A temporary folder that holds the data folder closes it before it goes, so that no later
  // write makes it again.
  fs::path gone;
  {
    const TemporaryFolder data;
    gone = data.Path() / "nested";
    OpenDataFolder(gone);
    { const TemporaryFolder other; }
    EXPECT_EQ(DataFolder(), gone) << "another folder's going leaves it open";
    Preferences::SetInt("coins", 9);
  }
  EXPECT_TRUE(DataFolder().empty());
  Preferences::SetInt("coins", 10);
  // Passing time and a shutdown would each write what waits; neither may bring the removed folder
  // back.
  test::Advance(1);
  FrameLoop::Shutdown();
  EXPECT_FALSE(fs::exists(gone.parent_path()));
  EXPECT_EQ(Stored()["coins"], 7);
  EXPECT_EQ(Preferences::GetInt("coins"), 10);
  EXPECT_THAT(ReadFile(LogFileIn(folder)).value_or(""), Not(HasSubstr("after the close")));
}

}  // namespace
}  // namespace engine
