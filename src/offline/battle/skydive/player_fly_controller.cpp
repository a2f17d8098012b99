/*
 * Takes the player's diver through a one-way course: ride, jump, free fall, canopy, landing. The
 * countdown, the helicopter's position or an outside call starts a short lead-in; after it the
 * physics step reads the stick, sets pose and drag, and probes below with rays. The canopy opens
 * on a key, a call or a ray, and a collision then swaps the diver for the walking player. One-time
 * flags guard the jump, the canopy and the landing, since several triggers or repeated contacts
 * can reach them.
 */
#include "offline/battle/skydive/player_fly_controller.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "offline/battle/skydive/fly_controls.h"
#include "offline/battle/tutorial/tutorialnew.h"
#include "offline/menu/upgradepage.h"

namespace offline::battle {
namespace {

constexpr float kGlideDrag = 0.5f;
constexpr float kDiveDrag = 0;
constexpr float kCanopyDrag = 1.5f;
constexpr float kFreeFallPush = 0.1f;  ///< Sideways impulse for a full push of the stick.
constexpr float kCanopyPush = 0.25f;
constexpr Vec3 kCanopyCameraPoint{0, 14, -12};
constexpr float kMapCameraHeight = 50;
constexpr float kHelicopterSpeedAfterJump = 8;  ///< Metres a step: it clears off quickly.
constexpr float kHelicopterFlightAfterJump = 10;
constexpr float kLandingFogStart = 150;
constexpr float kLandingFogEnd = 250;

constexpr const char* kPoses[] = {"Fly",      "Downlean", "Uplean",  "Rightlean",
                                  "Leftlean", "Boostnow", "Continue"};

}  // namespace

void Playerflycontroller::ListMessages(engine::MessageTable& table) const {
  table.Add("Makeidlenow", &Playerflycontroller::Makeidlenow);
  table.Add("Makecontinuenow", &Playerflycontroller::Makecontinuenow);
  table.Add("Makecamstable", &Playerflycontroller::Makecamstable);
  table.Add("Setdirectionobj", &Playerflycontroller::Setdirectionobj);
}

void Playerflycontroller::OnCreate() { Obj = this; }

void Playerflycontroller::OnDestroy() {
  if (Obj == this) Obj = nullptr;
}

void Playerflycontroller::OnStart() {
  // The land's collision meshes, which the fall would otherwise meet halfway down with a stall.
  engine::PrepareCollision();
  // The body must not fall while it rides. Flynow later turns gravity and the sound on and root
  // motion off.
  if (Playerrigidbody) Playerrigidbody->SetUseGravity(false);
  if (Playeranim) Playeranim->applyRootMotion = true;
  // Rays leave out the diver's own layer, or the downward probes could hit the diver itself or the
  // helicopter.
  _layermaskval = engine::kAllLayers & ~engine::Layers(kDiverLayer);
  if (Thissource) Thissource->mute = true;
  CallRepeating(0, 1, &Playerflycontroller::CheckDivetext);
  for (int i = 0; i < Allguns.Count(); ++i) {
    // Exactly the gun at the chosen index shows; an index outside the list hides them all.
    if (Allguns[i]) Allguns[i]->SetActive(i == menu::Upgradepage::Gunindexvalue);
  }
  if (Parachuterenderobj && !Allparachutemats.empty()) {
    Parachuterenderobj->SetMesh(Allparachutemats[engine::RandomRange(0, Allparachutemats.Count())]);
  }
}

// The call at 0 s shows 15; the sixteenth, at 15 s, shows 0, brings the count to -1 and jumps.
void Playerflycontroller::CheckDivetext() {
  if (Autodivetext) Autodivetext->text = std::to_string(temptimercont);
  --temptimercont;
  if (temptimercont >= 0) return;
  CancelCall(&Playerflycontroller::CheckDivetext);
  Jumpnow();
}

// Empty when no helicopter is set or it lacks the component, so callers test the result.
Ref<CreateAIfromchopper> Playerflycontroller::Helicopter() const {
  return Chopper ? Chopper->Get<CreateAIfromchopper>() : nullptr;
}

void Playerflycontroller::Jumpnow() {
  // Several triggers can ask for the jump, some of them again during the lead-in; the exchange
  // lets the first one through.
  if (std::exchange(jumpRequested_, true)) return;
  if (Playeranim) Playeranim->SetBool("Jump", true);
  CallAfter(kJumpLeadIn, &Playerflycontroller::Flynow);
  // After an early jump the countdown would otherwise go on running.
  CancelCall(&Playerflycontroller::CheckDivetext);
  if (Autodivetext) Autodivetext->node().SetActive(false);
  if (UIcontrol::Obj && UIcontrol::Obj->Jumpbutton) UIcontrol::Obj->Jumpbutton->SetActive(false);
  if (Tutorialnew::Obj) Tutorialnew::Obj->Hideflycontrolset();
  if (Jumpsoundsource && !Jumpsounds.empty()) {
    Jumpsoundsource->PlayOneShot(Jumpsounds[engine::RandomRange(0, Jumpsounds.Count())]);
  }
}

// Start of the free fall, once the lead-in has passed. It frees the diver and its cameras from
// their parents, so that they no longer move with them, and hands the motion from the animation to
// the physics body.
void Playerflycontroller::Flynow() {
  if (Playeranim) {
    Playeranim->SetBool("Jump", false);
    Playeranim->SetBool("Fly", true);
    Playeranim->applyRootMotion = false;
  }
  // The physics step, the canopy and the landing all ignore the diver until this is set.
  IsJumped = true;
  Flycount = 0;
  node().SetParent(nullptr);
  if (Camerobj) Camerobj->SetParent(nullptr);
  if (Mapcamera) Mapcamera->SetParent(nullptr);
  if (Playerrigidbody) {
    Playerrigidbody->SetUseGravity(true);
    Playerrigidbody->SetDrag(kGlideDrag);
  }
  // The pose's own drag, kept apart from the body's so that the physics step can restore it after
  // the speed cap has raised it.
  dragvalue = kGlideDrag;
  if (Thissource) Thissource->mute = false;
  Playersound(0);
  CallAfter(kHelicopterFlightAfterJump, &Playerflycontroller::Movechopperfalse);
  if (const auto helicopter = Helicopter()) helicopter->Speed = kHelicopterSpeedAfterJump;
  if (Windobj) Windobj->SetActive(false);
}

void Playerflycontroller::Movechopperfalse() {
  if (const auto helicopter = Helicopter()) helicopter->Movechopper = false;
}

// Clears the pose bools so that the next one set stands alone. "Jump" is not among them; Flynow
// clears that one.
void Playerflycontroller::Resetall() {
  if (Playeranim) {
    for (const char* pose : kPoses) Playeranim->SetBool(pose, false);
  }
  Iscontinuenow = false;
}

void Playerflycontroller::Playersound(int clip) {
  if (!Thissource || clip >= Clips.Count()) return;
  if (Thissource->clip != Clips[clip]) Thissource->clip = Clips[clip];
  Thissource->loop = true;
  // Started only when silent, so a repeated request does not restart the loop.
  if (!Thissource->IsPlaying()) Thissource->Play();
}

void Playerflycontroller::OnPhysicsStep() {
  if (!IsJumped || Isreachedground || !Playerrigidbody) return;
  const float step = engine::Time::Delta();
  horizontal = _Joystick ? _Joystick->Horizontal() : engine::Input::Axis("Horizontal");
  vertical = _Joystick ? _Joystick->Vertical() : engine::Input::Axis("Vertical");

  if (Flycount == 0) {
    ChoosePose();
    Playerrigidbody->AddForce(node().Right() * horizontal * kFreeFallPush,
                              engine::ForceMode::kImpulse);
    // At 70 m/s or more the drag climbs by 1 a second, up to 1: a dive gets there from 0 in one
    // second, a glide from 0.5 in half a second. Below the cap the pose's drag returns at once.
    if (engine::Length(Playerrigidbody->Velocity()) >= kSpeedCap) {
      Playerrigidbody->SetDrag(engine::Clamp(Playerrigidbody->Drag() + step, 0, 1));
    } else {
      Playerrigidbody->SetDrag(dragvalue);
    }
  } else {
    SteerCanopy(step);
  }

  KeepWithinHold();
  if (engine::Input::WasPressed(engine::Key::kSpace)) OpenParachute();
  const Vec3 down = -node().Up();
  if (const auto hit = engine::Raycast(node().Position(), down, kCanopyRayLength, _layermaskval)) {
    if (!hit->colliderNode->HasTag("Ground")) OpenParachute();
  }
  // This shorter ray ends the steering a few metres up; the hand-over itself waits for a
  // collision.
  if (engine::Raycast(node().Position(), down, kGroundRayLength, _layermaskval)) {
    CheckGroundreachedfunc();
  }
}

void Playerflycontroller::ChoosePose() {
  if (!Playeranim) return;
  const float h = horizontal;
  const float v = vertical;
  // Switches to a pose together with its drag and sound. The drag is also stored, or the physics
  // step would put the former pose's value back.
  const auto take = [&](const char* pose, float drag, int clip) {
    Resetall();
    Playeranim->SetBool(pose, true);
    Playerrigidbody->SetDrag(drag);
    dragvalue = drag;
    Playersound(clip);
  };
  if (std::abs(h) > std::abs(v)) {
    if ((h < -diff && !Playeranim->GetBool("Leftlean")) ||
        (h > diff && !Playeranim->GetBool("Rightlean"))) {
      Resetall();
    }
  } else if (std::abs(h) < std::abs(v)) {
    // A stick at 0.8 forward and 0.2 sideways picks the dive: no drag and clip 1. The GetBool
    // tests make each pose a single change and not one repeated every step.
    if (v < -diff && !Playeranim->GetBool("Uplean")) take("Uplean", kGlideDrag, 0);
    if (v > diff && !Playeranim->GetBool("Downlean")) take("Downlean", kDiveDrag, 1);
  }
  // A stick off centre but inside the dead zone changes nothing; it has to read exactly zero on
  // both axes to go back to the glide.
  if (h == 0 && v == 0 && !Playeranim->GetBool("Fly")) take("Fly", kGlideDrag, 0);
}

void Playerflycontroller::SteerCanopy(float step) {
  const float h = horizontal;
  const float v = vertical;
  // With a step of 0.02 s, a full push asks for angles of 30, 40 and -30, and the slerp closes 4 %
  // of the gap each step. The target is absolute, so a released stick turns the diver back to
  // level and to heading 0.
  const Quat wanted = engine::Euler(v * 1500 * step, h * 2000 * step, h * -1500 * step);
  node().SetRotation(engine::Slerp(node().Rotation(), wanted, 2 * step));
  Playerrigidbody->AddForce(node().Right() * h * kCanopyPush, engine::ForceMode::kImpulse);
  Playerrigidbody->AddForce(node().Forward() * v * kCanopyPush, engine::ForceMode::kImpulse);
}

void Playerflycontroller::KeepWithinHold() {
  if (!heldWithin) return;
  const Vec3 position = node().Position();
  // The rectangle lies flat on the ground: its y is the world's z.
  const Vec2 held = glm::clamp(Vec2(position.x, position.z), heldWithin->Min(), heldWithin->Max());
  if (held == Vec2(position.x, position.z)) return;
  node().SetPosition({held.x, position.y, held.y});
  // Only a clamped axis loses its speed. With an edge at x = 200, a diver at 203 goes back to 200
  // with no x speed, but keeps falling and can slide along z.
  const Vec3 velocity = Playerrigidbody->Velocity();
  Playerrigidbody->SetVelocity(
      {held.x == position.x ? velocity.x : 0, velocity.y, held.y == position.z ? velocity.z : 0});
}

void Playerflycontroller::OpenParachute() {
  // The space bar and the canopy button would otherwise open it inside the helicopter.
  if (!IsJumped || std::exchange(canopyOpened_, true)) return;
  // From here the physics step steers the canopy and no longer runs the pose and speed cap code.
  Flycount = 1;
  Resetall();
  if (prachuteobj) prachuteobj->SetLocalScale(1);
  if (Playeranim) Playeranim->SetTrigger("Parachute");
  if (Cameraanimator) Cameraanimator->SetTrigger("Idle");
  if (Playerrigidbody) Playerrigidbody->SetDrag(kCanopyDrag);
  if (Camfollowobj) Camfollowobj->SetLocalPosition(kCanopyCameraPoint);
  if (Jumpsoundsource && Parachuteopendclip) Jumpsoundsource->PlayOneShot(Parachuteopendclip);
  if (Thissource) Thissource->mute = true;
}

// Runs while the ground is near but not yet touched. It hides the canopy, levels the diver on its
// heading and removes the drag for the last metres. The flag stops further steering and late-frame
// work. The physics step, its caller, has already checked that the body exists.
void Playerflycontroller::CheckGroundreachedfunc() {
  Isreachedground = true;
  if (prachuteobj) prachuteobj->SetLocalScale(0);
  node().SetRotation(engine::Euler(0, node().EulerAngles().y, 0));
  Playerrigidbody->SetDrag(0);
  // Added to the locks already set, which a plain assignment would drop.
  Playerrigidbody->SetFrozen(Playerrigidbody->Frozen() | engine::kFreezeRotationX |
                             engine::kFreezeRotationZ);
}

void Playerflycontroller::OnCollisionEnter(const engine::Collision& collision) {
  if (landed_ || !IsJumped) return;
  // Bumping into the helicopter or another diver is not a landing.
  if (collision.colliderNode && collision.colliderNode->Layer() == kDiverLayer) return;
  // With no walking player to hand over to, the landing stays open and a later collision can try
  // again.
  if (!playercontroller::Obj) return;
  Land();
}

// The caller must have checked that the walking player exists, as it is used here without a test.
void Playerflycontroller::Land() {
  landed_ = true;
  Node& walker = playercontroller::Obj->node();
  walker.SetActive(true);
  walker.SetPosition(node().Position() + engine::kUp * kLandingLift);
  if (const auto hud = UIcontrol::Obj) {
    if (hud->Flycontrolset) hud->Flycontrolset->SetActive(false);
    if (hud->Shootingcontrolset) hud->Shootingcontrolset->SetActive(true);
  }
  if (Camerobj) Camerobj->SetActive(false);
  if (Mapcamera) Mapcamera->SetActive(false);
  if (Targetobj) Targetobj->Destroy();
  if (Tutorialnew::Obj) Tutorialnew::Obj->Showshootcontrolset();
  engine::Environment& environment = engine::SceneEnvironment();
  environment.fogStart = kLandingFogStart;
  environment.fogEnd = kLandingFogEnd;
  node().SetActive(false);
}

void Playerflycontroller::OnFrame() {
  if (!engine::Input::WasPressed(engine::Key::kLeftControl)) return;
  const Vec3 position = node().Position();
  node().SetPosition({position.x, kDropHeight, position.z});
}

void Playerflycontroller::OnLateFrame() {
  if (Isreachedground) return;
  if (Mapcamera) Mapcamera->SetPosition(node().Position() + engine::kUp * kMapCameraHeight);
  // During the lead-in IsJumped is still false, so this can ask again on each frame; Jumpnow
  // ignores the repeats.
  if (const auto helicopter = Helicopter();
      helicopter && !IsJumped && helicopter->node().Position().z < kAutoJumpZ) {
    Jumpnow();
  }
  // The flag makes the switch happen once, even if the diver rises above the height and sinks
  // again.
  if (!IsEnabledgraphics && node().Position().y < kGraphicsHeight) {
    IsEnabledgraphics = true;
    if (_Enableallgraphicsref) _Enableallgraphicsref->Showgraphicsnow();
  }
}

void Playerflycontroller::Makeidlenow() {
  Flycount = 1;
  if (Playeranim) Playeranim->SetBool("Jump", false);
  CallAfter(kJumpLeadIn, &Playerflycontroller::Makecamstable);
}

void Playerflycontroller::Makecontinuenow() {
  // Acts once until Resetall clears the flag.
  if (std::exchange(Iscontinuenow, true)) return;
  if (Playeranim) Playeranim->SetBool("Continue", true);
}

}  // namespace offline::battle
