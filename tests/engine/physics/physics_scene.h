#pragma once

#include <random>

#include "engine/physics/physics.h"
#include "engine/scene/frame_loop.h"
#include "support/frames.h"

/// Small scenes for the physics tests.
namespace test {

using namespace engine;

/// Far enough from the origin for single precision to show.
inline constexpr Vec3 kFarAway{3000, 0, 3000};

inline void Steps(int count = 1) {
  for (int i = 0; i < count; ++i) FrameLoop::RunFrame(Time::StepLength());
}

/// A point drawn evenly in the box from `low` to `high`. Its coordinates are drawn from the last to
/// the first, in one order on every processor, and as the seeded tests' cases were chosen.
template <class Generator>
Vec3 InBox(Generator& random, Vec3 low, Vec3 high) {
  const auto between = [&random](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
  };
  const float z = between(low.z, high.z);
  const float y = between(low.y, high.y);
  const float x = between(low.x, high.x);
  return {x, y, z};
}

inline Ref<Collider> Block(Vec3 centre, Vec3 size, Quat rotation = Quat()) {
  return CreateNode("Block", centre, rotation)->Add<BoxCollider>(size);
}

/// Its top is at height 0.
inline Ref<Collider> Floor() { return Block({0, -0.5f, 0}, {600, 1, 600}); }

inline Ref<TerrainCollider> Land(const std::function<float(float x, float z)>& height) {
  auto field = std::make_shared<HeightField>(441, 441, 8);
  for (int row = 0; row < field->rows; ++row) {
    for (int column = 0; column < field->columns; ++column) {
      field->heights[field->Index(column, row)] = height(column * 8, row * 8);
    }
  }
  return CreateNode("Land")->Add<TerrainCollider>(field);
}

inline Ref<TerrainCollider> FlatLand() {
  return Land([](float, float) { return 0; });
}

/// The triangles of a collider as a mesh. The collider is switched off.
inline MeshPtr MeshOf(Ref<Collider> collider) {
  std::vector<Vec3> corners;
  collider->AppendTriangles(corners);
  collider->SetEnabled(false);
  Mesh mesh;
  for (const Vec3& corner : corners) {
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back({corner});
  }
  return Share(std::move(mesh));
}

inline MeshPtr CubeMesh() { return MeshOf(Block(kZero, kOne)); }

template <class Shape, class... Args>
Ref<RigidBody> Body(Vec3 position, Args... shape) {
  const Ref<Node> node = CreateNode("Body", position);
  node->Add<Shape>(shape...);
  return node->Add<RigidBody>();
}

/// Writes down the contacts of its node.
class Witness : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  void OnCollisionExit(const Collision&) override { ++partings; }
  void OnTriggerEnter(Ref<Collider> other) override { entries.push_back(other); }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerExit(Ref<Collider>) override { ++exits; }
  void OnControllerHit(const ControllerHit& hit) override { bumps.push_back(hit.collider); }

  List<Collision> collisions;
  List<Ref<Collider>> entries;
  List<Ref<Collider>> bumps;
  int partings = 0;
  int stays = 0;
  int exits = 0;
};

}  // namespace test
