#pragma once

#include "content/art/people/outfit.h"
#include "content/art/people/rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace art {

/// How much of a person the physics knows.
enum class PersonPhysics {
  kNone,      ///< For menus and pictures.
  kHitBoxes,  ///< A collider on each of 11 bones.
  kRagdoll,   ///< Those, each with a kinematic body, and joints between them.
};

/// The parts of a figure that games attach things to. A component may keep one: its references
/// follow `Instantiate`.
struct Person {
  Ref<Node> root;
  std::array<Ref<Node>, kBoneCount> bones;
  Ref<engine::SkinnedMeshRenderer> renderer;  ///< On the child "Skin".

  Ref<Node> gunSocket;       ///< "GunSocket", in the right fist. A gun sits at its origin.
  Ref<Node> leftHandSocket;  ///< "LeftHandSocket", which holds what an armed person throws.
  Ref<Node> headSocket;      ///< "HeadSocket", in the middle of the skull, at the eyes' height.
  Ref<Node> chestSocket;     ///< "ChestSocket", in the middle of the ribs.
  Ref<Node> backSocket;      ///< "BackSocket", turned so that a gun at its origin hangs slung.

  /// On the bones themselves; the pelvis is first, and the head's node is named "NeckHead".
  List<Ref<engine::Collider>> hitBoxes;
  List<Ref<engine::RigidBody>> bodies;  ///< In the order of `hitBoxes`.

  Ref<Node> operator[](Bone bone) const { return bones[IndexOf(bone)]; }
};

/// Builds a figure below `root`, on its layer, standing at its origin. The animator belongs on
/// `root` or above it.
Person BuildPerson(Ref<Node> root, Outfit outfit, PersonPhysics physics = PersonPhysics::kRagdoll);

/// Switches off the animator on the root, and lets the ragdoll fall from its present pose.
void GoLimp(const Person& person, Vec3 velocity = engine::kZero);

}  // namespace art
