#include <time.h>

#include "bench/benchmark.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"

namespace {

using namespace art;

/// A land like the missions' own: a road, a village, an outpost and a farm.
LandDescription MissionLikeLand(int seed) {
  LandDescription description{.seed = seed, .outskirts = Outskirts::kHills};
  description.layout.roads.push_back({{{-500, 0}, {0, 10}, {500, -20}}, 7, Surface::kAsphalt});
  description.layout.Add(VillageLayout(), {0, 0});
  description.layout.Add(OutpostLayout(), {200, -180}, 20);
  description.layout.Add(FarmLayout(), {-220, 160});
  return description;
}

/// Milliseconds of this thread's processor time for one call: meshes and motions are made once and
/// kept, so only the first call counts.
double OnceCpuMilliseconds(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

/// What a mission makes before its first frame: the land's plan, and the soldiers' meshes and
/// motions.
const bench::Benchmark kContentMaking("content-making", [] {
  bench::Report("land plan", OnceCpuMilliseconds([] { Land(MissionLikeLand(4)).Plan(); }), 1500);
  const auto crowd = [] {
    for (Outfit outfit : kSoldierOutfits) {
      PersonMesh(outfit);
      PersonMesh(outfit, PersonDetail::kFar);
    }
    for (Hold hold : {Hold::kLongGun, Hold::kPistol}) {
      for (int motion = 0; motion < kMotionCount; ++motion)
        PersonClip(static_cast<Motion>(motion), hold);
      MoveState("Move", {.side = "X", .forward = "Z", .hold = hold});
    }
  };
  bench::Report("the crowd of a mission", OnceCpuMilliseconds(crowd), 1000);
});

}  // namespace
