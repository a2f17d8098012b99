/*
 * Runs a soldier's sky-dive from waiting aboard to the hand-over on the ground, or to death in the
 * air. A diver already over the drop zone jumps at once; others wait, switched off, in a shared
 * list until a timer or a moved zone releases them. Timers, rays and collisions set the wanted
 * state, and the next physics step applies the change once through EnterState. Death ends this:
 * the physics step and the collision handler then ignore the diver.
 */
#include "offline/battle/soldiers/ai_player_fly_controller.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/soldiers/ai_properties.h"
#include "offline/battle/soldiers/create_ai_player.h"
#include "offline/battle/soldiers/soldier_deaths.h"

namespace offline::battle {
namespace {

constexpr float kFlyDrag = 0.5f;
constexpr float kCanopyDrag = 1;
constexpr float kBorderFeelerDown = 150;  ///< Metres.
constexpr float kLandingRay = 10;
constexpr float kSideFeeler = 15;
constexpr float kSettleSpeed = 10;  ///< m/s above which a canopy over solid ground is calmed.
constexpr float kNudge = 1;         ///< Impulse away from the border.

bool OnBorder(const engine::RayHit& hit) {
  return hit.colliderNode && hit.colliderNode->Layer() == AIplayerflycontroller::kBoundaryLayer;
}

}  // namespace

void AIplayerflycontroller::ListMessages(engine::MessageTable& table) const {
  table.Add("CheckHealth", &AIplayerflycontroller::CheckHealth);
  table.Add("MakeDownlean", &AIplayerflycontroller::MakeDownlean);
  table.Add("MakeFly", &AIplayerflycontroller::MakeFly);
}

void AIplayerflycontroller::OnStart() {
  const Vec2 at{node().Position().x, node().Position().z};
  if (!Dropzone || Dropzone->Contains(at)) {
    Jump();
    return;
  }
  const engine::Rect& zone = *Dropzone;
  // The zone's point closest to the diver; the distance to it at the helicopter's speed gives the
  // wait. The rectangle's y is the world's z.
  const Vec2 nearest{std::clamp(at.x, zone.x, zone.x + zone.width),
                     std::clamp(at.y, zone.y, zone.y + zone.height)};
  aboard_ = true;
  Aboard.push_back(this);
  node().SetActive(false);
  // The node is already off here, so the jump relies on delayed calls running for a node that is
  // switched off.
  CallAfter(engine::Distance(at, nearest) / kHelicopterSpeed,
            &AIplayerflycontroller::JumpOverDropzone);
}

void AIplayerflycontroller::OnDestroy() {
  // A diver that has jumped has already left the list.
  if (std::exchange(aboard_, false)) Aboard.Remove(Ref<AIplayerflycontroller>(this));
}

void AIplayerflycontroller::CentreDropzoneOn(Vec2 centre) {
  if (!Dropzone) return;
  const Vec2 half = Dropzone->Size() / 2.0f;
  // The zone keeps its size and is pushed back inside the held area: in an area from 0 to 1000, a
  // zone 200 wide centred on 950 starts at 800, not 850. The zone must not be larger than the
  // area, or the clamp's limits would cross.
  const Vec2 low = glm::clamp(centre - half, kHeldArea.Min(), kHeldArea.Max() - half * 2.0f);
  Dropzone = engine::Rect{low.x, low.y, half.x * 2, half.y * 2};
  // Walks a copy, because each jump removes its diver from Aboard.
  for (const Ref<AIplayerflycontroller>& diver : List<Ref<AIplayerflycontroller>>(Aboard)) {
    if (diver) diver->JumpOverDropzone();
  }
}

void AIplayerflycontroller::JumpOverDropzone() {
  // Called early, when the zone moved, and then by its own timer.
  if (!std::exchange(aboard_, false)) return;
  Aboard.Remove(Ref<AIplayerflycontroller>(this));
  CancelCall(&AIplayerflycontroller::JumpOverDropzone);
  // Divers go aboard only when a zone is set; clearing it while some still wait would break this
  // access.
  const engine::Rect& zone = *Dropzone;
  node().SetPosition({engine::RandomRange(zone.x, zone.x + zone.width), node().Position().y,
                      engine::RandomRange(zone.y, zone.y + zone.height)});
  // Without this the diver could be drawn sliding over from its old place.
  node().SkipInterpolation();
  node().SetActive(true);
  Jump();
}

void AIplayerflycontroller::Jump() {
  // Both states are set alike, so EnterState sees no change and the animation trigger is sent here
  // instead.
  _Playeranimatestate = AIanimstate::Fly;
  _Prevstate = AIanimstate::Fly;
  if (_AIplayeranim) _AIplayeranim->SetTrigger("Fly");
  CallAfter(static_cast<float>(engine::RandomRange(2, 6)), &AIplayerflycontroller::MakeDownlean);
  if (Parachuteobj) Parachuteobj->SetLocalScale(0);
  _Layermaskval = ~engine::Layers(kIgnoredLayer);
  Ragdollstatus(true);
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    const int entry = UIcontrol::Levelselected - 1;
    // A mission outside the list leaves Health at the value it already had.
    if (entry >= 0 && entry < hud->LevelHealthvalues.Count()) {
      Health = hud->LevelHealthvalues[entry];
    }
  }
  if (Parchutematobj && !Allparachutemats.empty()) {
    Parchutematobj->SetMesh(Allparachutemats[engine::RandomRange(0, Allparachutemats.Count())]);
  }
}

