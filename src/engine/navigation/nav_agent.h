#pragma once

#include <memory>
#include <optional>

#include "engine/core/transient.h"
#include "engine/scene/component.h"

namespace engine {

class NavWalker;

/// A way between two points of the navigation mesh that is not a walk, such as a leap. Links are
/// baked with the mesh.
class NavLink : public Component {
 public:
  Ref<Node> start;
  Ref<Node> end;
  bool bothWays = true;
};

struct LinkCrossing {
  Ref<NavLink> link;
  Vec3 from;
  Vec3 to;
};

enum class PathStatus { kComplete, kPartial, kInvalid };

/// Stands in the agents' way without walking the mesh, as a player's body does: they steer round
/// it, and none comes within its radius, as none walks into a wall. It never gives way itself.
class NavObstacle : public Component {
 public:
  float radius = 0.4f;
  float height = 1.8f;  ///< Above its node.

  void OnEnable() override;
  void OnDisable() override;
};

/// Walks and turns its node over the scene's navigation mesh, around other agents. Moving the node
/// moves the agent. It can be disabled, which drops its path, then moved and enabled again.
class NavAgent : public Component {
 public:
  NavAgent();

  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 360;  ///< Degrees a second.
  float stoppingDistance = 0;
  float radius = 0.4f;
  float height = 1.8f;
  float baseOffset = 0;        ///< Of the node above the ground.
  int avoidancePriority = 50;  ///< 0..99: the higher number gives way.
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;         ///< Stands still and keeps its path.
  bool autoTraverseLinks = true;  ///< Otherwise it waits at a link for `CompleteLink`.

  /// A point off the mesh snaps to it. False when the agent is disabled or not on a mesh.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const;
  void ResetPath();
  bool HasPath() const { return state_->hasPath; }
  bool IsPathPending() const { return state_->isPending; }
  PathStatus Status() const { return state_->status; }
  /// Along the path; 0 without one.
  float RemainingDistance() const;
  Vec3 Velocity() const { return state_->velocity; }
  void SetVelocity(Vec3 velocity) { state_->velocity = Flat(velocity); }
  Vec3 DesiredVelocity() const { return state_->desiredVelocity; }

  /// Puts the agent on the mesh near a point.
  bool Warp(Vec3 point);
  /// Slides along the mesh.
  void Move(Vec3 offset);

  bool IsOnLink() const { return CurrentLink().has_value(); }
  std::optional<LinkCrossing> CurrentLink() const { return state_->link; }
  bool HasLinkAhead() const;
  /// Puts the agent at the link's far end, from where it walks on.
  void CompleteLink();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavAgentSystem;

  struct State {
    std::shared_ptr<NavWalker> walker;  ///< Null while the agent is not on a mesh.
    Vec3 nodePosition;                  ///< Where the agent last left its node.
    Vec3 goal;
    Vec3 plannedFrom;
    bool isPending = false;
    bool hasPath = false;
    PathStatus status = PathStatus::kComplete;
    Vec3 velocity;
    Vec3 desiredVelocity;
    std::optional<LinkCrossing> link;
    std::optional<Vec3> groundOf;  ///< The point of the mesh where `groundHeight` was last found.
    float groundHeight = 0;
  };

  NavWalker& Walker() const { return *state_->walker; }
  /// Takes over any move that others gave the node. Returns whether the agent is on a mesh.
  bool FollowNode();
  /// Its walker has taken the route searched for it. Unless the goal has changed since the search
  /// began, the agent waits for no other.
  void TakePath(PathStatus status, bool isStale);
  void Advance();
  void FollowPath();
  void Arrive();
  void AdvanceOverLink();
  void Accelerate(Vec3 wanted);
  Vec3 SteerRoundOthers(Vec3 wanted) const;
  Vec3 Separation() const;
  /// The point, or the nearest outside every obstacle that it lies in; the agent's velocity loses
  /// what it has towards each, as against a wall.
  Vec3 OutsideObstacles(Vec3 point);
  /// This agent's share, 0..1, in keeping the two apart.
  float YieldTo(const NavAgent& other) const;
  void PlaceNode();
  void Turn();

  Transient<State> state_;
};

}  // namespace engine
