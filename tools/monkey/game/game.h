#pragma once

#include <filesystem>
#include <string_view>

#include "playtest/driver.h"

/// What the random player needs to know of this game in particular.
namespace monkey::game {

/// Stores, in the data folder's preferences and as the game stores them, a profile that owns
/// everything: every mission, gun, map and character open, and coins to spend in both games.
void WriteOpenProfile(const std::filesystem::path& folder);

/// The offline mission that a scene plays, or 0 for a scene that plays none.
int MissionOf(std::string_view scene);

/// Whether the scene is a map that the online front end hosts matches on.
bool IsMap(std::string_view scene);

/// The scene to launch in place of `scene`: the front end for a map, which hosts its match.
std::string_view LaunchScene(std::string_view scene);

/// From the front end, launched on an open profile: chooses the map and plays it alone, as a
/// player taps through the pages, and waits until the match's scene has loaded. Throws
/// `playtest::Failure` when a page or the map never comes.
void HostMatch(playtest::Driver& driver, std::string_view scene);

}  // namespace monkey::game
