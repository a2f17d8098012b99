// Bakes the navigation meshes of the game's scenes into the bundled data as part of the build, so
// that no player's first load of a mission or a map has to. A mesh that is still current is only
// checked; the game bakes one again by itself when its colliders have changed since.
//   navbake
#include <chrono>
#include <cstdio>
#include <set>

#include "content/application.h"
#include "content/offline/ingame/ingame_scene.h"
#include "content/offline/landscape/battlefield.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "playtest/driver.h"

namespace {

/// The maps whose scenes name their navigation mesh.
constexpr std::array<std::string_view, 3> kMapScenes = {"HarrowFields", "RedMesa", "Homestead"};
constexpr float kLongestStart = 300;  ///< Seconds of game time.

struct Job {
  std::string scene;
  int mission = 1;
};

/// One mission for each place that the missions are fought at, then the maps.
std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  std::set<std::string_view> places;
  for (int mission = 1; mission <= content::kBattlefieldMissions; ++mission) {
    if (places.insert(content::GroundOfMission(mission).placeName).second) {
      jobs.push_back({content::IngameScene().name, mission});
    }
  }
  for (const std::string_view scene : kMapScenes) jobs.push_back({std::string(scene)});
  return jobs;
}

/// Starts the scene until its navigation mesh stands, which bakes it if its file is missing or
/// stale. Throws unless the file is there afterwards.
void Bake(const Job& job) {
  offline::battle::UIcontrol::Levelselected = job.mission;
  const auto start = std::chrono::steady_clock::now();
  playtest::Driver game(content::GameApplication(), {.scene = job.scene});
  engine::Ref<engine::NavSurface> surface;
  game.Until(
      "the navigation mesh",
      [&surface] {
        surface = engine::FindFirst<engine::NavSurface>();
        return surface && !engine::NavMeshVertices().empty();
      },
      kLongestStart);
  if (surface->Name().empty()) throw std::runtime_error("its navigation mesh has no name");
  const std::filesystem::path file = engine::BundledNavMeshFile(surface->Name());
  if (!surface->IsBundled())
    throw std::runtime_error(fmt::format("{} was not written", file.string()));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%s: %.1f s\n", file.filename().c_str(), took.count());
}

}  // namespace

int main() {
  bool allBaked = true;
  for (const Job& job : Jobs()) {
    // Game classes keep statics, so each scene starts in a process of its own.
    if (playtest::InOwnProcess("the bake", [&job] { Bake(job); })) continue;
    engine::LogError("The navigation mesh of {} (mission {}) was not baked", job.scene,
                     job.mission);
    allBaked = false;
  }
  return allBaked ? 0 : 1;
}
