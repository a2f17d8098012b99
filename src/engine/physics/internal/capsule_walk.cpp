/*
 * Moves a capsule through obstacles that the constructor gathers once, keeping its state in
 * progress_ and leaving the scene alone. Advance sweeps to the first obstacle, and the methods for
 * rising, sliding and falling judge from the normal of the hit how the rest of the motion goes on.
 * Stride copies the progress so that it can try a second way over a step and go back if that is no
 * better. An obstacle beyond the motion given to the constructor is not gathered, so the walk must
 * stay within it.
 */
#include "engine/physics/internal/capsule_walk.h"

namespace engine {
namespace {

constexpr int kMostSlides = 5;
constexpr int kMostPushes = 6;
// Metres; a remainder shorter than this counts as spent.
constexpr double kNoMotion = 1e-5;
/// Metres that the skin may give, so that the seams of a floor or a wall are not in the way.
constexpr double kGraze = 0.003;
/// Metres beyond an edge at which the surface is felt.
constexpr double kEdgeProbe = 0.02;
/// A contact whose normal points up less than this is a wall, whatever lies on top of it.
constexpr double kLeastLedgeNormalY = 0.02;

btVector3 Vertical(double height) { return {0, height, 0}; }
btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }
btVector3 AlongPlane(const btVector3& v, const btVector3& normal) {
  return v - normal * v.dot(normal);
}

}  // namespace

// The skin is at least twice the graze, so the sweep, which runs at skin less graze, keeps a
// positive margin. A limit of 50 degrees gives a least normal y of about 0.643, less a hair so
// that a slope of just that angle passes. The cap at 89 keeps an upright wall from being walkable.
CapsuleWalk::CapsuleWalk(const CharacterController& controller, const PlacedShape& capsule,
                         const btVector3& motion)
    : capsule_(capsule.AsConvex()),
      bounds_(capsule.WorldBounds()),
      radius_(capsule.InnerRadius()),
      skin_(std::max<double>(controller.skinWidth, 2 * kGraze)),
      stepOffset_(controller.stepOffset),
      leastGroundNormalY_(std::cos(Radians(std::min(controller.slopeLimit, 89.0f))) - 1e-4) {
  ColliderIndex& index = ColliderIndex::Instance();
  // Brings in moves and changes made since the last query or step.
  index.Refresh();
  Node& node = controller.node();
  const Aabb reach =
      bounds_.Grown(motion.length() + radius_ + skin_).Grown(Vertical(controller.stepOffset));
  for (const ColliderProxy* proxy : index.Find(reach, kSolidGroups)) {
    // Colliders within the controller's own node are left out, or the character would be stopped
    // by itself.
    if (proxy->isLingering || !index.LayersCollide(node.Layer(), proxy->layer) ||
        !HasLayer(controller.solidLayers, proxy->layer) || proxy->collider->node().IsWithin(node) ||
        controller.Ignores(*proxy->collider)) {
      continue;
    }
    proxy->shape.ForEachPiece(reach, [&](const Piece& piece) {
      // A mesh gives many triangles, so each gets its own box; any other piece uses the box of its
      // shape.
      const Aabb bounds =
          piece.IsTriangle() ? Aabb::Of(piece.triangle) : proxy->shape.WorldBounds();
      obstacles_.push_back({proxy, piece, bounds.Grown(skin_)});
    });
  }
}

void CapsuleWalk::PushOut() {
  for (int push = 0; push < kMostPushes; ++push) {
    // Only gaps under half the skin are corrected, so a capsule at rest is left alone: with a skin
    // of 0.03, a gap of 0.02 stays and one of 0.01 is opened to 0.03.
    Gap deepest{skin_ / 2, Splat(0), Splat(0)};
    const Aabb bounds = bounds_.Shifted(progress_.offset);
    for (const Obstacle& obstacle : obstacles_) {
      // A simulated body is the one to give way.
      if (obstacle.proxy->isSimulated || !bounds.Intersects(obstacle.bounds)) continue;
      const Gap gap = MeasureGap(capsule_.Shifted(progress_.offset), obstacle.piece);
      if (gap.distance < deepest.distance) deepest = gap;
    }
    // The seed has no normal, so nothing was closer than it.
    if (deepest.normal.isZero()) return;
    const double depth = skin_ - deepest.distance;
    // On walkable ground it goes straight up, so that it does not creep downhill: a depth of 0.02
    // on a normal with y 0.8 takes 0.025.
    progress_.offset +=
        IsWalkable(deepest.normal) ? Vertical(depth / deepest.normal.y()) : deepest.normal * depth;
  }
}

std::optional<CapsuleWalk::Hit> CapsuleWalk::Advance(btVector3& motion) {
  const Convex capsule = capsule_.Shifted(progress_.offset);
  const Aabb path = bounds_.Shifted(progress_.offset).Swept(motion);
  std::optional<Hit> first;
  double fraction = 1;
  for (const Obstacle& obstacle : obstacles_) {
    if (!path.Intersects(obstacle.bounds)) continue;
    const auto impact = Sweep(capsule, motion, obstacle.piece, skin_ - kGraze);
    // On a tie the earlier obstacle stays, and those are in order of collider id.
    if (!impact || impact->fraction >= fraction) continue;
    fraction = impact->fraction;
    first = Hit{obstacle.proxy, impact->gap, motion.normalized()};
  }
  // The dot product is negative when the motion meets the surface, so this backs off until the gap
  // is the full skin again. Head-on, a motion of 1 m gives back 0.003; a shallow angle gives back
  // more, but no more than was travelled.
  if (first) fraction = std::max(fraction + kGraze / motion.dot(first->gap.normal), 0.0);
  progress_.offset += motion * fraction;
  motion *= 1 - fraction;
  return first;
}

