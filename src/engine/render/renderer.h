#pragma once

#include "engine/core/mesh.h"
#include "engine/render/material.h"
#include "engine/render/running_list.h"
#include "engine/render/still_renderers.h"
#include "engine/scene/component.h"

namespace engine {

class DrawQueue;
class LodGroup;
class MeshBuffers;
struct View;

/// Something that cameras draw while it is enabled and its node's layer is in their mask.
class Renderer : public Component {
 public:
  MaterialPtr material;  ///< None means lit vertex colours.
  Color tint = kWhite;   ///< This object's own multiplier, which costs no draw call.
  bool castsShadows = true;
  float drawDistance = kInfinity;  ///< Metres from the camera beyond which it is left out.

  /// Its node seldom or never moves: while it runs it is kept in squares of the field, which views
  /// out of reach pass over whole. Not for one of a `LodGroup`.
  void SetStandsStill(bool still);

  /// Gives this object a copy of its material, to change without touching others.
  Material& OwnMaterial();
  virtual Bounds WorldBounds() const = 0;

  /// For drawing: hands over what there is to draw, unless a `LodGroup` holds it back.
  void SubmitIfShown(DrawQueue& queue);

  /// A class that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void Submit(DrawQueue& queue) = 0;
  /// Its bounds changed: a renderer in the squares goes to the square where they lie now.
  void Replace();

 private:
  friend class LodGroup;

  RunningList<Renderer>::Entry entry_;
  StillRenderers::Entry square_;
  bool standsStill_ = false;
  Ref<LodGroup> lodGroup_;
  std::uint32_t lodLevels_ = 0;  ///< One bit for each level of the group that shows it.
};

/// Draws a mesh. Those that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

  const MeshPtr& GetMesh() const { return near_.mesh; }
  void SetMesh(MeshPtr mesh);
  /// From `distance` metres on, draws this simpler mesh instead. Add the nearest first.
  /// Distances shrink as a camera zooms in.
  void AddFarMesh(float distance, MeshPtr mesh);
  Bounds WorldBounds() const override;

  void OnEnable() override;
  void OnMoved() override;

 protected:
  void Submit(DrawQueue& queue) override;
  /// Null when nothing is to be drawn.
  MeshBuffers* ChooseMesh(const DrawQueue& queue, const Bounds& bounds) const;
  /// The simplest level, which casts the shadow at every distance; null without far meshes.
  MeshBuffers* ShadowMesh() const;

 private:
  struct Level {
    float from = 0;
    MeshPtr mesh;
    MeshBuffers* buffers = nullptr;  ///< They last as long as the mesh.
  };

  mutable Bounds bounds_;
  mutable bool boundsAreStale_ = true;
  Level near_;
  std::vector<Level> far_;
};

/// Draws a mesh that bends with its bones, in one call.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr int kMaxBones = 32;

  using MeshRenderer::MeshRenderer;

  /// Takes the bones' present poses, relative to this node, as those that the mesh was modelled
  /// in. The mesh follows the bones however far they go from this node, as in a ragdoll.
  void Bind(List<Ref<Node>> bones);
  const List<Ref<Node>>& Bones() const { return bones_; }
  Bounds WorldBounds() const override;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  /// From the mesh as modelled to the world.
  Mat4 BoneMatrix(int bone) const;

  List<Ref<Node>> bones_;
  std::vector<Mat4> meshToBone_;
};

/// Lets each camera draw one of several sets of renderers, by distance.
class LodGroup : public Component {
 public:
  /// Add the nearest first. Beyond the last level nothing is drawn.
  void AddLevel(float untilDistance, List<Ref<Renderer>> renderers);

  /// The level that a view shows; the count of levels for none.
  int LevelFor(const View& view) const;
  /// The one renderer of the last level, whose outline casts the shadow of whichever level shows,
  /// since a shadow shows no detail; null when the last level has several.
  Renderer* ShadowCaster() const { return lastLevel_.Count() == 1 ? lastLevel_[0].Get() : nullptr; }

  int forcedLevel = -1;  ///< Shown at any distance, unless it is negative.

 private:
  std::vector<float> distances_;
  List<Ref<Renderer>> lastLevel_;
};

}  // namespace engine
