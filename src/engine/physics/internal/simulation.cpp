#include "engine/physics/internal/simulation.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <set>

#include "engine/core/immortal.h"
#include "engine/physics/internal/tyre.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

constexpr int kSolverRounds = 10;
constexpr int kSolverRoundsWithJoints = 30;
constexpr int kTyreRounds = 8;
constexpr double kRestingDepth = 0.001;
constexpr double kSlowestBounce = 1;  ///< Metres a second.
constexpr double kJointFirmness = 0.4;
/// A collider that moves farther in a step, or by half its inner radius, is swept.
constexpr double kLongestBlindTravel = 0.08;
/// How far a sweep lets a collider sink, so that seams in a floor do not stop it.
constexpr double kSweepDepth = 0.01;

int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

/// None when the solver's contacts are enough to stop the shape.
std::optional<Impact> SweepPast(const PlacedShape& shape, const btVector3& motion,
                                const Piece& piece) {
  const Convex convex = shape.AsConvex();
  const Gap gap = MeasureGap(convex, piece);
  if (gap.distance >= kContactReach) {
    return Sweep(convex, motion, piece, -std::min(kSweepDepth, convex.shape->getMargin() / 2));
  }
  // Struck off its centre, a body spins about the contact while its centre flies on.
  const double closing = -motion.dot(gap.normal);
  const double allowed = std::max(gap.distance, 0.0) + shape.InnerRadius() / 2;
  if (closing <= allowed) return std::nullopt;
  return Impact{allowed / closing, gap};
}

}  // namespace

Simulation& Simulation::Instance() { return Immortal<Simulation>(); }

Simulation::Simulation() {
  FrameLoop::AddWork(Stage::kPhysics, [this] { Step(); });
  SceneUnloaded().Add([this] { gravity_ = kDefaultGravity; });
}

void Simulation::Add(const BodyPtr& body) { bodies_.push_back(body); }

void Simulation::SetGravity(Vec3 gravity) {
  if (std::exchange(gravity_, gravity) == gravity) return;
  for (const BodyPtr& body : bodies_) body->Wake();
}

void Simulation::Step() {
  ColliderIndex& index = ColliderIndex::Instance();
  const double seconds = Time::StepLength();
  std::vector<ContactEvent> events;
  SolverInput input;

  index.RemoveLingering();
  index.Refresh();
  ReadNodes();
  contacts_.BeginStep();
  WakeWhatIsApproached();
  FindContacts();
  for (SimulatedBody* body : awake_) body->Accelerate(ToBullet(gravity_), seconds);
  DriveWheels(seconds);
  contacts_.Submit(seconds, input, events);
  joints.Submit(seconds, input);
  Solve(input, seconds);
  contacts_.Report(events);
  Advance(seconds);
  WriteNodes();

  index.Refresh();
  triggers_.Update(events);
  PutToSleep(input);
  index.ForgetChanges();
  ++stepsDone_;
  DeliverContacts(std::move(events));
}

void Simulation::ReadNodes() {
  std::erase_if(bodies_, [](const BodyPtr& body) { return !body->isLive; });
  for (const BodyPtr& body : bodies_) body->ReadNode();
  joints.Refresh(bodies_);
}

void Simulation::WakeWhatIsApproached() {
  if (std::ranges::all_of(bodies_, &SimulatedBody::isAwake)) return;
  const ColliderIndex& index = ColliderIndex::Instance();
  for (const ProxyPtr& mover : index.Changed()) {
    if (!mover->IsSolid() || mover->isSimulated || !mover->HasChanged()) continue;
    for (const ColliderProxy* near : index.Find(mover->shape.WorldBounds(), kSimulatedGroup)) {
      const BodyPtr body = SimulatedBodyOf(*near);
      if (!body->isAwake && CanCollide(*near, *mover) &&
          mover->shape.IsWithin(0, near->shape.AsConvex())) {
        body->Wake();
      }
    }
  }
  for (const auto& [id, wheel] : wheels) {
    if (!Tyre::IsUrgedOn(*wheel)) continue;
    if (const auto body = wheel->node().GetInParents<RigidBody>()) body->WakeUp();
  }
}

void Simulation::FindContacts() {
  const ContactPairs::Filter canCollide = std::bind_front(&Simulation::CanCollide, this);
  awake_.clear();
  std::vector<bool> isDone(bodies_.size());
  // Contacts and joints wake further bodies, which then get their turn.
  const auto countAwake = [this] {
    return std::ranges::count_if(bodies_, &SimulatedBody::isAwake);
  };
  do {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      if (isDone[i] || !bodies_[i]->isAwake) continue;
      isDone[i] = true;
      awake_.push_back(bodies_[i].get());
      contacts_.Collide(*bodies_[i], canCollide);
    }
    joints.SpreadWaking();
  } while (countAwake() > std::ssize(awake_));
}

void Simulation::DriveWheels(double seconds) {
  std::vector<Tyre> tyres;
  for (const auto& [id, wheel] : wheels) {
    const Ref<RigidBody> owner = wheel->node().GetInParents<RigidBody>();
    SimulatedBody* body = owner ? owner->Simulated().get() : nullptr;
    if (wheel->radius > 0 && (!body || body->isAwake)) tyres.emplace_back(*wheel, body, seconds);
  }
  for (int round = 0; round < kTyreRounds; ++round) {
    for (Tyre& tyre : tyres) tyre.Solve();
  }
  for (Tyre& tyre : tyres) tyre.Finish();
}

