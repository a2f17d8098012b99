/*
 * Registers one template per soldier kind, each building a falling body from the same table entry
 * that dresses the ground soldier. The root carries the rigid body, the capsule and the flight
 * controller; the animated figure and the canopy hang beneath it, and the controller is handed
 * references to them. All the divers share one animation graph, so they differ only by outfit,
 * weapon and index.
 */
#include "content/offline/soldiers/sky_divers.h"

#include <fmt/format.h>

#include "content/art/gear/vehicles.h"
#include "content/art/gear/weapons.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "offline/battle/soldiers/ai_player_fly_controller.h"
#include "offline/battle/soldiers/create_ai_player.h"

namespace content {
namespace {

using art::Motion;
using engine::Condition;
using offline::battle::AIplayerflycontroller;

constexpr float kMass = 80;  ///< Kilograms.
constexpr Vec3 kCanopyHarness{0, 1.45f, 0};
/// Where the feelers for the border start, a body's width to each side.
constexpr Vec3 kLeftFeeler{-1, 1, 0};
constexpr Vec3 kRightFeeler{1, 1, 0};

// The first three transitions name no source state, so their triggers are not tied to one pose.
// "Canopy" has no trigger: it follows once "Open" has played to its end, at exit time 1.
engine::AnimatorGraphPtr MakeDiverGraph() {
  const auto pose = [](std::string name, Motion motion) {
    return art::MotionState(std::move(name), motion, art::Hold::kBareHands);
  };
  engine::AnimatorLayer body{
      .name = "Body",
      .states = {pose("Glide", Motion::kGlide), pose("Dive", Motion::kDive),
                 pose("Open", Motion::kOpenCanopy), pose("Canopy", Motion::kCanopy)},
      .transitions = {{.to = "Glide", .when = {Condition::Trigger("Fly")}, .fade = 0.5f},
                      {.to = "Dive", .when = {Condition::Trigger("Downlean")}, .fade = 0.5f},
                      {.to = "Open", .when = {Condition::Trigger("Parachute")}, .fade = 0.2f},
                      {.from = "Open", .to = "Canopy", .exitTime = 1}},
  };
  return engine::Share({.layers = {std::move(body)}});
}

// The graph is built on the first call, and later calls return the same one.
engine::AnimatorGraphPtr DiverGraph() {
  static const engine::AnimatorGraphPtr graph = MakeDiverGraph();
  return graph;
}

void BuildSkyDiver(Ref<Node> root, int index) {
  // Indices count from 1 and the table from 0, so "InitialCharacter1" reads entry 0. The index
  // must lie between 1 and the number of kinds.
  const SoldierKind& kind = SoldierKinds()[index - 1];
  const auto fall = root->Add<engine::RigidBody>(kMass);
  root->Add<engine::CapsuleCollider>(0.4f, art::kPersonHeight, Vec3(0, art::kPersonHeight / 2, 0));
  root->SetTag("AIhitbox");

  const Ref<Node> bodyNode = root->AddChild("Body");
  const auto animator = bodyNode->Add<engine::Animator>(DiverGraph());
  const art::Person person = art::BuildPerson(bodyNode, kind.outfit, art::PersonPhysics::kRagdoll);
  person.backSocket->AddChild("Gun")->Add<engine::MeshRenderer>(art::SimpleWeaponMesh(kind.weapon));

  const Ref<Node> canopy = root->AddChild("Parachute", kCanopyHarness);
  const auto canopyLook = canopy->Add<engine::MeshRenderer>(art::ParachuteMesh(0));
  // Scale 0 is the folded state. The node and its renderer exist from the start because the
  // controller keeps references to both.
  canopy->SetLocalScale(0);

  const auto diver = root->Add<AIplayerflycontroller>();
  diver->_AIplayeranim = animator;
  diver->_Playerrigidbody = fall;
  diver->Parachuteobj = canopy;
  diver->Parchutematobj = canopyLook;
  for (int colour = 0; colour < art::kParachuteColourCount; ++colour) {
    // The place in the list equals the colour number, and entry 0 is the mesh the canopy starts
    // with.
    diver->Allparachutemats.push_back(art::ParachuteMesh(colour));
  }
  diver->Leftpoint = root->AddChild("Leftpoint", kLeftFeeler);
  diver->Rightpoint = root->AddChild("Rightpoint", kRightFeeler);
  for (const Ref<engine::RigidBody>& part : person.bodies) diver->_Allbodyparts.push_back(part);
  root->Add<offline::battle::CreateAIplayer>()->AIplayerIndexvalue = index;
  // Comes after the last child is added, since setting the tree's layer can reach only nodes that
  // exist by then.
  root->SetTreeLayer(AIplayerflycontroller::kIgnoredLayer);
}

std::string TemplateName(int index) { return fmt::format("InitialCharacter{}", index); }

int KindCount() { return static_cast<int>(SoldierKinds().size()); }

}  // namespace

void RegisterSkyDiverTemplates() {
  for (int index = 1; index <= KindCount(); ++index) {
    // The index is captured by value, so each builder keeps its own number after the loop has
    // moved on.
    engine::RegisterTemplate(TemplateName(index),
                             [index](Ref<Node> root) { BuildSkyDiver(root, index); });
  }
}

}  // namespace content
