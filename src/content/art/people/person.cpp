/*
 * Builds a figure as a tree of nodes below a root, hangs two skinned meshes and five sockets on
 * it, and adds colliders, bodies and joints as asked. BuildPerson makes the bone nodes first,
 * because the skins, the sockets and AddPhysics then look them up in the Person. GoLimp works
 * later on that Person, and frees the kinematic bodies that AddPhysics stored there.
 */
#include "content/art/people/person.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace art {
namespace {

/// Beyond this a figure stands some 60 pixels tall in a picture 720 high, where the far mesh shows
/// as much as the near one and its triangles are not so small.
constexpr float kFarDistance = 20;
constexpr float kDrawDistance = 420;

/// A bone that the physics knows, with its capsule along the bone's own Y.
struct BodyPart {
  Bone bone;
  float radius;
  float from;  ///< Along Y from the joint.
  float to;
  float mass;
  float bend = 0;  ///< The far limit of a hinge; 0 for a ball joint.
};

// The pelvis must stay first, since joints are made from the second entry on. Limbs run down from
// their joint, hence the negative ends.
constexpr BodyPart kParts[] = {
    {Bone::kPelvis, 0.15f, -0.14f, 0.08f, 12},
    {Bone::kChest, 0.16f, 0.1f, 0.44f, 18},
    {Bone::kHead, 0.11f, 0.04f, 0.28f, 5},
    {Bone::kLeftUpperArm, 0.055f, 0, -kUpperArmLength, 2.5f},
    {Bone::kLeftForearm, 0.048f, 0, -kForearmLength - 0.09f, 2, -130},
    {Bone::kRightUpperArm, 0.055f, 0, -kUpperArmLength, 2.5f},
    {Bone::kRightForearm, 0.048f, 0, -kForearmLength - 0.09f, 2, -130},
    {Bone::kLeftThigh, 0.08f, 0, -kThighLength, 8},
    {Bone::kLeftShin, 0.062f, 0, -kShinLength - 0.06f, 4, 130},
    {Bone::kRightThigh, 0.08f, 0, -kThighLength, 8},
    {Bone::kRightShin, 0.062f, 0, -kShinLength - 0.06f, 4, 130},
};

/// The bone above that has a body of its own.
Bone BodyParent(Bone bone) {
  switch (bone) {
    case Bone::kChest:
    case Bone::kLeftThigh:
    case Bone::kRightThigh:
      return Bone::kPelvis;
    case Bone::kHead:
    case Bone::kLeftUpperArm:
    case Bone::kRightUpperArm:
      return Bone::kChest;
    // Forearms and shins take the skeleton's own parent. A new part whose direct parent has no
    // entry in kParts needs a case above, or its joint has no body to hold.
    default:
      return ShapeOf(bone).parent;
  }
}

void AddPhysics(Person& person, PersonPhysics physics) {
  for (const BodyPart& part : kParts) {
    const Ref<Node> bone = person[part.bone];
    // The span lies between the centres of the round ends, so a radius is added at each. The head,
    // from 0.04 to 0.28 with radius 0.11, gets a height of 0.46 centred at 0.16.
    const float length = std::abs(part.to - part.from);
    const auto collider = bone->Add<engine::CapsuleCollider>(part.radius, length + 2 * part.radius,
                                                             Vec3(0, (part.from + part.to) / 2, 0));
    person.hitBoxes.push_back(collider);
    if (physics != PersonPhysics::kRagdoll) continue;
    const auto body = bone->Add<engine::RigidBody>(part.mass);
    body->SetKinematic(true);
    person.bodies.push_back(body);
  }
  if (physics != PersonPhysics::kRagdoll) return;
  // A second pass, because a joint needs its parent part's body to exist already.
  for (int i = 1; i < std::ssize(kParts); ++i) {
    const BodyPart& part = kParts[i];
    const Ref<Node> bone = person[part.bone];
    Ref<engine::Joint> joint;
    if (part.bend != 0) {
      const auto hinge = bone->Add<engine::HingeJoint>();
      // The sign of the bend picks the side: -130 gives an elbow -130 to 0, and 130 gives a knee 0
      // to 130.
      hinge->minAngle = std::min(part.bend, 0.0f);
      hinge->maxAngle = std::max(part.bend, 0.0f);
      joint = hinge;
    } else {
      const auto ball = bone->Add<engine::BallJoint>();
      ball->axis =
          part.bone == Bone::kHead || part.bone == Bone::kChest ? engine::kUp : -engine::kUp;
      ball->swingLimit = part.bone == Bone::kHead ? 40 : part.bone == Bone::kChest ? 30 : 70;
      joint = ball;
    }
    joint->connectedBody = person[BodyParent(part.bone)]->Get<engine::RigidBody>();
  }
}

}  // namespace

Person BuildPerson(Ref<Node> root, Outfit outfit, PersonPhysics physics) {
  Person person{.root = root};
  for (int i = 0; i < kBoneCount; ++i) {
    const BoneShape& shape = kSkeleton[i];
    // A parent must come before its children in kSkeleton, as its node is read while the array is
    // still being filled.
    const Ref<Node> parent = i == 0 ? root : person.bones[IndexOf(shape.parent)];
    person.bones[i] = parent->AddChild(std::string(shape.name), shape.offset);
  }
  const List<Ref<Node>> bones(person.bones.begin(), person.bones.end());
  const Ref<Node> skin = root->AddChild("Skin");
  person.renderer = skin->Add<engine::SkinnedMeshRenderer>(PersonMesh(outfit));
  person.renderer->Bind(bones);
  const auto far = root->AddChild("FarSkin")->Add<engine::SkinnedMeshRenderer>(
      PersonMesh(outfit, PersonDetail::kFar));
  far->Bind(bones);
  const auto levels = root->Add<engine::LodGroup>();
  levels->AddLevel(kFarDistance, {Ref<engine::Renderer>(person.renderer)});
  levels->AddLevel(kDrawDistance, {Ref<engine::Renderer>(far)});

  const auto socket = [](Ref<Node> bone, std::string name, Vec3 at, Vec3 angles) {
    return bone->AddChild(std::move(name), at, engine::Euler(angles));
  };
  person.gunSocket = socket(person[Bone::kRightHand], "GunSocket", kFistOffset, kGripAngles);
  person.leftHandSocket =
      socket(person[Bone::kLeftHand], "LeftHandSocket", kFistOffset, kGripAngles);
  person.headSocket = socket(person[Bone::kHead], "HeadSocket", {0, 0.145f, 0.02f}, {});
  person.chestSocket = socket(person[Bone::kChest], "ChestSocket", {0, 0.26f, 0}, {});
  person.backSocket =
      socket(person[Bone::kChest], "BackSocket", {0.02f, 0.24f, -0.2f}, {-62, 180, -32});
  if (physics != PersonPhysics::kNone) AddPhysics(person, physics);
  // Comes after the last child is added, so that skins and sockets take the root's layer too.
  root->SetTreeLayer(root->Layer());
  return person;
}

void GoLimp(const Person& person, Vec3 velocity) {
  // The animator stops first, or it would go on posing the bones that the bodies now move. Without
  // ragdoll bodies the figure just freezes in its pose.
  if (const auto animator = person.root->GetInParents<engine::Animator>())
    animator->SetEnabled(false);
  for (const Ref<engine::RigidBody>& body : person.bodies) {
    body->SetKinematic(false);
    body->SetVelocity(velocity);
  }
}

}  // namespace art
