/*
 * Keeps one lasting contact for each pair of colliders near each other, with its solver manifold
 * and its touching state, from step to step. A step runs BeginStep, then Collide for the bodies,
 * then Submit, then the solver, and last Report. The calls share the isFound mark: BeginStep
 * clears it, Examine sets it when it measures points, and Submit and Report go by it. Submit lends
 * the solver raw pointers into the map, so no contact may be erased between Submit and the end of
 * the solver's run.
 */
#include "engine/physics/internal/contact_pairs.h"

namespace engine {
namespace {

// Points exist from 0.02 apart, but a pair counts as touching only from this distance, or once the
// solver has pushed it.
constexpr double kTouchDistance = 0.002;
constexpr double kTangledDepth = 0.025;
/// A shape that is no deeper than this in a triangle's plane is sliding over it.
constexpr double kSlidingDepth = 0.04;
// About 18 degrees.
constexpr double kParallelCosine = 0.95;
/// Metres: the lever of the resistance to rolling of a limb, which is flesh and no ball, so that
/// a body lying on a slope of up to about 17 degrees does not roll down it on its round chest.
constexpr double kLimbRollingResistance = 0.05;

/// An edge between two triangles of one floor must push like the floor, not like a kerb.
void SmoothSeam(const Convex& convex, const Piece& piece, Gap& gap) {
  // The face is turned to the side that the measured normal points to, unless the piece is solid
  // behind, where only its own outward side will do.
  btVector3 face = FaceDirection(piece.triangle).normalized();
  if (face.dot(gap.normal) < 0 && !piece.isSolidBehind) face = -face;
  // The height of the shape's lowest point over the triangle's plane, negative when it has sunk
  // in. A box 0.01 deep gives -0.01 and takes the face's normal; at 0.05 deep it keeps the
  // measured one, unless the piece is solid behind.
  const double height = (convex.FarthestPoint(-face) - piece.triangle[0]).dot(face);
  if (height > -kSlidingDepth || piece.isSolidBehind) gap.normal = face;
}

/// One measurement gives one point. Rocking the shape each way finds the rim of what it lies on.
void AddRimPoints(const PlacedShape& shape, const Piece& piece, const btVector3& normal,
                  double lift, std::vector<Gap>& points) {
  const Convex convex = shape.AsConvex();
  // Small enough that the farthest corner moves by about kContactReach: a half diagonal of 0.87
  // gives 0.023 radians. For one of 0.1 the quotient would be 0.2, so the cap of 0.1 applies.
  const double angle = std::min(kContactReach / shape.LocalBounds().HalfSize().length(), 0.1);
  const btVector3 pivot = convex.pose * shape.LocalBounds().Centre();
  btVector3 axis, unused;
  btPlaneSpace1(normal, axis, unused);
  constexpr double kAskew = 0.6;  // Radians; off the axes, so that a box rocks onto its corners.
  axis = axis.rotate(normal, kAskew);
  // The cross product turns the axis a quarter round the normal each time, so four turns rock the
  // shape to every side.
  for (int side = 0; side < 4; ++side, axis = normal.cross(axis)) {
    const btMatrix3x3 turn(btQuaternion(axis, angle));
    // Turns about the centre of the bounds, then lifts. The caller's lift brings the gap to
    // kContactReach whatever it was: 0.005 apart is lifted by 0.015, and 0.01 deep by 0.03.
    const btTransform rock(turn, pivot - turn * pivot + normal * lift);
    const Gap gap = MeasureGap({convex.shape, rock * convex.pose}, piece);
    // The rocked shape has met an edge or another side, which says nothing about the rim of this
    // contact.
    if (gap.normal.dot(normal) < kParallelCosine) continue;
    // The point is found on the rocked shape and taken back to where it lies on the shape at rest;
    // its distance is then measured anew along the original normal.
    const btVector3 onShape = rock.invXform(gap.point + gap.normal * gap.distance);
    const double distance = (onShape - gap.point).dot(normal);
    if (distance < kContactReach) points.push_back({distance, onShape - normal * distance, normal});
  }
}

std::vector<Gap> ContactPoints(const PlacedShape& own, const PlacedShape& other) {
  std::vector<Gap> points;
  const Convex convex = own.AsConvex();
  const bool meetAtOnePoint = own.GetKind() == PlacedShape::Kind::kSphere ||
                              other.GetKind() == PlacedShape::Kind::kSphere ||
                              (own.IsRound() && other.IsRound());
  // The smoothed normal must be in place before the rim is sought, since the rim points inherit
  // it.
  other.ForEachPiece(own.WorldBounds().Grown(kContactReach), [&](const Piece& piece) {
    Gap gap = MeasureGap(convex, piece);
    if (gap.distance >= kContactReach) return;
    if (piece.IsTriangle()) SmoothSeam(convex, piece, gap);
    points.push_back(gap);
    if (!meetAtOnePoint) AddRimPoints(own, piece, gap.normal, kContactReach - gap.distance, points);
  });
  return points;
}

}  // namespace

// The manifold's initialiser calls RigidB, so bodyB and immovable have to be declared before it.
// The first collider must have a simulated body, as bodyA is used unchecked.
ContactPairs::Contact::Contact(ColliderProxy& a, ColliderProxy& b)
    : event{ColliderPair(a, b), Hook::kCollisionEnter},
      bodyA(SimulatedBodyOf(a)),
      bodyB(SimulatedBodyOf(b)),
      immovable(bodyB ? nullptr : std::make_unique<Immovable>()),
      manifold(&bodyA->rigid, &RigidB(), 0, kContactReach, BT_LARGE_FLOAT) {}

void ContactPairs::Contact::TakePoints(const std::vector<Gap>& points) {
  const Collider& a = *event.pair.a->collider;
  const Collider& b = *event.pair.b->collider;
  const btTransform& poseA = bodyA->rigid.getWorldTransform();
  const btTransform& poseB = bodyB ? bodyB->rigid.getWorldTransform() : event.pair.b->shape.Pose();
  const bool isLimb = bodyA->assembly || (bodyB && bodyB->assembly);
  // The last step's points only lend their impulses, which the solver starts from.
  const btPersistentManifold old = manifold;
  manifold.clearManifold();
  std::array<bool, MANIFOLD_CACHE_SIZE> isLent{};
  for (const Gap& gap : points) {
    const btVector3 onA = gap.point + gap.normal * gap.distance;
    btManifoldPoint point(poseA.invXform(onA), poseB.invXform(gap.point), gap.normal, gap.distance);
    // Bullet's constructor fills in only the local positions, and DescribeDeepestPoint reads the
    // world ones.
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = gap.point;
    point.m_combinedFriction = (a.Friction() + b.Friction()) / 2;
    point.m_combinedRestitution = std::max(a.Bounciness(), b.Bounciness());
    if (isLimb) point.m_combinedRollingFriction = kLimbRollingResistance;
    // Bullet matches points by their place on A, within the manifold's threshold of kContactReach.
    // Of two such twins the deeper one stays.
    const int twin = manifold.getCacheEntry(point);
    if (twin < 0) {
      manifold.addManifoldPoint(point);
    } else if (gap.distance < manifold.getContactPoint(twin).getDistance()) {
      manifold.replaceContactPoint(point, twin);
    }
  }
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const int earlier = old.getCacheEntry(manifold.getContactPoint(i));
    // Each old impulse is lent once; two new points near the same old one would otherwise start
    // with double the push.
    if (earlier < 0 || std::exchange(isLent[earlier], true)) continue;
    manifold.getContactPoint(i).m_appliedImpulse = old.getContactPoint(earlier).m_appliedImpulse;
  }
}

