/*
 * Feels for the ground under one wheel with a ray, then finds the impulses with which that ground
 * carries, drives and steadies the body during one step. The constructor spins up the rim by the
 * motor's torque, finds the contact and fixes lever arms and grips. Each call of Solve then
 * corrects the impulses reached so far, so it can run repeatedly between construction and Finish.
 * The suspension's impulse is the load that bounds the other two. Finish writes spin, slip and
 * brake into the wheel's state, where the next step's tyre reads them.
 */
#include "engine/physics/internal/tyre.h"

namespace engine {
namespace {

/// Metres a second. Slip is measured against this at the least; slower than this, a tyre holds.
constexpr double kWalkingPace = 3;
constexpr double kRollingResistance = 0.015;  ///< Of the load.
constexpr double kAxleDrag = 2;               ///< Newtons at the rim.
constexpr double kFastestRim = 150;           ///< Metres a second.
/// Grip acts this share of the way up to the centre of mass, or cars would tip in every bend.
constexpr double kGripHeight = 0.7;
/// The share of a bottomed-out suspension's excess that one step corrects.
constexpr double kBumpStopFirmness = 0.2;

/// `hold` is how far, from 0 to 1, the peak grip applies even without slip.
double Grip(const FrictionCurve& curve, float slip, float hold) {
  slip = std::abs(slip);
  // Below the extremum, grip rises with the root of the slip: at a quarter of extremumSlip the
  // root is 0.5, and a hold of 0.5 lifts that to 0.75 of the peak. An extremumSlip of zero never
  // reaches the division, since slip is not negative here.
  const float value =
      slip < curve.extremumSlip
          ? curve.extremumValue * Lerp(std::sqrt(slip / curve.extremumSlip), 1, hold)
          : Lerp(curve.extremumValue, curve.asymptoteValue,
                 SmoothStep(curve.extremumSlip, curve.asymptoteSlip, slip));
  return std::max(value * curve.stiffness, 0.0f);
}

double Limited(double value, double limit) { return std::clamp(value, -limit, limit); }

// Sliding at 0.3 m/s is a slip of 0.01 at 30 m/s, but of 0.1 at 1 m/s and at rest alike, because
// the divisor stops at 3. Without that floor it would grow without bound as the car halts.
double Slip(double sliding, double speed) {
  return sliding / std::max(std::abs(speed), kWalkingPace);
}

}  // namespace

// A solid disc turns like half its mass placed at the rim, so a 20 kg wheel has a rimMass_ of 10.
// The floor of 0.1 keeps the divisions by it finite.
Tyre::Tyre(Wheel& wheel, SimulatedBody* body, double seconds)
    : wheel_(wheel),
      state_(*wheel.state_),
      body_(body),
      seconds_(seconds),
      rimMass_(std::max(wheel.mass / 2.0, 0.1)) {
  const double drive = wheel.motorTorque / wheel.radius * seconds / rimMass_;
  rimSpeed_ = drivenSpeed_ = Limited(state_.spin * wheel.radius + drive, kFastestRim);
  // Must be read before FindGround, which resets the hit.
  const float lastForwardSlip = state_.hit ? state_.hit->forwardSlip : 0;
  FindGround();
  if (!state_.hit || !body_) return;

  const WheelHit& hit = *state_.hit;
  if (hit.body) groundVelocity_ = ToBullet(hit.body->PointVelocity(hit.point));
  const btVector3 lever = ToBullet(hit.point) - body_->rigid.getCenterOfMassPosition();
  const btVector3 normal = ToBullet(hit.normal);
  // With the centre of mass 0.5 m above the contact, this lifts the point of attack by 0.35 m and
  // leaves an arm of 0.15 m. The support keeps the full lever.
  const btVector3 raised = lever - normal * (lever.dot(normal) * kGripHeight);
  support_ = Along(hit.normal, lever);
  forward_ = Along(hit.forward, raised);
  sideways_ = Along(hit.sideways, raised);
  const double speed = Speed(forward_);
  forwardGrip_ = Grip(wheel.forwardFriction, lastForwardSlip, 1);
  sidewaysGrip_ = Grip(wheel.sidewaysFriction, Slip(Speed(sideways_), speed),
                       1 - std::abs(speed) / kWalkingPace);
}

bool Tyre::IsUrgedOn(const Wheel& wheel) {
  return std::abs(wheel.motorTorque) > wheel.brakeTorque || wheel.brakeTorque < wheel.state_->brake;
}

// The ray starts one radius above the node, so ground that has pushed up past the wheel is still
// met. With a radius of 0.3 and a suspension of 0.2 it reaches 0.8 m, and ground at 0.7 gives a
// squeeze_ of 0.1.
void Tyre::FindGround() {
  Node& node = wheel_.node();
  const Ref<RigidBody> owner = node.GetInParents<RigidBody>();
  const Ref<Node> vehicle = owner ? owner->node() : node;
  const double reach = wheel_.suspensionDistance + 2 * wheel_.radius;
  const Segment ray{ToBullet(node.Position() + node.Up() * wheel_.radius), -ToBullet(node.Up()), 0,
                    reach};
  const ColliderIndex& index = ColliderIndex::Instance();
  const auto ground = CastRay(
      ray, kSolidGroups, index.CollidingLayers(node.Layer()), [&](const ColliderProxy& proxy) {
        return !proxy.isController && !proxy.collider->node().IsWithin(vehicle);
      });
  squeeze_ = ground ? reach - ground->distance : 0;
  state_.compression = std::min<float>(squeeze_, wheel_.suspensionDistance);
  state_.hit.reset();
  if (!ground) return;
  const Vec3 axle = node.Rotation() * AngleAxis(wheel_.steerAngle, kUp) * kRight;
  // Taken across the ground's normal, so that driving pushes along a slope and not into it.
  const Vec3 forward = Normalize(Cross(axle, ground->normal));
  state_.hit = WheelHit{*ground, 0, 0, 0, forward, Cross(ground->normal, forward)};
}

Tyre::Push Tyre::Along(Vec3 direction, const btVector3& lever) const {
  const btRigidBody& rigid = body_->rigid;
  return {ToBullet(direction), lever,
          rigid.computeImpulseDenominator(rigid.getCenterOfMassPosition() + lever,
                                          ToBullet(direction))};
}

double Tyre::Speed(const Push& push) const {
  return (body_->rigid.getVelocityInLocalPoint(push.lever) - groundVelocity_).dot(push.direction);
}

// Takes the step's total and applies only the difference, so a later pass can take back what an
// earlier one gave: going from 50 to 40 applies -10.
void Tyre::SetImpulse(Push& push, double impulse) {
  body_->rigid.applyImpulse(push.direction * (impulse - push.impulse), push.lever);
  push.impulse = impulse;
}

double Tyre::BrakeImpulse() const {
  return (std::abs(wheel_.brakeTorque) / wheel_.radius + kAxleDrag) * seconds_ +
         support_.impulse * kRollingResistance;
}

// The suspension comes first because its impulse limits both grips. Sideways, the tyre cancels all
// sliding if the load allows.
void Tyre::Solve() {
  if (!state_.hit || !body_) return;
  SolveSuspension();
  SolveRolling();
  SetImpulse(sideways_, Limited(-FreeSpeed(sideways_) / sideways_.inverseMass,
                                support_.impulse * sidewaysGrip_));
}

void Tyre::SolveSuspension() {
  // Spring and damper are taken at the step's end, which is stable for any stiffness.
  const double damping = (wheel_.damper + wheel_.spring * seconds_) * seconds_;
  const double speed = FreeSpeed(support_);
  const double sprung = (wheel_.spring * state_.compression * seconds_ - damping * speed) /
                        (1 + damping * support_.inverseMass);
  const double excess = squeeze_ - wheel_.suspensionDistance;
  // With travel left, the body may sink no faster than uses it up: 0.05 m in a step of 0.02 s
  // allows -2.5 m/s. At 0.05 m too deep it must rise at 0.5 m/s. The 0.0 below keeps the ground
  // from pulling.
  const double leastSpeed = excess * (excess > 0 ? kBumpStopFirmness : 1) / seconds_;
  SetImpulse(support_, std::max({sprung, (leastSpeed - speed) / support_.inverseMass, 0.0}));
}

void Tyre::SolveRolling() {
  const double grip = support_.impulse * forwardGrip_;
  const double speed = FreeSpeed(forward_);
  const double holding = Limited(-speed / forward_.inverseMass, grip);
  // The brake impulse that would leave the rim at rest while the ground gives it `holding`. If the
  // brake can supply it, the wheel locks.
  const double brakeToLock = holding - drivenSpeed_ * rimMass_;
  if (std::abs(brakeToLock) <= BrakeImpulse()) {
    rimSpeed_ = 0;
    return SetImpulse(forward_, holding);
  }
  const double braked = drivenSpeed_ + Limited(brakeToLock, BrakeImpulse()) / rimMass_;
  // The impulse at which rim and ground speed meet. For a rim at 12 and a body at 10 m/s, with
  // inverse masses of 0.1 and 0.0025, it is about 19.5, and both end near 10.05. Where grip cuts
  // it short, the rim keeps slipping.
  SetImpulse(forward_, Limited((braked - speed) / (forward_.inverseMass + 1 / rimMass_), grip));
  rimSpeed_ = braked - forward_.impulse / rimMass_;
}

void Tyre::Finish() {
  const Vec3 position = wheel_.node().Position();
  const Vec3 moved = position - state_.lastPosition.value_or(position);
  state_.lastPosition = position;
  if (!state_.hit) {
    // In the air the brake slows the rim to rest at most, never into reverse.
    rimSpeed_ -= Limited(rimSpeed_, BrakeImpulse() / rimMass_);
  } else if (!body_) {
    // Without a simulated body, the wheel rolls by the distance its node has moved; the first step
    // has no earlier position and counts as standing still.
    rimSpeed_ = Limited(Dot(moved, state_.hit->forward) / seconds_, kFastestRim);
  } else {
    const double speed = Speed(forward_);
    state_.hit->force = support_.impulse / seconds_;
    state_.hit->forwardSlip = Slip(rimSpeed_ - speed, speed);
    state_.hit->sidewaysSlip = Slip(Speed(sideways_), speed);
  }
  state_.brake = wheel_.brakeTorque;
  state_.spin = rimSpeed_ / wheel_.radius;
  state_.roll = Repeat(state_.roll + Degrees(state_.spin * seconds_), 360);
}

}  // namespace engine
