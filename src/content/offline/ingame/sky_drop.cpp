/*
 * Builds the opening of a mission: the helicopter with its drop points, the player's diver in the
 * door, and the two cameras that go with them. BuildSkyDrop makes the helicopter first, hangs the
 * diver on it, then gives the cameras their references to the diver and the diver its references
 * to them. The HUD supplies the joystick, the canopy button, the countdown and the map texture.
 * Collision layers keep the diver clear of the helicopter and of the battlefield's boundary.
 */
#include "content/offline/ingame/sky_drop.h"

#include <string>

#include "content/art/gear/vehicles.h"
#include "content/art/gear/weapons.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/landscape/battlefield.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "offline/battle/skydive/fly_controls.h"

namespace content {
namespace {

using namespace offline::battle;
using art::Motion;
using engine::AnimatorState;
using engine::Condition;

// The battlefield and the fly controller each have a constant for this layer; if they drifted
// apart, the collision rules set in BuildSkyDrop would miss the diver.
static_assert(kDiverLayer == Playerflycontroller::kDiverLayer);
// The height is measured from the helicopter, not from the ground. At the helicopter's own level
// the view spans 2 x 50 x tan(35°), about 70 m, and it widens further down.
constexpr float kMapCameraHeight = 50;
constexpr float kMapCameraFieldOfView = 70;

/// Where the camera watches the ride from, beside the open door.
constexpr Vec3 kRideCamera{7.5f, 2.6f, -4.5f};
/// Behind and above the falling diver, who faces the way it left the door.
constexpr Vec3 kFallCamera{0, 5, -9};
// Measured from the diver's feet, as its capsule runs from 0 to 1.8 m; the canopy grows from this
// point.
constexpr Vec3 kCanopyHarness{0, 1.45f, 0};

/// Shows the canopy's button and its label only in the fall: aboard, the space bar is the jump's,
/// and once the canopy is open they would do nothing more.
class CanopyControls : public engine::Component {
 public:
  Ref<Playerflycontroller> diver;
  engine::List<Ref<Node>> controls;

  // This component lives on the diver's body and not on the controls, because a control that is
  // switched off could not switch itself on again. The state is read anew each frame, so the jump
  // and the opening need not report here.
  void OnLateFrame() override {
    if (!diver) return;
    const bool shown = diver->IsJumped && diver->Flycount != 1;
    for (const Ref<Node>& control : controls) {
      // Only a real change is passed on, and a missing control is skipped.
      if (control && control->IsActiveSelf() != shown) control->SetActive(shown);
    }
  }
};

AnimatorState Pose(std::string name, Motion motion) {
  return art::MotionState(std::move(name), motion, art::Hold::kBareHands);
}

/// Which pose follows which, on the bool that the sky-diver sets.
struct PoseChange {
  const char* from;
  const char* to;
  const char* when;
};

// Glide, dive and flare each lead to the other two, so the diver can go from one lean straight to
// the other. Nothing leads back to the door or the jump.
constexpr PoseChange kPoseChanges[] = {
    {"Door", "Jump", "Jump"},     {"Jump", "Glide", "Fly"},      {"Glide", "Dive", "Downlean"},
    {"Glide", "Flare", "Uplean"}, {"Dive", "Glide", "Fly"},      {"Dive", "Flare", "Uplean"},
    {"Flare", "Glide", "Fly"},    {"Flare", "Dive", "Downlean"},
};

/// The diver's poses: braced in the door, the jump, the glide with its leans, the canopy.
engine::AnimatorGraphPtr MakeDiverGraph() {
  // The first transition names no state to come from, so the "Parachute" trigger needs no row for
  // each falling pose. "Open" then passes to "Canopy" on exit time alone, once its motion has
  // played through.
  engine::AnimatorLayer body{
      .name = "Body",
      .states = {Pose("Door", Motion::kDoorway), Pose("Jump", Motion::kExitJump),
                 Pose("Glide", Motion::kGlide), Pose("Dive", Motion::kDive),
                 Pose("Flare", Motion::kFlare), Pose("Open", Motion::kOpenCanopy),
                 Pose("Canopy", Motion::kCanopy)},
      .transitions = {{.to = "Open", .when = {Condition::Trigger("Parachute")}, .fade = 0.2f},
                      {.from = "Open", .to = "Canopy", .exitTime = 1}},
  };
  // The words in the table double as the names of the animator's bools, so they must match what
  // the fly controller sets, letter for letter.
  for (const PoseChange& change : kPoseChanges) {
    body.transitions.push_back({.from = change.from,
                                .to = change.to,
                                .when = {Condition::IsTrue(change.when)},
                                .fade = 0.4f});
  }
  return engine::Share({.layers = {std::move(body)}});
}

// The graph is made once and shared, so building the scene again does not make another.
engine::AnimatorGraphPtr DiverGraph() {
  static const engine::AnimatorGraphPtr graph = MakeDiverGraph();
  return graph;
}

// The children stand in mission order, the first being "Mission1", and BuildSkyDrop passes them on
// to the level handler in that order.
Ref<Node> AddStartPoints(const List<Vec3>& startPoints) {
  const Ref<Node> levels = engine::CreateNode("Levels");
  for (int i = 0; i < startPoints.Count(); ++i) {
    levels->AddChild("Mission" + std::to_string(i + 1), startPoints[i]);
  }
  return levels;
}

// The half turn points the helicopter's forward axis toward negative z, from its start to the
// road.
Ref<Node> AddHelicopter(Vec3 start) {
  const Ref<Node> helicopter = engine::CreateNode("Chopper", start, engine::Euler(0, 180, 0));
  art::AddHelicopter(helicopter);
  const auto rotor = helicopter->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kRotorLoop));
  rotor->loop = true;
  rotor->playOnEnable = true;
  rotor->spatial = true;
  rotor->minDistance = 12;
  rotor->maxDistance = 600;
  const auto drop = helicopter->Add<CreateAIfromchopper>();
  for (const Vec3& offset : DropPointOffsets()) {
    // The offsets are in world directions, but children are placed in the helicopter's own. With
    // its half turn, {-12, -4, -10} becomes {12, -4, 10} locally, which puts the point back at the
    // intended side in the world.
    const Vec3 local = helicopter->InverseTransformDirection(offset);
    drop->Points.push_back(helicopter->AddChild("Droppoint", local));
  }
  return helicopter;
}