// Needs at least one point, which Examine ensures. It runs before the solver, so the velocity is
// the one from before the solver's push, and a later exit event repeats the last description.
void ContactPairs::Contact::DescribeDeepestPoint() {
  const btManifoldPoint* deepest = &manifold.getContactPoint(0);
  for (int i = 1; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() < deepest->getDistance()) deepest = &point;
  }
  event.point = deepest->m_positionWorldOnB;
  event.normal = deepest->m_normalWorldOnB;
  event.relativeVelocity = RigidB().getLinearVelocity() - bodyA->rigid.getLinearVelocity();
}

void ContactPairs::BeginStep() {
  std::erase_if(contacts_, [](const auto& entry) {
    const Contact& contact = entry.second;
    const ColliderPair& pair = contact.event.pair;
    // The manifold refers to the rigid bodies it was made with, so a collider that has changed
    // bodies needs a new contact.
    const bool isLost = !pair.IsIntact() || SimulatedBodyOf(*pair.a) != contact.bodyA ||
                        SimulatedBodyOf(*pair.b) != contact.bodyB;
    if (isLost || pair.a->HasChanged() || pair.b->HasChanged()) {
      contact.bodyA->Wake();
      if (contact.bodyB) contact.bodyB->Wake();
    }
    return isLost;
  });
  for (auto& [key, contact] : contacts_) contact.isFound = false;
}