void AIplayerflycontroller::MakeDownlean() {
  _Playeranimatestate = AIanimstate::Downlean;
  // About half the dives go back to the glide after a few seconds; the others hold until the
  // canopy or something else ends them. MakeFly always leads to another dive.
  if (engine::RandomRange(1, 100) > 50) {
    CallAfter(static_cast<float>(engine::RandomRange(4, 6)), &AIplayerflycontroller::MakeFly);
  }
}

void AIplayerflycontroller::MakeFly() {
  _Playeranimatestate = AIanimstate::Fly;
  CallAfter(static_cast<float>(engine::RandomRange(3, 5)), &AIplayerflycontroller::MakeDownlean);
}

// True leaves the limbs to the animation: kinematic, with their colliders off. False hands them to
// physics with colliders on. The tag is set either way.
void AIplayerflycontroller::Ragdollstatus(bool status) {
  for (const Ref<engine::RigidBody>& part : _Allbodyparts) {
    if (!part) continue;
    part->node().SetTag("AIhitbox");
    part->SetKinematic(status);
    for (const auto& collider : part->node().GetAll<engine::Collider>()) {
      collider->SetEnabled(!status);
    }
  }
}

void AIplayerflycontroller::Resetcharacter() {
  IsDead = false;
  if (Parachuteobj) Parachuteobj->SetLocalScale(0);
  Ragdollstatus(true);
}

void AIplayerflycontroller::EnterState() {
  // Keeps triggers, drag and the canopy's full stop to one time per change, though this runs every
  // physics step.
  if (_Playeranimatestate == _Prevstate) return;
  _Prevstate = _Playeranimatestate;
  const auto trigger = [&](const char* name) {
    if (_AIplayeranim) _AIplayeranim->SetTrigger(name);
  };
  switch (_Playeranimatestate) {
    case AIanimstate::Fly:
      trigger("Fly");
      _Playerrigidbody->SetDrag(kFlyDrag);
      break;
    case AIanimstate::Downlean:
      trigger("Downlean");
      _Playerrigidbody->SetDrag(0);
      break;
    case AIanimstate::Parachute:
      // The timers that swap glide and dive would otherwise pull the diver back out of the canopy
      // state.
      CancelCalls();
      trigger("Parachute");
      _Playerrigidbody->SetVelocity(engine::kZero);
      _Playerrigidbody->SetAngularVelocity(engine::kZero);
      _Playerrigidbody->SetDrag(kCanopyDrag);
      if (Parachuteobj) Parachuteobj->SetLocalScale(1);
      node().SetRotation(engine::Euler(0, node().EulerAngles().y, 0));
      _Playerrigidbody->SetFrozen(engine::kFreezeRotationX | engine::kFreezeRotationZ);
      // The limbs stay kinematic, but their colliders come on, so the parts tagged as hit boxes
      // can now be struck.
      for (const Ref<engine::RigidBody>& part : _Allbodyparts) {
        if (!part) continue;
        for (const auto& collider : part->node().GetAll<engine::Collider>()) {
          collider->SetEnabled(true);
        }
      }
      break;
    case AIanimstate::Createplayer:
      CancelCalls();
      _Playerrigidbody->SetDrag(0);
      if (Parachuteobj) Parachuteobj->SetLocalScale(0);
      break;
    case AIanimstate::None:
      break;
  }
}

// Probes along the diver's own down, so a tilted body looks at a slant. Under the canopy the tilt
// is levelled and locked.
std::optional<engine::RayHit> AIplayerflycontroller::Down(float length) const {
  return engine::Raycast(node().Position(), -node().Up(), length, _Layermaskval);
}

void AIplayerflycontroller::Nudge(Vec3 direction) {
  _Playerrigidbody->AddForce(direction * kNudge, engine::ForceMode::kImpulse);
}

