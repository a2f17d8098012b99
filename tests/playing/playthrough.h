#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/json.h"
#include "playtest/driver.h"

namespace test {

/// Plays the whole game by input alone, with a data folder of its own:
///
///     TEST_F(Playthrough, CoinsOutlastARestart) {
///       PlayEarlierLaunch([](playtest::Driver& game) { game.TapWhenReady("ClaimWelcomeGift"); });
///       playtest::Driver& game = Launch({.scene = "Menu"});
///       EXPECT_TRUE(game.Shows("500"));
///     }
class Playthrough : public testing::Test {
 protected:
  /// Both take the file's JSON text, before a launch.
  void WritePreferences(std::string_view json) const;
  void WriteSettings(std::string_view json) const;
  /// `preferences.json` as it is on disk now.
  engine::Json StoredPreferences() const;
  const std::filesystem::path& DataFolder() const { return data_.Path(); }

  /// Starts the game in this process, which can be done once.
  playtest::Driver& Launch(playtest::Options options = {});
  /// Before `Launch`, any number of times: starts the game in a process of its own, plays and
  /// quits. Expectations inside `play` count; what it writes to variables is lost.
  void PlayEarlierLaunch(const std::function<void(playtest::Driver&)>& play,
                         playtest::Options options = {});

  /// What is launched: the game, unless a fixture says otherwise.
  virtual engine::Application MakeApplication() const;

 private:
  engine::TemporaryFolder data_;
  std::optional<playtest::Driver> driver_;
};

}  // namespace test
