/*
 * Times the mean frame of an empty scene, then again with 10,000 nodes that each hold a component
 * overriding nothing, and reports the difference against a limit of 0.05 ms.
 */
#include "bench/benchmark.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kNodes = 10'000;
constexpr int kFrames = 5'000;

class Scenery : public engine::Component {};

void MeasureIdleNodes() {
  const double empty = bench::MeanFrameMilliseconds(kFrames);
  for (int i = 0; i < kNodes; ++i) engine::CreateNode("Idle")->Add<Scenery>();
  const double filled = bench::MeanFrameMilliseconds(kFrames);
  bench::Report("a frame of an empty scene", empty);
  bench::Report("added by 10,000 nodes with no frame hook", filled - empty, 0.05);
}

const bench::Benchmark kIdleNodes("idle-nodes", MeasureIdleNodes);

}  // namespace
