#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphics.h"

/// A driver may compile a shader program anew for each state that it is drawn in, as a software
/// rasteriser does, and keep what it compiles in a cache on disk for later runs. After the shaders
/// or the driver change, the first scene that draws a kind of surface waits for its compilation.
/// The warm-up draws every kind once, off the screen and before a player waits on it, so that the
/// cache holds them all.
namespace engine {

/// Draws, in the present scene, a small stage with a surface of each kind that the painter tells
/// apart (skinned or not, textured in each way, glossy, unlit, ground near and far, water, decals,
/// opaque and blended), with and without the sun's shadows, in and out of a lamp's reach, and over
/// it a starry sky, the screen's materials, the pages' shapes and text, and a model's picture, at
/// the present quality level. Of `parts` processes that share the work, this is `part` (from 0).
/// It needs started graphics, and takes its nodes away.
DrawStats DrawEveryShaderVariant(int part = 0, int parts = 1);

/// The argument that starts a warm-up process: `PROGRAM --warm-up-shaders LEVEL PART PARTS`.
inline constexpr std::string_view kWarmUpArgument = "--warm-up-shaders";

/// The whole of one warm-up process: starts graphics off the screen at quality `level` and draws
/// its part. Returns the process's exit status.
int WarmUpShaders(int level, int part, int parts);

/// Changes with this build of the program, its shaders and the cache that the driver is told to
/// use. It needs no graphics.
std::string BuildFingerprint();
/// Changes with the driver. It needs a current context.
std::string DriverFingerprint();

/// Whether the driver keeps what it compiles in its cache on disk, as it does unless told not to.
bool DriverCacheIsOn();

/// Runs this program again in `parts` processes that hold none of its files, each with `arguments`
/// and then its part (from 0) and `parts`, at `priority` (0 as this one, up to 19 the lowest).
/// Each is sent SIGTERM when the thread that called this ends, as the whole process does.
/// Returns their ids; none where this program cannot be found.
std::vector<int> StartProcessesOfThisProgram(const std::vector<std::string>& arguments, int parts,
                                             int priority);

/// How many processes share such work: half the processors that this one may run on, at most 4.
int WarmUpProcesses();

/// For processes that share the compiling of the same drawings, in the states that a process
/// which finds them all in the driver's cache meets them in: from now on each program is linked
/// anew for each drawing, and only the drawings with the programs that fall to `part` of `parts`
/// are drawn.
void CompileShareOfDrawings(int part, int parts);

/// Ends drawing in this process for good, once what is handed over is done, so that the driver
/// writes out all that it has compiled. Nothing may draw after it.
void EndDrawingForGood();

/// Starts the warm-up a few seconds from now, in a few processes at the lowest priority that run
/// this program again, unless the driver's cache is switched off or this build has warmed it for
/// this driver, cache and quality level before. It needs started graphics.
void WarmUpShadersInBackground();

/// A scene's first frames, with the driver's cache empty, would wait for each of its programs to
/// be compiled one after the other on the game's thread. So before a player waits on a scene (the
/// launch's first screen, or a map while its lobby counts down), a few processes can start beside
/// the game, each running that scene off the screen and compiling its share of the programs, so
/// that the game finds most of them in the cache by the time it draws them.
///
/// The argument that starts one of those processes: `PROGRAM --warm-up-scene STAMP SCENE SETTINGS
/// PART PARTS`, SETTINGS being the game's settings file, which the copy draws by.
inline constexpr std::string_view kSceneWarmUpArgument = "--warm-up-scene";

/// Where part `part` of those processes notes that it is done for `scene`.
std::filesystem::path SceneWarmUpNote(std::string_view scene, int part);

/// Lets WarmUpSceneInBackground start processes, as a window does; a program that plays the game
/// without a window, to test it, starts none unless it asks for them so.
void AllowSceneWarmUps();

/// Starts those processes for `scene`, at most once a run, unless warm-ups are not allowed, the
/// driver's cache is switched off, or they have all done their part for this scene before, for
/// this build, its cache and the player's settings. With `withDriver` the driver that is current
/// is looked at too, and they start only where it is a software rasteriser. Needs the data folder
/// open. They end with the game, if not before.
void WarmUpSceneInBackground(std::string_view scene, bool withDriver = true);

/// Ends those processes that are still running, and waits for their ends.
void EndSceneWarmUps();

}  // namespace engine
