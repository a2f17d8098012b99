#pragma once

#include "engine/core/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that cameras draw while it is enabled and its node's layer is in their mask.
class Renderer : public Component {
 public:
  MaterialPtr material;  ///< None means lit vertex colours.
  Color tint = kWhite;   ///< This object's own multiplier, which costs no draw call.
  bool castsShadows = true;
  float drawDistance = kInfinity;  ///< Metres from the camera beyond which it is left out.

  /// Gives this object a copy of its material, to change without touching others.
  Material& OwnMaterial();
  virtual Bounds WorldBounds() const = 0;
};

/// Draws a mesh. Those that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

  const MeshPtr& GetMesh() const;
  void SetMesh(MeshPtr mesh);
  /// From `distance` metres on, draws this simpler mesh instead. Add the nearest first.
  /// Distances shrink as a camera zooms in.
  void AddFarMesh(float distance, MeshPtr mesh);
  Bounds WorldBounds() const override;
};

/// Draws a mesh that bends with its bones, in one call.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr int kMaxBones = 32;

  using MeshRenderer::MeshRenderer;

  /// Takes the bones' present poses, relative to this node, as those that the mesh was modelled
  /// in. The mesh follows the bones however far they go from this node, as in a ragdoll.
  void Bind(List<Ref<Node>> bones);
  const List<Ref<Node>>& Bones() const;
  Bounds WorldBounds() const override;
};

/// Lets each camera draw one of several sets of renderers, by distance.
class LodGroup : public Component {
 public:
  /// Add the nearest first. Beyond the last level nothing is drawn.
  void AddLevel(float untilDistance, List<Ref<Renderer>> renderers);

  int forcedLevel = -1;
};

}  // namespace engine
