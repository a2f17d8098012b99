#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Color32 color;  ///< With the ambient shade baked in.
  Vec2 uv;
  std::array<std::uint8_t, 2> bones{};  ///< Of a skinned mesh: places in its renderer's bone list.
  std::uint8_t secondBoneWeight = 0;    ///< Out of 255; the first bone has the rest.
  std::uint8_t glow = 0;                ///< Out of 255: how far the vertex ignores the light.
};

/// Triangles, for drawing and for collision. A triangle a, b, c faces along
/// `Cross(b - a, c - a)`, which is clockwise when seen from its front.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
  }
};

/// A finished mesh is shared and never changes, so the renderer and the physics keep what they
/// derive from it for as long as it lives. To edit one, copy it and share the copy.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace engine
