#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "playtest/driver.h"

/// What the random player needs to know of this game in particular.
namespace monkey::game {

/// Stores, in the data folder's preferences and as the game stores them, a profile that owns
/// everything but the later missions: every gun, map and character open, coins to spend in both
/// games, and the missions open up to `lastMission`, as a player who has come that far. The
/// mission list opens on the last one open, so the missions played follow it.
void WriteOpenProfile(const std::filesystem::path& folder, int lastMission);

/// The last mission open on a profile of a seed, which differs from one seed to the next.
int LastMissionOpen(std::uint64_t seed);

/// The offline mission that a scene plays, or 0 for a scene that plays none.
int MissionOf(std::string_view scene);

/// Whether the scene is a map that the online front end hosts matches on.
bool IsMap(std::string_view scene);

/// The scene to launch in place of `scene`: the front end for a map, which hosts its match.
std::string_view LaunchScene(std::string_view scene);

/// The scene that `OpenLastMission` starts from: the offline game's menu.
std::string MissionMenuScene();

/// From the offline menu, launched on an open profile: through the pages to the mission list,
/// which opens on the last mission open, and into that one, as a player taps. Throws
/// `playtest::Failure` when a page or the mission never comes.
void OpenLastMission(playtest::Driver& driver);

/// From the front end, launched on an open profile: chooses the map and plays it alone, as a
/// player taps through the pages, and waits until the match's scene has loaded. Throws
/// `playtest::Failure` when a page or the map never comes.
void HostMatch(playtest::Driver& driver, std::string_view scene);

}  // namespace monkey::game