/// The player's figure in the door, with its canopy folded away and the shop's guns slung.
Ref<Playerflycontroller> AddDiver(Ref<Node> helicopter, const IngameHud& hud) {
  const Ref<Node> body =
      helicopter->AddChild("Playerdiver", art::kHelicopterDoor, engine::Euler(0, 90, 0));
  // The figure comes without physics of its own, because the one rigid body and capsule added
  // below stand for the whole person.
  const art::Person person = art::BuildPerson(body, art::Outfit::kRook, art::PersonPhysics::kNone);
  const auto diver = body->Add<Playerflycontroller>();
  diver->Playeranim = body->Add<engine::Animator>(DiverGraph());
  diver->Playerrigidbody = body->Add<engine::RigidBody>(1);
  // With rotation frozen, a knock cannot tip the diver over; turning is left to code.
  diver->Playerrigidbody->SetFrozen(engine::kFreezeRotation);
  body->Add<engine::CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));

  const Ref<Node> canopy = body->AddChild("Parachute", kCanopyHarness);
  diver->prachuteobj = canopy;
  diver->Parachuterenderobj = canopy->Add<engine::MeshRenderer>(art::ParachuteMesh(0));
  // Despite the list's name these are whole meshes, one for each colour, so a colour number serves
  // directly as the index. Colour 0 is shown to begin with.
  for (int colour = 0; colour < art::kParachuteColourCount; ++colour) {
    diver->Allparachutemats.push_back(art::ParachuteMesh(colour));
  }
  // Folded away means shrunk to nothing: the node stays active, and the canopy appears as its
  // scale grows.
  canopy->SetLocalScale(0);

  // Allguns follows the order of AllWeapons(), so an index has the same meaning in both; keep that
  // order when a gun is added.
  for (const art::Weapon weapon : art::AllWeapons()) {
    const Ref<Node> gun = person.backSocket->AddChild(std::string(art::SpecOf(weapon).name));
    gun->Add<engine::MeshRenderer>(art::SimpleWeaponMesh(weapon));
    diver->Allguns.push_back(gun);
  }

  diver->Thissource = body->Add<engine::AudioSource>();
  // The order matters to whoever picks a clip by index: 0 is the glide, 1 the dive.
  diver->Clips = {art::SoundOf(art::Sfx::kGlideLoop), art::SoundOf(art::Sfx::kDiveLoop)};
  diver->Jumpsoundsource = body->Add<engine::AudioSource>();
  diver->Jumpsounds = art::VariantsOf(art::Sfx::kJump);
  diver->Parachuteopendclip = art::SoundOf(art::Sfx::kCanopyOpen);
  // The wind through the open door, until the fall's own rush takes over.
  diver->Windobj = body->AddChild("Wind");
  const auto wind = diver->Windobj->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kGlideLoop));
  wind->loop = true;
  wind->volume = 0.35f;
  wind->playOnEnable = true;
  diver->Autodivetext = hud.countdown;
  diver->Camfollowobj = body->AddChild("Camerapoint", kFallCamera);
  body->AddChild("Lookpoint", {0, 1, 0});

  const auto stick = hud.flyStick->Add<Flycontroljoystick>();
  // The HUD must have given the stick a child named "Knob" with an image, since the result of the
  // search is used at once.
  stick->Joystickimage = hud.flyStick->Find("Knob")->Get<engine::Image>();
  diver->_Joystick = stick;
  hud.canopyButton->onClick.Add(engine::Bind(diver, &Playerflycontroller::OpenParachute));
  const auto canopyControls = body->Add<CanopyControls>();
  canopyControls->diver = diver;
  canopyControls->controls = {Ref<Node>(hud.canopyButton->node()), hud.canopyHint};
  // This comes last, so that the figure, canopy, guns and camera points added above all get the
  // layer. The helicopter's own call ran before the diver existed and did not reach them.
  body->SetTreeLayer(kDiverLayer);
  return diver;
}

