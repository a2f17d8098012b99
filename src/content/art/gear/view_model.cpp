/*
 * Builds the node tree for the arms and the held weapon, then puts it in its resting pose. The
 * nodes are made first, because the pose is applied by looking them up by name below the root.
 * Positions from `view_pose` are in the rig's units and are scaled to metres here, while those in
 * a weapon's specification are in metres already.
 */
#include "content/art/gear/view_model.h"

#include "content/art/gear/arm_rig.h"
#include "content/art/gear/view_pose.h"
#include "content/art/gear/weapon_parts.h"
#include "content/art/modelling/mesh_cache.h"
#include "engine/scene/node.h"

namespace art {
namespace {

using arm_rig::kMetresPerUnit;
using arm_rig::Side;

// In metres, so it is added after the hip position has been scaled: 35 cm down and 10 cm back.
constexpr Vec3 kRetraction{0, -0.35f, -0.1f};

engine::MaterialPtr GlassMaterial() {
  return Cached<engine::MaterialPtr>("SightGlass", [] {
    return Share(engine::Material{.blend = engine::Blend::kAlpha, .color = {1, 1, 1, 0.18f}});
  });
}

void AddPart(ViewModel& model, Ref<Node> node, engine::MeshPtr mesh, engine::MaterialPtr material) {
  // A weapon without this part keeps the bare node, which posing still needs to find, and
  // `weaponMeshes` lists just the nodes with a renderer.
  if (!mesh) return;
  node->Add<engine::MeshRenderer>(mesh, material)->castsShadows = false;
  model.weaponMeshes.push_back(node);
}

void AddWeapon(ViewModel& model, Ref<Node> action, Weapon weapon) {
  const WeaponParts& parts = PartsOf(weapon);
  AddPart(model, model.held->AddChild("Body"), parts.body, WeaponMaterial());
  AddPart(model, model.magazine, parts.magazine, WeaponMaterial());
  AddPart(model, action, parts.action, WeaponMaterial());
  AddPart(model, model.held->AddChild("Glass"), parts.glass, GlassMaterial());
  model.muzzle->SetLocalPosition(SpecOf(weapon).muzzle);
  model.ejectionPort->SetLocalPosition(SpecOf(weapon).ejectionPort);
}

void AddArms(ViewModel& model, Ref<Node> root, const ArmColors& colors) {
  List<Ref<Node>> bones;
  for (Side side : arm_rig::kSides) {
    // `ParentOf()` counts within one arm, so `first` turns its answer into an index into the list
    // of both arms. A parent has to come before its children.
    const int first = static_cast<int>(bones.size());
    for (int bone = 0; bone < arm_rig::kBonesPerArm; ++bone) {
      const std::optional<int> parent = arm_rig::ParentOf(bone);
      const Ref<Node> above = parent ? bones[first + *parent] : root;
      bones.push_back(above->AddChild(arm_rig::BoneName(side, bone),
                                      arm_rig::JointOffset(side, bone) * kMetresPerUnit));
    }
  }
  // The left arm's bones follow the right arm's, hence the skip of one whole arm.
  model.leftPalm = bones[arm_rig::kBonesPerArm + arm_rig::kHand]->AddChild(
      "LeftPalm", arm_rig::kGripCentre * arm_rig::Mirror(Side::kLeft) * kMetresPerUnit);
  model.arms = root->AddChild("Hands")->Add<engine::SkinnedMeshRenderer>(arm_rig::ArmsMesh(colors));
  model.arms->castsShadows = false;
  model.arms->Bind(bones);
}

void TakeRestPose(Ref<Node> root, Holding holding) {
  // Entry i belongs to the i-th name of `PosedNodes()`; the two lists must keep the same order.
  const auto poses = view_pose::Solve(holding, view_pose::RestPose(holding));
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const Ref<Node> node = root->FindDescendant(view_pose::PosedNodes()[i]);
    node->SetLocalPosition(poses[i].position);
    node->SetLocalRotation(poses[i].rotation);
  }
}

}  // namespace

ViewModel BuildViewModel(Ref<Node> root, Holding holding, const ArmColors& colors) {
  ViewModel model;
  model.hipPosition = view_pose::HipPosition(holding) * kMetresPerUnit;
  model.aimPosition = view_pose::AimPosition(holding) * kMetresPerUnit;
  model.retractedPosition = model.hipPosition + kRetraction;
  model.held = root->AddChild(view_pose::kHeldNode);
  model.magazine = model.held->AddChild(view_pose::kMagazineNode);
  model.muzzle = model.held->AddChild("Muzzle");
  model.ejectionPort = model.held->AddChild("EjectionPort");
  const Ref<Node> action = model.held->AddChild(view_pose::kActionNode);
  // Bare hands and items get the same nodes without meshes, so one way of posing serves them all.
  if (holding.weapon) AddWeapon(model, action, *holding.weapon);
  AddArms(model, root, colors);
  TakeRestPose(root, holding);
  root->SetLocalPosition(model.hipPosition);
  return model;
}

}  // namespace art
