#include "monkey/game/game.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/offline/ingame/ingame_scene.h"
#include "content/offline/menu/menu_scenes.h"
#include "content/online/frontend/online_scenes.h"
#include "engine/platform/preferences.h"
#include "offline/menu/mission_rewards.h"
#include "offline/menu/missionselectionpage.h"
#include "offline/menu/upgradepage.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/preference_keys.h"

namespace monkey::game {
namespace {

constexpr int kCoins = 1'000'000;
constexpr float kPageSeconds = 20;
constexpr float kMapSeconds = 90;

}  // namespace

int LastMissionOpen(std::uint64_t seed) {
  // The seed's bits mixed, so that seeds that differ in steps, as a soak's do, reach them all.
  std::uint64_t mixed = seed + 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  mixed ^= mixed >> 31;
  return static_cast<int>(mixed % offline::menu::kMissionCount) + 1;
}

void WriteOpenProfile(const std::filesystem::path& folder, int lastMission) {
  using offline::menu::Upgradepage;
  using online::Common;
  std::filesystem::create_directories(folder);
  engine::Preferences::Open(folder / "preferences.json");
  // The offline game: its first run stores the rest of its keys as it always does.
  engine::Preferences::SetInt(Upgradepage::Totalmissionsunlocked,
                              std::clamp(lastMission, 1, offline::menu::kMissionCount));
  engine::Preferences::SetString(Upgradepage::Gunsunlocked,
                                 std::string(Upgradepage::kFirstGuns.size(), '1'));
  engine::Preferences::SetInt(Upgradepage::Totalcash, kCoins);
  // The online game: a profile past its first game, or the coins would be reset to none.
  engine::Preferences::SetInt(Common::ST_FirstGame, 1);
  engine::Preferences::SetString(Common::ST_PlayerInfo,
                                 online::PlayerInfo{.Coins = kCoins, .Grade = 1}.ToString());
  engine::Preferences::SetString(Common::ST_LevelState,
                                 std::string(content::MapScenes().size(), '1'));
  engine::Preferences::SetString(Common::ST_CharacterState,
                                 std::string(online::CharacterManager::kMostPresets, '1'));
  if (!engine::Preferences::Save()) {
    throw playtest::Failure("cannot store the open profile in " + folder.string());
  }
}

int MissionOf(std::string_view scene) {
  return scene == content::IngameScene().name ? offline::menu::Missionselectionpage::chosenMission
                                              : 0;
}

/// The scene's place in the front end's list of maps, if it is a map.
std::optional<int> MapIndex(std::string_view scene) {
  const std::vector<std::string_view> maps = content::MapScenes();
  const auto map = std::ranges::find(maps, scene);
  if (map == maps.end()) return std::nullopt;
  return static_cast<int>(map - maps.begin());
}

bool IsMap(std::string_view scene) { return MapIndex(scene).has_value(); }

std::string_view LaunchScene(std::string_view scene) {
  return IsMap(scene) ? content::kFrontEndScene : scene;
}

std::string MissionMenuScene() { return content::MenuScene().name; }

void OpenLastMission(playtest::Driver& driver) {
  driver.TapWhenReady("ShowModeselectionpage", kPageSeconds);
  driver.TapWhenReady("Singmodesleected", kPageSeconds);
  driver.TapWhenReady("Playbuttonclicked", kPageSeconds);
  driver.UntilWidget("Challengeclicked", kPageSeconds);
  driver.Wait(1);  // The page slides in and its list scrolls to the last missions open.
  // The last one open is the rightmost tile that can be pressed.
  int rightmost = 0;
  float right = -1;
  int index = 0;
  for (const engine::PressableWidget& tile : driver.Widgets()) {
    if (tile.name != "Challengeclicked") continue;
    if (tile.screenRect.Centre().x > right) {
      right = tile.screenRect.Centre().x;
      rightmost = index;
    }
    ++index;
  }
  driver.Tap("Challengeclicked", rightmost);
  driver.UntilScene(content::IngameScene().name, kMapSeconds);
}

void HostMatch(playtest::Driver& driver, std::string_view scene) {
  const std::optional<int> map = MapIndex(scene);
  if (!map) throw playtest::Failure(fmt::format("{} is no map", scene));
  driver.TapWhenReady("EnterHomePage", kPageSeconds);
  // A new profile has no character yet, and its first is made at once.
  driver.TapWhenReady("ChangeCharacter", kPageSeconds);
  driver.TapWhenReady("SelectMap", kPageSeconds);
  driver.UntilWidget("LevelItem", kPageSeconds);
  driver.Tap("LevelItem", *map);
  driver.TapWhenReady("Button(Select)", kPageSeconds);
  driver.TapWhenReady("StartSinglePlayer", kPageSeconds);
  driver.UntilScene(scene, kMapSeconds);
}

}  // namespace monkey::game
