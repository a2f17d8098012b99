#include "content/art/gear/fixtures.h"
#include "content/art/modelling/modelling.h"
#include "content/art/modelling/palette.h"
#include "content/art/sounds/sounds.h"
#include "content/online/wilds/wilds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_identity.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/world/door_frame.h"
#include "online/framework/world/scene_markers.h"
#include "online/framework/world/trigger_action.h"
#include "online/framework/world/walk_in_door.h"

namespace content {

using namespace engine;
namespace palette = art::palette;

namespace {

constexpr float kSwing = 95;      ///< Degrees that a door opens, away from the court.
constexpr float kWallHeight = 3;  ///< Metres.
constexpr float kWallThickness = 0.3f;
constexpr float kCourtSize = 9;  ///< Metres inside, each way.
constexpr float kOpeningHeight = 2.3f;
constexpr float kSingleOpening = art::kDoorSize.x + 0.1f;
constexpr float kDoubleOpening = 2 * art::kDoorSize.x + 0.1f;
constexpr float kApproach = 1.6f;  ///< Metres in front of a walk-in door at which it opens.

MeshPtr WallMesh(Vec3 size) {
  return art::BevelBox(size, 0.05f)
      .Paint(palette::kPlaster)
      .ShadeUpwards(0.8f, 1.05f)
      .At(0, size.y / 2, 0)
      .Share();
}

void AddWallPiece(Ref<Node> parent, Vec3 at, Vec3 size) {
  const Ref<Node> piece = parent->AddChild("Wall", at);
  piece->Add<MeshRenderer>(WallMesh(size));
  piece->Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
}

/// A wall along X, centred on `at`, with an opening of that width in its middle.
void AddWallWithOpening(Ref<Node> parent, Vec3 at, float length, float opening) {
  const float side = (length - opening) / 2;
  for (const float sign : {-1.0f, 1.0f}) {
    AddWallPiece(parent, at + Vec3(sign * (opening + side) / 2, 0, 0),
                 {side, kWallHeight, kWallThickness});
  }
  const float lintel = kWallHeight - kOpeningHeight;
  const Ref<Node> top = parent->AddChild("Lintel", at + Vec3(0, kOpeningHeight, 0));
  top->Add<MeshRenderer>(WallMesh({opening, lintel, kWallThickness}));
  top->Add<BoxCollider>(Vec3(opening, lintel, kWallThickness), Vec3(0, lintel / 2, 0));
}

/// A leaf hung on `hinge`, reaching along +X, or along -X when `mirrored`.
void HangLeaf(Ref<Node> hinge, art::Fixture look, bool mirrored) {
  const Ref<Node> leaf = hinge->AddChild("Leaf", kZero, Euler(0, mirrored ? 180.0f : 0.0f, 0));
  leaf->Add<MeshRenderer>(art::FixtureMesh(look));
  leaf->Add<BoxCollider>(art::kDoorSize, art::kDoorSize * Vec3(0.5f, 0.5f, 0));
}

/// Opens the door when a player comes within `kApproach` of its court side.
Ref<Node> AddApproach(Ref<Node> parent, Vec3 at, float width) {
  const Ref<Node> trigger = parent->AddChild("Approach", at + Vec3(0, 1, -kApproach / 2));
  trigger->Add<BoxCollider>(Vec3(width + 0.6f, 2, kApproach))->SetTrigger(true);
  trigger->Add<::online::ColliderGizmo>();
  return trigger;
}

constexpr float kGateWidth = 3.2f;  ///< Metres, hinge to latch.
constexpr float kGateHeight = 1.2f;
constexpr float kGateSwing = 100;   ///< Degrees, away from the side that the yaw faces.
constexpr float kGateReach = 2.5f;  ///< Metres on either side at which a walker sets it going.

/// Two rails, three stiles and a brace, reaching along +X from the hinge.
MeshPtr GateMesh() {
  const Color wood = palette::kWood;
  art::Shape gate;
  for (const float y : {0.35f, kGateHeight - 0.1f}) {
    gate += art::BevelBox({kGateWidth, 0.12f, 0.07f}, 0.02f).At(kGateWidth / 2, y, 0);
  }
  for (const float x : {0.06f, kGateWidth / 2, kGateWidth - 0.06f}) {
    gate += art::BevelBox({0.12f, kGateHeight - 0.15f, 0.08f}, 0.02f)
                .At(x, (kGateHeight + 0.15f) / 2, 0);
  }
  gate += art::Beam({0.1f, 0.35f, 0}, {kGateWidth - 0.1f, kGateHeight - 0.1f, 0}, {0.1f, 0.06f});
  return gate.Paint(wood).Mottle(0.1f, 7).ShadeUpwards(0.8f, 1.05f).Share();
}

AnimatorGraphPtr GateGraph() {
  static const AnimatorGraphPtr graph = [] {
    const Clip swing{
        .name = "Swing",
        .length = 1.4f,
        .tracks = {
            {.node = "Hinge", .rotation = {{0, Euler(0, 0, 0)}, {1.4f, Euler(0, kGateSwing, 0)}}}}};
    AnimatorLayer layer{.name = "Gate"};
    layer.states = {{.name = "Shut"}, {.name = "Open", .clip = Share(swing)}};
    layer.transitions = {
        {.from = "Shut", .to = "Open", .when = {Condition::Trigger("Open")}, .fade = 0}};
    return Share(AnimatorGraph{.layers = {layer}});
  }();
  return graph;
}

AnimatorGraphPtr KeyDoorGraph() {
  static const AnimatorGraphPtr graph = [] {
    const auto swing = [](std::string name, float from, float to) {
      return Share(
          Clip{.name = std::move(name),
               .length = 0.8f,
               .tracks = {{.node = "Hinge",
                           .rotation = {{0, Euler(0, from, 0)}, {0.8f, Euler(0, to, 0)}}}}});
    };
    AnimatorLayer layer{.name = "Door"};
    layer.states = {{.name = "Shut", .clip = swing("Shut", -kSwing, 0)},
                    {.name = "Open", .clip = swing("Open", 0, -kSwing)}};
    layer.transitions = {
        {.from = "Shut", .to = "Open", .when = {Condition::IsTrue("IsOpen")}, .fade = 0},
        {.from = "Open", .to = "Shut", .when = {Condition::IsFalse("IsOpen")}, .fade = 0},
    };
    return Share(AnimatorGraph{.layers = {layer}});
  }();
  return graph;
}

}  // namespace

void AddWalkInDoor(Ref<Node> parent, Vec3 at) {
  const Ref<Node> hinge = parent->AddChild("DoorHinge", at + Vec3(-kSingleOpening / 2, 0, 0));
  HangLeaf(hinge, art::Fixture::kWoodenDoor, false);
  const Ref<::online::SingleDoor> door =
      AddApproach(parent, at, kSingleOpening)->Add<::online::SingleDoor>();
  door->door = hinge;
  door->targetAngle = -kSwing;
}

void AddDoubleDoor(Ref<Node> parent, Vec3 at) {
  const Ref<Node> left = parent->AddChild("LeftHinge", at + Vec3(-kDoubleOpening / 2, 0, 0));
  HangLeaf(left, art::Fixture::kWoodenDoor, false);
  const Ref<Node> right = parent->AddChild("RightHinge", at + Vec3(kDoubleOpening / 2, 0, 0));
  HangLeaf(right, art::Fixture::kWoodenDoor, true);
  const Ref<::online::DoubleDoor> door =
      AddApproach(parent, at, kDoubleOpening)->Add<::online::DoubleDoor>();
  door->doorLeft = left;
  door->doorRight = right;
  door->targetAngle = kSwing;
}

void AddKeyDoor(Ref<Node> parent, Vec3 at) {
  // A networked object of the scene: at the top of the tree, where every peer finds it alike.
  const Ref<Node> frame = CreateNode("KeyDoor", parent->TransformPoint(at), parent->Rotation());
  // The frame's model shares its origin with the hinge of the shut door.
  frame->AddChild("Frame", {-art::kDoorSize.x / 2, 0, 0})
      ->Add<MeshRenderer>(art::FixtureMesh(art::Fixture::kDoorFrame));
  frame->Add<NetIdentity>();
  // Where a look finds the handle, open or shut; it stops nothing.
  frame
      ->Add<BoxCollider>(Vec3(art::kDoorSize.x, art::kDoorSize.y, 0.3f),
                         art::kDoorSize * Vec3(0, 0.5f, 0))
      ->SetTrigger(true);
  frame->Add<::online::ColliderGizmo>();
  const Ref<Node> hinge = frame->AddChild("Hinge");
  HangLeaf(hinge, art::Fixture::kSteelDoor, false);
  hinge->SetLocalPosition({-art::kDoorSize.x / 2, 0, 0});
  frame->Add<Animator>(KeyDoorGraph());
  const Ref<AudioSource> creak = frame->Add<AudioSource>(art::SoundOf(art::Sfx::kDoorOpen));
  creak->spatial = true;
  const Ref<::online::DoorFrame> door = frame->Add<::online::DoorFrame>();
  const Ref<::online::DoorOpener> handle = frame->Add<::online::DoorOpener>();
  handle->Door = door;
  handle->ActiveText = "Open / shut";
}

void AddDoorCourt(Vec3 at, float yaw) {
  const Ref<Node> court = CreateNode("DoorCourt", at, Euler(0, yaw, 0));
  const MeshPtr floor = art::BevelBox({kCourtSize, 0.12f, kCourtSize}, 0.04f)
                            .Paint(palette::kStone)
                            .Mottle(0.1f, 3)
                            .At(0, 0.06f, 0)
                            .Share();
  court->Add<MeshRenderer>(floor);
  const float half = kCourtSize / 2;
  const float length = kCourtSize + kWallThickness;
  // The far wall, ahead, has the double door; the two side walls a walk-in and a key door.
  const Ref<Node> far = court->AddChild("FarWall", {0, 0, half});
  AddWallWithOpening(far, kZero, length, kDoubleOpening);
  AddDoubleDoor(far, kZero);
  const Ref<Node> left = court->AddChild("LeftWall", {-half, 0, 0}, Euler(0, -90, 0));
  AddWallWithOpening(left, kZero, length, kSingleOpening);
  AddWalkInDoor(left, kZero);
  const Ref<Node> right = court->AddChild("RightWall", {half, 0, 0}, Euler(0, 90, 0));
  AddWallWithOpening(right, kZero, length, art::kDoorSize.x + 0.02f);
  AddKeyDoor(right, kZero);
}

void AddFarmGate(Vec3 hinge, float yaw) {
  const Ref<Node> gate = CreateNode("FarmGate", hinge, Euler(0, yaw, 0));
  const Ref<Node> leaf = gate->AddChild("Hinge")->AddChild("Leaf");
  leaf->Add<MeshRenderer>(GateMesh());
  leaf->Add<BoxCollider>(Vec3(kGateWidth, kGateHeight, 0.1f),
                         Vec3(kGateWidth / 2, kGateHeight / 2, 0));
  gate->Add<Animator>(GateGraph());
  gate->Add<BoxCollider>(Vec3(kGateWidth, 2, 2 * kGateReach), Vec3(kGateWidth / 2, 1, 0))
      ->SetTrigger(true);
  gate->Add<::online::ColliderGizmo>();
  gate->Add<::online::TriggerAction>()->actionName = "Open";
}

}  // namespace content