void AIplayerflycontroller::FreeFallStep() {
  // Either the world height or a surface below is enough, so the canopy also opens in time over
  // high ground.
  if (node().Position().y < kCanopyHeight || Down(kCanopyHeight)) {
    _Playeranimatestate = AIanimstate::Parachute;
  }
  if (const auto below = Down(kBorderFeelerDown); below && OnBorder(*below)) Nudge(node().Right());
}

void AIplayerflycontroller::CanopyStep() {
  // The short ray is tried first and settles the step: land on anything but the border, and over
  // the border just drift on.
  if (const auto near = Down(kLandingRay)) {
    if (!OnBorder(*near)) _Playeranimatestate = AIanimstate::Createplayer;
    return;
  }
  const auto below = Down(kCanopyHeight);
  if (!below) return;
  if (OnBorder(*below)) {
    const auto feel = [&](const Ref<Node>& from) {
      return from &&
             engine::Raycast(from->Position(), node().Forward(), kSideFeeler, _Layermaskval);
    };
    // Steers away from the side whose feeler meets something within 15 m. The left is tested first
    // and wins when both do; with neither, the diver goes right.
    if (feel(Leftpoint)) {
      Nudge(node().Right());
    } else {
      Nudge(feel(Rightpoint) ? -node().Right() : node().Right());
    }
  } else if (engine::Length(_Playerrigidbody->Velocity()) > kSettleSpeed) {
    // Over solid ground a canopy faster than 10 m/s is stopped dead, and its speed builds up anew.
    _Playerrigidbody->SetVelocity(engine::kZero);
    _Playerrigidbody->SetAngularVelocity(engine::kZero);
  }
}

void AIplayerflycontroller::OnPhysicsStep() {
  if (IsDead || !_Playerrigidbody) return;
  EnterState();
  if (_Playeranimatestate == AIanimstate::Fly || _Playeranimatestate == AIanimstate::Downlean) {
    FreeFallStep();
  } else if (_Playeranimatestate == AIanimstate::Parachute) {
    CanopyStep();
  }
  // The hold works on x and z alone, so the fall goes on at the edge.
  const Vec3 at = node().Position();
  const Vec3 held{std::clamp(at.x, kHeldArea.x, kHeldArea.x + kHeldArea.width), at.y,
                  std::clamp(at.z, kHeldArea.y, kHeldArea.y + kHeldArea.height)};
  if (held != at) node().SetPosition(held);
}

void AIplayerflycontroller::OnCollisionEnter(const engine::Collision& collision) {
  if (IsDead || !collision.colliderNode) return;
  const int layer = collision.colliderNode->Layer();
  if (layer == kBoundaryLayer || layer == kIgnoredLayer) return;
  _Playeranimatestate = AIanimstate::Createplayer;
  // Several contacts can arrive for one landing; this keeps it to one soldier.
  if (Created == 1) return;
  Land();
}

void AIplayerflycontroller::Land() {
  Created = 1;
  if (const auto spawn = node().Get<CreateAIplayer>()) spawn->Createplayernow();
  node().SetActive(false);
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    // A copy, so the walk holds even if a call changes the list of agents.
    for (const Ref<Component>& agent : List<Ref<Component>>(hud->AllAIagents)) {
      if (const auto soldier = agent.As<AIproperties>()) soldier->SetSearchbehaviournow();
    }
  }
}

void AIplayerflycontroller::CheckHealth(int Damagevalue) {
  if (IsDead) return;
  Health -= Damagevalue;
  // Exactly zero is death: with 100 health, hits of 60 and 40 kill.
  if (Health > 0) return;
  // Set before the kill is counted, so later hits on the falling body do not count again.
  IsDead = true;
  CancelCalls();
  if (Parachuteobj) Parachuteobj->SetLocalScale(0);
  Ragdollstatus(false);
  if (_Playerrigidbody) {
    _Playerrigidbody->SetFrozen(engine::kFreezeNothing);
    _Playerrigidbody->SetDrag(0);
  }
  // A running animator would go on posing the limbs that physics now moves.
  if (_AIplayeranim) _AIplayeranim->SetEnabled(false);
  // The node's own colliders and body go, which leaves the fall to the limbs.
  for (const auto& collider : node().GetAll<engine::Collider>()) collider->Destroy();
  if (_Playerrigidbody) _Playerrigidbody->Destroy();
  // Raised before the calls below, so that they can read the new total.
  ++UIcontrol::Noofenemieskilled;
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    hud->Settarget();
    hud->CheckAliveCountfunc();
  }
  if (SoldierDeaths::Obj) SoldierDeaths::Obj->AfterAirKill();
}

}  // namespace offline::battle