void ContactPairs::Collide(SimulatedBody& body, const Filter& canCollide) {
  // Taken out of the body so that it counts once. It is examined before the search, because
  // Examine passes over a pair that has already been found.
  const std::optional<Strike> strike = std::exchange(body.strike, std::nullopt);
  if (strike && strike->own->IsSolid() && strike->other->IsSolid() && !strike->other->wasRebuilt &&
      canCollide(*strike->own, *strike->other)) {
    Examine(*strike->own, *strike->other, &strike->gap);
  }
  for (const ProxyPtr& own : body.solids) {
    const Aabb near = own->shape.WorldBounds().Grown(kContactReach);
    for (ColliderProxy* other : ColliderIndex::Instance().Find(near, kSolidGroups)) {
      if (canCollide(*own, *other)) Examine(*own, *other, nullptr);
    }
  }
}

void ContactPairs::Examine(ColliderProxy& own, ColliderProxy& other, const Gap* strike) {
  const ColliderPair::Key key = ColliderPair::KeyOf(own, other);
  const auto known = contacts_.find(key);
  if (known != contacts_.end() && known->second.isFound) return;
  // A known pair keeps its first order, whichever body finds it now. Points and strike normal must
  // follow that order, or they would push the wrong way.
  const bool isSwapped = known != contacts_.end() && known->second.event.pair.a.get() != &own;
  std::vector<Gap> points =
      isSwapped ? ContactPoints(other.shape, own.shape) : ContactPoints(own.shape, other.shape);
  if (points.empty() && strike) {
    // The shapes may no longer be within reach of each other. Distance 0 is under kTouchDistance,
    // so Report still counts the strike as a touch.
    points.push_back({0, strike->point, isSwapped ? -strike->normal : strike->normal});
  }
  if (points.empty()) return;

  const auto [place, isNew] = contacts_.try_emplace(key, own, other);
  Contact& contact = place->second;
  contact.isFound = true;
  contact.TakePoints(points);
  contact.bodyA->Wake();
  if (!contact.bodyB) return;
  contact.bodyB->Wake();
  // Decided only when the pair is new: limbs that start 0.03 deep pass through each other until
  // Submit erases the contact, while a pair that sinks that far later goes on pushing.
  if (isNew && contact.bodyA->assembly && contact.bodyA->assembly == contact.bodyB->assembly) {
    contact.isPassing = points.front().distance < -kTangledDepth;
  }
}

void ContactPairs::Submit(double seconds, SolverInput& input, std::vector<ContactEvent>& events) {
  for (auto place = contacts_.begin(); place != contacts_.end();) {
    Contact& contact = place->second;
    // Two sleeping bodies were not searched from, so a pair not found between them is kept as it
    // was.
    if (!contact.isFound && (contact.bodyA->isAwake || (contact.bodyB && contact.bodyB->isAwake))) {
      contact.event.hook = Hook::kCollisionExit;
      if (contact.isTouching) events.push_back(contact.event);
      place = contacts_.erase(place);
      continue;
    }
    ++place;
    if (!contact.isFound) continue;
    const ColliderProxy& b = *contact.event.pair.b;
    if (contact.bodyB) {
      input.neighbours.emplace_back(contact.bodyA.get(), contact.bodyB.get());
    } else {
      // Only a body that moved without being rebuilt passes its motion on; anything else is given
      // the same pose twice.
      const bool pushes = b.body && b.HasChanged() && !b.wasRebuilt;
      contact.immovable->MoveTo(b.shape.Pose(), pushes ? b.previousPose : b.shape.Pose(), seconds);
      input.immovables.push_back(contact.immovable.get());
    }
    contact.DescribeDeepestPoint();
    if (!contact.isPassing) input.manifolds.push_back(&contact.manifold);
  }
}

void ContactPairs::Report(std::vector<ContactEvent>& events) {
  for (auto& [key, contact] : contacts_) {
    if (!contact.isFound || contact.isPassing) continue;
    // Chosen before isTouching is brought up to date, so the first touch is an enter. The flag
    // then holds until the contact is erased: a shape that lifts from 0.001 to 0.01 gets a stay,
    // and no second enter when it settles.
    contact.event.hook = contact.isTouching ? Hook::kCollisionStay : Hook::kCollisionEnter;
    for (int i = 0; i < contact.manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = contact.manifold.getContactPoint(i);
      contact.isTouching |= point.getDistance() <= kTouchDistance || point.m_appliedImpulse > 0;
    }
    if (!contact.isTouching) continue;
    contact.bodyA->isRolling |= contact.event.pair.a->shape.IsRound();
    if (contact.event.pair.IsHeard(contact.event.hook)) events.push_back(contact.event);
  }
}

}  // namespace engine