void Simulation::Solve(SolverInput& input, double seconds) {
  if (input.manifolds.empty() && input.constraints.empty()) return;
  btContactSolverInfo settings;
  settings.m_timeStep = seconds;
  settings.m_numIterations = input.constraints.empty() ? kSolverRounds : kSolverRoundsWithJoints;
  settings.m_erp = kJointFirmness;
  settings.m_linearSlop = kRestingDepth;
  settings.m_restitutionVelocityThreshold = kSlowestBounce;
  settings.m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone without adding speed.
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;

  std::vector<btCollisionObject*> objects;
  for (SimulatedBody* body : awake_) objects.push_back(&body->rigid);
  objects.insert(objects.end(), input.immovables.begin(), input.immovables.end());
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->setWorldArrayIndex(i);
  solver_.solveGroup(objects.data(), std::ssize(objects), input.manifolds.data(),
                     std::ssize(input.manifolds), input.constraints.data(),
                     std::ssize(input.constraints), settings, nullptr, nullptr);
}

void Simulation::Advance(double seconds) {
  for (SimulatedBody* body : awake_) {
    body->LimitVelocity();
    body->travel = body->rigid.getLinearVelocity() * seconds;
  }
  // Joined bodies stop together, or the joints would tear.
  const auto groupOf = [](const SimulatedBody& body) {
    return body.assembly ? body.assembly : body.id;
  };
  std::map<std::uint64_t, double> shares;
  for (SimulatedBody* body : awake_) {
    double& share = shares.try_emplace(groupOf(*body), 1).first->second;
    share = std::min(share, FreeShare(*body));
  }
  for (SimulatedBody* body : awake_) {
    const double share = shares[groupOf(*body)];
    if (body->assembly) body->strike.reset();  // It may have been stopped short of its own.
    body->travel *= share;
    body->Advance(seconds * share);
  }
}

double Simulation::FreeShare(SimulatedBody& body) const {
  double share = 1;
  for (const ProxyPtr& own : body.solids) {
    const double blindTravel = std::min(kLongestBlindTravel, own->shape.InnerRadius() / 2);
    if (body.travel.length() <= blindTravel) continue;
    const Aabb& bounds = own->shape.WorldBounds();
    for (ColliderProxy* other :
         ColliderIndex::Instance().Find(bounds.Swept(body.travel), kSolidGroups)) {
      if (!CanCollide(*own, *other)) continue;
      const BodyPtr otherBody = SimulatedBodyOf(*other);
      if (otherBody && body.assembly && otherBody->assembly == body.assembly) continue;
      const btVector3 motion =
          otherBody && otherBody->isAwake ? body.travel - otherBody->travel : body.travel;
      if (motion.length() <= blindTravel) continue;
      other->shape.ForEachPiece(bounds.Swept(motion), [&](const Piece& piece) {
        const auto impact = SweepPast(own->shape, motion, piece);
        if (!impact || impact->fraction >= share) return;
        share = impact->fraction;
        body.strike = Strike{own, other->shared_from_this(), impact->gap};
      });
    }
  }
  return share;
}

void Simulation::WriteNodes() {
  if (awake_.empty()) return;
  // Parents first, since moving a node moves all below it.
  std::vector<std::pair<int, std::size_t>> order;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    order.emplace_back(Depth(bodies_[i]->owner->node()), i);
  }
  std::ranges::sort(order);
  for (const auto& [depth, i] : order) bodies_[i]->WriteNode();
}

void Simulation::PutToSleep(const SolverInput& input) {
  // Joined bodies rest as one: when one of them stirs, the time at rest starts over for all,
  // or the limbs of a ragdoll that settles slowly would take turns to keep it awake.
  std::set<std::uint64_t> stirred;
  for (SimulatedBody* body : awake_) {
    if (body->assembly && body->HasStirred()) stirred.insert(body->assembly);
  }
  for (SimulatedBody* body : awake_) {
    if (stirred.contains(body->assembly)) body->RestartRest();
  }
  for (SimulatedBody* body : awake_) body->isAwake = !body->IsReadyToSleep();
  for (bool isSpreading = true; std::exchange(isSpreading, false);) {
    for (const auto& [a, b] : input.neighbours) {
      if (a->isAwake != b->isAwake) a->isAwake = b->isAwake = isSpreading = true;
    }
  }
  for (SimulatedBody* body : awake_) {
    if (!body->isAwake) body->Sleep();
  }
}

bool Simulation::CanCollide(const ColliderProxy& a, const ColliderProxy& b) const {
  if (b.isLingering || !ColliderIndex::Instance().CanMeet(a, b)) return false;
  // A character's capsule encloses its own limbs.
  if (b.isController && a.collider->node().IsWithin(b.collider->node())) return false;
  // Nor does what rides within a body, and is no part of it, push that body from inside.
  if (a.body && !b.body && b.collider->node().IsWithin(a.body->node())) return false;
  if (b.body && !a.body && a.collider->node().IsWithin(b.body->node())) return false;
  // A character's capsule is what stands in a body's way. Its limbs, which have no weight and
  // reach past the capsule wherever its pose takes them, are there to be hit: pushed into a body
  // they would shove or lift it as nothing could hold them back.
  if ((a.isLimb && b.body) || (b.isLimb && a.body)) return false;
  return !joints.AreJoined(a, b);
}

}  // namespace engine