// The rig is a child of the helicopter, so it rides along and keeps its view of the door. AddDiver
// must have run, since the points to follow and to look at are its children.
Ref<Node> AddFollowCamera(Ref<Node> helicopter, const Ref<Playerflycontroller>& diver) {
  const Ref<Node> rig = helicopter->AddChild("Skydivecamera", kRideCamera);
  rig->SetTag("MainCamera");
  const auto camera = rig->Add<engine::Camera>();
  camera->fieldOfView = 55;
  camera->farClip = 2500;
  rig->Add<engine::AudioListener>();
  const auto follow = rig->Add<Followplayercharacter>();
  follow->Followobj = diver->Camfollowobj;
  follow->Lookobj = diver->node().Find("Lookpoint");
  follow->Playerrigidbody = diver->Playerrigidbody;
  follow->_playerflycontroller = diver;
  // One metre above the diver's feet is also where "Lookpoint" sits, so the view does not jump
  // when the follower takes over from this first aim.
  rig->LookAt(diver->node().Position() + engine::kUp);
  diver->Camerobj = rig;
  return rig;
}

// Looks straight down and draws into the HUD's map texture instead of the screen. The lower depth
// puts it ahead of the main camera, and ten redraws a second are enough for a small map. Fog is
// left out because it would veil ground this far below.
void AddMapCamera(Ref<Node> helicopter, const Ref<Playerflycontroller>& diver,
                  const IngameHud& hud) {
  const Ref<Node> node =
      helicopter->AddChild("Skydivemapcamera", {0, kMapCameraHeight, 0}, engine::Euler(90, 0, 0));
  const auto camera = node->Add<engine::Camera>();
  camera->fieldOfView = kMapCameraFieldOfView;
  camera->target = hud.map;
  camera->depth = -1;
  camera->drawsShadows = false;
  camera->drawsFog = false;
  camera->redrawInterval = 0.1f;
  diver->Mapcamera = node;
}

}  // namespace

// The start points must not be empty, as the first one places the helicopter. The diver is made
// before both cameras, because they take their references from it.
SkyDrop BuildSkyDrop(const IngameHud& hud, const List<Vec3>& startPoints,
                     engine::Rect landingArea) {
  // Helicopter and diver share a layer, so without this rule the diver's capsule would collide
  // with whatever colliders the helicopter has while standing in its door.
  engine::SetLayersCollide(kDiverLayer, kDiverLayer, false);
  engine::SetLayersCollide(kDiverLayer, kBoundaryLayer, false);
  const Ref<Node> levels = AddStartPoints(startPoints);
  // Where the first mission starts, for a mission number that has no start point of its own.
  const Ref<Node> helicopter = AddHelicopter(startPoints.front());
  helicopter->SetTreeLayer(kDiverLayer);
  const auto handler = engine::CreateNode("Levelshandler")->Add<Levelshandler>();
  handler->Alllevels = levels->Children();
  handler->Chopperobj = helicopter;

  SkyDrop drop{.helicopter = helicopter};
  drop.diver = AddDiver(helicopter, hud);
  drop.diver->Chopper = helicopter;
  drop.diver->heldWithin = landingArea;
  drop.camera = AddFollowCamera(helicopter, drop.diver);
  AddMapCamera(helicopter, drop.diver, hud);
  return drop;
}

}  // namespace content
