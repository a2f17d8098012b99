#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/lighting.h"

namespace engine {

/// What a shader has to do; each mix is compiled by itself, so that no pixel pays for the rest.
enum ShaderFeature : unsigned {
  kSkinned = 1 << 0,
  kTextured = 1 << 1,
  kShadowed = 1 << 2,
  kLamplit = 1 << 3,
  kGround = 1 << 4,
  kWater = 1 << 5,
  kWideShadowFilter = 1 << 6,
  kGrain = 1 << 7,   ///< The ground's fine grain, which fades out at `kGrainReach`.
  kGlossy = 1 << 8,  ///< The sun's highlight, which most materials do not have.
  kDepthOnly = 1 << 9,
};

/// Metres from the eye beyond which the ground shows no grain (as in lit.frag).
inline constexpr float kGrainReach = 70;

/// One draw call.
struct Batch {
  const DrawItem* item;  ///< The first; the others share its mesh and material.
  MeshBuffers* mesh;     ///< Null for `quads`.
  unsigned features;
  Bounds bounds;
  Run instances;
  Run indices;
};

/// A queue's items, merged into few calls and put in the order in which they are drawn.
class Batches {
 public:
  struct Instance {
    MatrixRows placement;
    Color tint;
  };

  void Build(const DrawQueue& queue, const std::vector<Lamp>& lamps);

  std::vector<Batch> casters;
  std::vector<Batch> opaque;   ///< Nearest first, so that hidden pixels are not shaded.
  std::vector<Batch> blended;  ///< Water, then decals, then the rest from the farthest.
  std::vector<Instance> instances;
  Mesh quads;  ///< Of all the items that have no mesh.

 private:
  struct Entry {
    const DrawItem* item;
    MeshBuffers* mesh;
    unsigned features;
    std::uint64_t order;
  };

  void Merge(const DrawQueue& queue, std::vector<Batch>& batches);
  void AppendQuads(const DrawQueue& queue, const DrawItem& item, Batch& batch);

  std::vector<Entry> entries_;
};

}  // namespace engine
