/*
 * Turns a queue into three lists of draw calls: shadow casters, opaque items and blended ones. For
 * each list, `Build` collects entries with a sort key, and `Merge` sorts them, joins neighbours
 * that can share a call and empties the entries again. All three lists index into the same
 * instances and quads. Batches point at the queue's items, so those must stay in place while the
 * batches are used.
 */
#include "engine/render/batches.h"

#include <bit>

#include "engine/render/mesh_buffers.h"

namespace engine {
namespace {

unsigned FeaturesOf(const DrawItem& item, const std::vector<Lamp>& lamps, Vec3 eye) {
  const Material& material = *item.material;
  if (material.shading == Shading::kWater) return kWater;
  unsigned features = 0;
  if (item.bones.count > 0) features |= kSkinned;
  if (material.texture) features |= kTextured;
  if (material.gloss > 0) features |= kGlossy;
  // Unlit items and quads skip the ground, shadow and lamp features.
  if (material.shading == Shading::kUnlit || !item.mesh) return features;
  if (item.isGround) features |= kGround;
  // Ground that lies wholly beyond the grain's reach would only pay for a grain it does not show.
  if (item.isGround && Distance(item.bounds.ClosestPoint(eye), eye) < kGrainReach) {
    features |= kGrain;
  }
  if (item.inShadowVolume) features |= kShadowed;
  const auto reaches = [&item](const Lamp& lamp) { return lamp.Reaches(item.bounds); };
  if (std::ranges::any_of(lamps, reaches)) features |= kLamplit;
  return features;
}

/// Brings together what can be merged, the nearest first.
std::uint64_t SolidOrder(const DrawItem& item, const MeshBuffers* drawn, unsigned features) {
  const std::uint64_t mesh = drawn ? drawn->Number() : 0;
  const std::uint64_t material = reinterpret_cast<std::uintptr_t>(item.material) >> 4 & 0xfff;
  // From the top: mesh, 12 bits of the material's address, 10 of features, 1 for mirroring, 19 of
  // distance. A float that is not negative sorts correctly by its bits, and its sign bit of 0
  // keeps it clear of the mirroring bit. Materials whose address bits agree may interleave, but
  // `CanJoin` compares the full pointers.
  return mesh << 42 | material << 30 | std::uint64_t{features} << 20 | item.isMirrored << 19 |
         std::bit_cast<std::uint32_t>(item.distance) >> 12;
}

std::uint64_t BlendedOrder(const DrawItem& item) {
  const Material& material = *item.material;
  const std::uint64_t group = material.shading == Shading::kWater ? 0 : (material.isDecal ? 1 : 2);
  // Inverting the bits puts the farthest first: 8.0 becomes 0xBEFFFFFF and 2.0 becomes 0xBFFFFFFF.
  return group << 32 | ~std::bit_cast<std::uint32_t>(item.distance);
}

bool CanJoin(const Batch& batch, const DrawItem& item, const MeshBuffers* mesh, unsigned features) {
  const DrawItem& first = *batch.item;
  // An item with bones always starts a batch. Quads must also agree in tint, since their batch has
  // a single instance to carry it.
  return batch.mesh == mesh && first.material == item.material && batch.features == features &&
         first.isMirrored == item.isMirrored && item.bones.count == 0 &&
         (item.mesh || first.tint == item.tint);
}

}  // namespace

void Batches::Build(const DrawQueue& queue, const std::vector<Lamp>& lamps) {
  instances.clear();
  quads.vertices.clear();
  quads.indices.clear();

  for (const DrawItem& item : queue.Items()) {
    const unsigned features = kDepthOnly | (item.bones.count > 0 ? kSkinned : 0u);
    MeshBuffers* mesh = item.shadowMesh ? item.shadowMesh : item.mesh;
    // Does not ask for `isSeen`, as something out of view can still throw a shadow into it.
    if (item.castsShadow)
      entries_.push_back({&item, mesh, features, SolidOrder(item, mesh, features)});
  }
  Merge(queue, casters);

  for (const DrawItem& item : queue.Items()) {
    if (!item.isSeen || IsBlended(item)) continue;
    const unsigned features = FeaturesOf(item, lamps, queue.GetView().eye);
    entries_.push_back({&item, item.mesh, features, SolidOrder(item, item.mesh, features)});
  }
  Merge(queue, opaque);
  // Ground and water lie under the rest, however near their middles are.
  std::ranges::stable_sort(opaque, {}, [](const Batch& batch) {
    // False sorts before true, so a crate 9 metres away is drawn before ground at 1 metre, and
    // water comes last.
    return std::tuple(batch.features == kWater, batch.item->isGround, batch.item->distance);
  });

  for (const DrawItem& item : queue.Items()) {
    if (!item.isSeen || !IsBlended(item)) continue;
    entries_.push_back(
        {&item, item.mesh, FeaturesOf(item, lamps, queue.GetView().eye), BlendedOrder(item)});
  }
  // Not sorted again, because blending depends on the order; only neighbours in it have been
  // joined.
  Merge(queue, blended);
}

void Batches::Merge(const DrawQueue& queue, std::vector<Batch>& batches) {
  batches.clear();
  std::ranges::stable_sort(entries_, {}, &Entry::order);
  for (const auto& [item, mesh, features, order] : entries_) {
    if (batches.empty() || !CanJoin(batches.back(), *item, mesh, features)) {
      // A mesh's range is known at once. That of quads starts empty at the end of the shared list
      // and grows in `AppendQuads`.
      const Run indices = mesh ? Run{0, mesh->Source().TriangleCount() * 3}
                               : Run{static_cast<int>(quads.indices.size()), 0};
      batches.push_back(
          {item, mesh, features, {}, {static_cast<int>(instances.size()), 0}, indices});
    }
    Batch& batch = batches.back();
    batch.bounds.Add(item->bounds);
    // One instance per item with a mesh, but one for a whole batch of quads. Only the last batch
    // grows, so each range stays contiguous.
    if (item->mesh || batch.instances.count == 0) {
      instances.push_back({item->placement, item->tint * item->material->color});
      ++batch.instances.count;
    }
    if (!item->mesh) AppendQuads(queue, *item, batch);
  }
  entries_.clear();
}

void Batches::AppendQuads(const DrawQueue& queue, const DrawItem& item, Batch& batch) {
  const std::span<const Vertex> corners = queue.QuadCorners(item);
  for (std::size_t first = 0; first < corners.size(); first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      // Relies on the vertices being added after this loop, so that the size is still the base.
      // With 8 already there, the second quad gets 12, 13, 14, 12, 14, 15.
      quads.indices.push_back(quads.vertices.size() + first + corner);
    }
  }
  quads.vertices.insert(quads.vertices.end(), corners.begin(), corners.end());
  batch.indices.count += item.quads.count * 6;
}

}  // namespace engine
