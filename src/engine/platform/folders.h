#pragma once

#include <filesystem>

namespace engine {

/// The platform's place for this game's preferences, settings and log.
std::filesystem::path DefaultDataFolder();
/// The platform's place for what this game keeps only to save time, which may be lost.
std::filesystem::path DefaultCacheFolder();
/// Reads the preferences and settings in that folder and starts its log file.
void OpenDataFolder(const std::filesystem::path& folder);
/// Writes what waits to be saved there and stops using it: from then on the preferences live in
/// memory only, the settings are the defaults and nothing is logged to a file.
void CloseDataFolder();
/// Empty until one is opened, and after it is closed.
const std::filesystem::path& DataFolder();
/// The log file in a data folder.
std::filesystem::path LogFileIn(const std::filesystem::path& folder);

/// A file of `data/`, such as "shaders/lit.vert", or one that the build bakes beside them.
std::filesystem::path BundledFile(const std::filesystem::path& name);

}  // namespace engine
