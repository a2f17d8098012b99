#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/collider_index.h"

namespace engine {

/// One move of a character's capsule among the obstacles near it. It changes no node.
class CapsuleWalk {
 public:
  struct Hit {
    const ColliderProxy* proxy;
    Gap gap;
    btVector3 direction;
  };

  /// How far the capsule has come, and what it met.
  struct Progress {
    btVector3 offset = Splat(0);
    unsigned contacts = CharacterController::kNone;
    btVector3 groundNormal = Splat(0);  ///< Zero in the air.
    double footing = 0;                 ///< The support's height above the capsule's lowest point.
    std::vector<Hit> hits;
  };

  /// `motion` bounds all that the walk will be asked to do.
  CapsuleWalk(const CharacterController& controller, const PlacedShape& capsule,
              const btVector3& motion);

  /// Leaves whatever the capsule starts inside.
  void PushOut();
  void Rise(double height);
  /// Slides along walls, and climbs slopes and ledges up to `stepHeight` above its lowest point.
  void Stride(const btVector3& motion, double stepHeight);
  /// Stops on ground that can be stood on, and slides down any other.
  void Fall(double depth);
  /// Drops onto ground that can be stood on, if there is some within `depth`.
  bool Settle(double depth);

  const Progress& Result() const { return progress_; }

 private:
  struct Obstacle {
    const ColliderProxy* proxy;
    Piece piece;
    Aabb bounds;
  };

  /// Moves until the first obstacle, and leaves in `motion` what is left of it.
  std::optional<Hit> Advance(btVector3& motion);
  void Slide(btVector3 motion);
  /// Takes the hit as its ground, if it is fit for that.
  bool StandOn(const Hit& hit);
  bool IsWalkable(const btVector3& normal) const { return normal.y() >= leastGroundNormalY_; }
  double Bottom() const { return bounds_.min.y() + progress_.offset.y(); }

  Convex capsule_;
  Aabb bounds_;
  double radius_;
  double skin_;
  double stepOffset_;
  double leastGroundNormalY_;
  std::vector<Obstacle> obstacles_;
  Progress progress_;
};

}  // namespace engine