void CapsuleWalk::Rise(double height) {
  btVector3 motion = Vertical(height);
  for (int slide = 0; slide < kMostSlides && motion.y() > kNoMotion; ++slide) {
    const auto hit = Advance(motion);
    if (!hit) return;
    progress_.hits.push_back(*hit);
    // A ceiling is judged as a floor turned over: a flat one ends the rise, a steep one is slid
    // along.
    if (IsWalkable(-hit->gap.normal)) {
      progress_.contacts |= CharacterController::kAbove;
      return;
    }
    progress_.contacts |= CharacterController::kSides;
    motion = AlongPlane(motion, hit->gap.normal);
  }
}

void CapsuleWalk::Slide(btVector3 motion) {
  const btVector3 wish = motion;
  btVector3 lastWall = Splat(0);
  for (int slide = 0; slide < kMostSlides && motion.length() > kNoMotion; ++slide) {
    const auto hit = Advance(motion);
    if (!hit) return;
    progress_.hits.push_back(*hit);
    const btVector3& normal = hit->gap.normal;
    motion = Level(motion);
    if (IsWalkable(normal)) {
      // The climb that keeps the motion in the plane of the slope: 0.4 along x against the normal
      // (-0.6, 0.8, 0) rises 0.3. It does not go below zero, so Slide itself does not lead
      // downhill.
      motion.setY(std::max(-motion.dot(normal) / normal.y(), 0.0));
      continue;
    }
    progress_.contacts |= CharacterController::kSides;
    // A slope too steep to walk on is treated as an upright wall, so that sliding does not climb
    // it.
    const btVector3 wall = Level(normal).safeNormalize();
    motion = AlongPlane(motion, wall);
    // The new wall would send it back into the last one, and the two are not nearly the same wall;
    // going on would only bounce between them.
    const bool isCornered = motion.dot(lastWall) < -kNoMotion && wall.dot(lastWall) < 0.99;
    if (isCornered || motion.dot(wish) <= 0) return;
    lastWall = wall;
  }
}

void CapsuleWalk::Stride(const btVector3& motion, double stepHeight) {
  if (motion.length() <= kNoMotion) return;
  const Progress start = progress_;
  const double highestLedge = Bottom() + stepHeight;
  Slide(motion);
  if (stepHeight <= 0 || !(progress_.contacts & CharacterController::kSides)) return;

  // Something is in the way: try again from higher up, and keep whichever gets farther.
  const Progress low = std::exchange(progress_, start);
  btVector3 lift = Vertical(stepHeight);
  // A low ceiling may shorten the lift, so the drop below is measured from the height really
  // gained.
  Advance(lift);
  Slide(motion);
  // The order matters: Settle lowers the capsule and sets the footing that the last test reads.
  // That test refuses a landing above the step height, which a slope climbed after the lift could
  // reach.
  const bool isBetter = (progress_.offset - low.offset).dot(motion) > kNoMotion * motion.length() &&
                        Settle(progress_.offset.y() - start.offset.y() + skin_) &&
                        Bottom() + progress_.footing <= highestLedge;
  if (!isBetter) progress_ = low;
}

bool CapsuleWalk::StandOn(const Hit& hit) {
  btVector3 normal = hit.gap.normal;
  const double footing = hit.gap.point.y() - Bottom();
  if (!IsWalkable(normal)) {
    // On the edge of a stair the contact is steep, while the tread behind it is not.
    if (normal.y() < kLeastLedgeNormalY || footing > stepOffset_) return false;
    // The normal leans out from the edge, so going against it leads over the tread. The ray then
    // runs from 6 cm above the contact to 6 cm below.
    const btVector3 behind = hit.gap.point - Level(normal).safeNormalize() * kEdgeProbe;
    const double drop = 3 * kEdgeProbe;
    const auto tread =
        hit.proxy->shape.Raycast({behind + Vertical(drop), Vertical(-1), 0, 2 * drop});
    // On a round shape the steep contact is the true slope, even if a point a little farther in is
    // flatter.
    if (!tread || !IsWalkable(tread->normal) || hit.proxy->shape.IsRound()) return false;
    normal = tread->normal;
  }
  progress_.contacts |= CharacterController::kBelow;
  progress_.groundNormal = normal;
  progress_.footing = footing;
  progress_.hits.push_back(hit);
  return true;
}

void CapsuleWalk::Fall(double depth) {
  btVector3 motion = Vertical(-depth);
  btVector3 lastSlope = Splat(0);
  for (int slide = 0; slide < kMostSlides; ++slide) {
    if (motion.y() > -kNoMotion) break;
    const auto hit = Advance(motion);
    // Either the whole depth was free, or ground was found.
    if (!hit || StandOn(*hit)) return;
    progress_.hits.push_back(*hit);
    progress_.contacts |= CharacterController::kSides;
    const btVector3& slope = hit->gap.normal;
    motion = AlongPlane(motion, slope);
    if (motion.dot(lastSlope) < -kNoMotion && Level(slope).dot(Level(lastSlope)) < 0) {
      // Wedged between two steep sides, it stands, so that it can jump out.
      progress_.contacts |= CharacterController::kBelow;
      progress_.groundNormal = Vertical(1);
      return;
    }
    lastSlope = slope;
  }
}

bool CapsuleWalk::Settle(double depth) {
  const btVector3 start = progress_.offset;
  btVector3 motion = Vertical(-depth);
  const auto hit = Advance(motion);
  if (hit && StandOn(*hit)) return true;
  // StandOn records nothing when it refuses, so the offset is all there is to undo.
  progress_.offset = start;
  return false;
}

}  // namespace engine
