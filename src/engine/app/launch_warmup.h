#pragma once

#include <string_view>

#include "engine/app/application.h"

/// A software rasteriser compiles each program for each state that it is drawn in, when it is
/// first drawn, and keeps what it compiles in its cache on disk. With that cache empty, as on the
/// first run after the driver or the game changes, the launch's first screen would wait for all of
/// its programs to be compiled one after the other, on the game's thread. So a few processes start
/// beside the launch, each running that screen off the screen and compiling its share of the
/// programs there, so that the game finds most of them in the cache by the time it draws them.
namespace engine {

/// The argument that starts one of those processes: `PROGRAM --warm-up-launch STAMP PART PARTS`.
inline constexpr std::string_view kLaunchWarmUpArgument = "--warm-up-launch";

/// The whole of one such process: runs `application` off the screen, with a data folder of its own
/// that holds a copy of the player's settings, from its first screen until that has been drawn a
/// few times, drawing its part of the programs. Once done it notes `stamp` and the driver for its
/// part. Returns the process's exit status: 1, noting nothing, when no screen stayed or the note
/// could not be written.
int WarmUpLaunch(const Application& application, std::string_view stamp, int part, int parts);

/// Starts those processes, at most once, unless the driver's cache is switched off or they have
/// all done their part before for this build, its cache and the player's settings. With
/// `withDriver` the driver that is current is looked at too, and they start only where it is a
/// software rasteriser. Needs the data folder open. They end with the game, if not before.
void WarmUpLaunchInBackground(bool withDriver);

/// Ends those processes that are still running, and waits for their ends.
void EndLaunchWarmUp();

}  // namespace engine
