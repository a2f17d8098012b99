/*
 * Keeps renderers in the lists that drawing walks, and turns each into draw items for one view.
 * Enabling enters a renderer either in the plain running list or in the squares for still ones.
 * SubmitIfShown lets a LodGroup hold it back, then leaves the rest to the class's own Submit. Mesh
 * renderers cache their bounds until they move and choose a mesh by distance, while skinned ones
 * take their bounds from the bones' present poses.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/mesh_buffers.h"

namespace engine {

Material& Renderer::OwnMaterial() {
  // A material that nobody else holds is changed in place; a shared one is copied first, and a
  // missing one becomes a default.
  if (!material || material.use_count() > 1) material = Share(material ? *material : Material());
  return *material;
}

void Renderer::SetStandsStill(bool still) {
  if (still == standsStill_) return;
  standsStill_ = still;
  if (!IsRunning()) return;
  // The qualified calls move only the list entry. Virtual ones would run overrides too, and a
  // ParticleSystem would lose its particles.
  Renderer::OnDisable();
  Renderer::OnEnable();
}

void Renderer::OnEnable() {
  if (standsStill_ && lodLevels_ == 0) return square_.Enter(*this);
  entry_.Enter(*this);
}

void Renderer::OnDisable() {
  // Leaves both, because SetStandsStill has already changed the flag that would tell which one was
  // entered.
  square_.Leave();
  entry_.Leave();
}

void Renderer::Replace() {
  if (square_.IsIn()) square_.Enter(*this);
}

void Renderer::SubmitIfShown(DrawQueue& queue) {
  if (lodLevels_ == 0 || !lodGroup_ || !lodGroup_->IsEnabled()) return Submit(queue);
  // Beyond the last level LevelFor gives the count of levels, a bit that AddLevel has not set, so
  // nothing is drawn.
  if ((lodLevels_ >> lodGroup_->LevelFor(queue.GetView()) & 1) == 0) return;
  Renderer* caster = lodGroup_->ShadowCaster();
  if (!caster || caster == this || !castsShadows || !caster->castsShadows || !caster->IsRunning()) {
    return Submit(queue);
  }
  // This renderer is drawn without its shadow, then the caster for its shadow alone, bypassing the
  // level check. The last call lifts the limits for whoever submits next to the same queue.
  queue.Restrict(true, false);
  Submit(queue);
  queue.Restrict(false, true);
  caster->Submit(queue);
  queue.Restrict(true, true);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) {
  this->material = std::move(material);
  SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  near_ = {0, mesh, mesh ? &MeshBuffers::Of(mesh) : nullptr};
  boundsAreStale_ = true;
  Replace();
}

void MeshRenderer::AddFarMesh(float distance, MeshPtr mesh) {
  far_.push_back({distance, mesh, mesh ? &MeshBuffers::Of(mesh) : nullptr});
}

Bounds MeshRenderer::WorldBounds() const {
  // Only a running component hears of moves.
  if (boundsAreStale_ || !IsRunning()) {
    const Mat4& world = node().WorldMatrix();
    bounds_ = near_.buffers ? near_.buffers->LocalBounds().Transformed(world) : Bounds();
    boundsAreStale_ = false;
  }
  return bounds_;
}

void MeshRenderer::OnEnable() {
  boundsAreStale_ = true;
  Renderer::OnEnable();
}

void MeshRenderer::OnMoved() {
  boundsAreStale_ = true;
  Replace();
}

MeshBuffers* MeshRenderer::ChooseMesh(const DrawQueue& queue, const Bounds& bounds) const {
  if (bounds.IsEmpty() || !queue.Wants(bounds, castsShadows)) return nullptr;
  const float distance = queue.GetView().DetailDistance(bounds);
  // A low quality simplifies sooner, but hides nothing that others would see.
  if (distance * std::min(queue.GetView().detailReach, 1.0f) > drawDistance) return nullptr;
  MeshBuffers* chosen = near_.buffers;
  // The last match wins, which is why levels must be added nearest first: with 20 and 50, a
  // distance of 60 takes the second.
  for (const Level& level : far_) {
    if (distance >= level.from) chosen = level.buffers;
  }
  return chosen;
}

MeshBuffers* MeshRenderer::ShadowMesh() const {
  return far_.empty() ? nullptr : far_.back().buffers;
}

void MeshRenderer::Submit(DrawQueue& queue) {
  // Qualified because a skinned renderer without bones also comes here, and its override works
  // from bone bounds.
  const Bounds bounds = MeshRenderer::WorldBounds();
  if (MeshBuffers* mesh = ChooseMesh(queue, bounds)) {
    queue.Add({.mesh = mesh,
               .material = material.get(),
               .tint = tint,
               .bounds = bounds,
               .castsShadow = castsShadows,
               .shadowMesh = ShadowMesh()},
              node().WorldMatrix());
  }
}

void SkinnedMeshRenderer::Bind(List<Ref<Node>> bones) {
  if (bones.Count() > kMaxBones) throw Fault("a skinned mesh has too many bones");
  meshToBone_.clear();
  for (const Ref<Node>& bone : bones) {
    // A bone scaled flat has no inverse, so it gets the identity instead.
    const bool isFlat = glm::determinant(bone->WorldMatrix()) == 0;
    meshToBone_.push_back(isFlat ? Mat4(1)
                                 : glm::inverse(bone->WorldMatrix()) * node().WorldMatrix());
  }
  bones_ = std::move(bones);
}

Mat4 SkinnedMeshRenderer::BoneMatrix(int bone) const {
  // A missing bone lets its part of the mesh follow the node.
  if (!bones_.HasIndex(bone) || !bones_[bone]) return node().WorldMatrix();
  return bones_[bone]->WorldMatrix() * meshToBone_[bone];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!GetMesh()) return {};
  Bounds bounds;
  int bone = 0;
  for (const Bounds& part : MeshBuffers::Of(GetMesh()).BoneBounds()) {
    bounds.Add(part.Transformed(BoneMatrix(bone++)));
  }
  return bounds;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
  if (bones_.empty()) return MeshRenderer::Submit(queue);
  const Bounds bounds = WorldBounds();
  MeshBuffers* mesh = ChooseMesh(queue, bounds);
  if (!mesh) return;
  // Bind refuses more than kMaxBones, so this cannot overflow; only the filled part is passed on.
  std::array<Mat4, kMaxBones> matrices;
  for (int bone = 0; bone < bones_.Count(); ++bone) matrices[bone] = BoneMatrix(bone);
  queue.Add({.mesh = mesh,
             .material = material.get(),
             .tint = tint,
             .bounds = bounds,
             .castsShadow = castsShadows,
             .bones = queue.AddBones(std::span(matrices).first(bones_.size())),
             .shadowMesh = ShadowMesh()},
            node().WorldMatrix());
}

void LodGroup::AddLevel(float untilDistance, List<Ref<Renderer>> renderers) {
  for (const Ref<Renderer>& renderer : renderers) {
    renderer->lodGroup_ = this;
    // The bit is the level's index, taken before its distance is pushed. A renderer listed in
    // several levels collects a bit for each.
    renderer->lodLevels_ |= 1u << distances_.size();
  }
  distances_.push_back(untilDistance);
  lastLevel_ = std::move(renderers);
}

int LodGroup::LevelFor(const View& view) const {
  if (forcedLevel >= 0) return std::min(forcedLevel, static_cast<int>(distances_.size()) - 1);
  const float distance = view.DetailDistance({node().Position(), node().Position()});
  // Needs rising distances. With 20 and 50, a distance of 20 still gives level 0, 30 gives 1, and
  // 60 gives 2, which means none.
  return static_cast<int>(std::ranges::lower_bound(distances_, distance) - distances_.begin());
}

}  // namespace engine
