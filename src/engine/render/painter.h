#pragma once

#include "engine/render/batches.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_buffers.h"

namespace engine {

/// Where a view is painted, and over what.
struct PaintTarget {
  GLuint framebuffer = 0;
  PixelRect viewport;
  std::optional<Color> background;  ///< Without it or a sky, what is there stays.
  bool sky = false;
};

/// Which of a painter's two shadow maps a call draws its queue's casters into, if any, and which
/// one its view reads. A map that was drawn before is read without waiting, where reading the one
/// just drawn waits until a software rasteriser's threads have drawn it.
struct ShadowMaps {
  std::optional<int> drawn;
  int read = 0;
};

/// Turns queues into pixels, with alpha premultiplied.
class Painter {
 public:
  static constexpr int kShadowMaps = 2;

  /// The map read holds the shadows of `lighting.shadows`; the one drawn gets those of
  /// `queue.Casting()`.
  DrawStats Paint(const DrawQueue& queue, const Lighting& lighting, const PaintTarget& target,
                  ShadowMaps maps);

 private:
  void UploadGeometry();
  void PaintShadowMap(int map, int size);
  void PaintSky();
  void PaintBatch(const Batch& batch, bool blended);
  void SetLamps(ShaderProgram& program, const Bounds& bounds) const;
  void Draw(ShaderProgram& program, const Batch& batch);
  /// Whether the batch reads only indices and instances that were uploaded for it.
  bool Fits(const Batch& batch, const MeshBuffers& buffers) const;

  const DrawQueue* queue_ = nullptr;
  const Lighting* lighting_ = nullptr;
  DrawStats stats_;
  Batches batches_;
  MeshBuffers quadBuffers_{batches_.quads, true};
  StreamBuffer instanceBuffer_;
  std::size_t uploadedInstances_ = 0;
  struct ShadowMap {
    GlObject framebuffer{GlObject::Kind::kFramebuffer};
    GlObject texture;
    int size = 0;
  };
  std::array<ShadowMap, kShadowMaps> shadowMaps_;
};

/// Lays a material over the viewport.
DrawStats PaintScreenMaterial(const Material& material);

}  // namespace engine
