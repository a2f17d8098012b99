#pragma once

#include <map>
#include <set>

#include "engine/physics/internal/simulated_body.h"
#include "engine/physics/joint.h"

namespace engine {

/// A joint that has a simulated body at one end at least.
class JointLink {
 public:
  JointLink(Joint& joint, RigidBody& own);
  ~JointLink();

  /// False for a joint whose connected body is gone or switched off.
  static bool HasFarEnd(const Joint& joint);

  /// Wakes one end when the other is awake or has been moved.
  void SpreadWaking();
  void Submit(double seconds, SolverInput& input);

  /// Either is null where the joint holds on to a kinematic body or the world.
  BodyPtr own;
  BodyPtr connected;

 private:
  btTransform FixedEndPose() const;
  void BuildConstraint();

  Ref<Joint> joint_;
  Immovable fixedEnd_;
  std::unique_ptr<btTypedConstraint> constraint_;
  int shapings_ = -1;  ///< Of both bodies, when the constraint was built.
};

/// All running joints. Those between kinematic bodies cost a step nothing.
class JointLinks {
 public:
  void Add(Joint& joint);
  void Remove(const Joint& joint);
  /// A body has become simulated, or has ceased to be.
  void NoteBodiesChanged() { isStale_ = true; }

  void Refresh(const std::vector<BodyPtr>& bodies);
  void SpreadWaking();
  void Submit(double seconds, SolverInput& input);
  bool AreJoined(const ColliderProxy& a, const ColliderProxy& b) const;

 private:
  void Relink(Joint& joint);
  void NumberAssemblies(const std::vector<BodyPtr>& bodies);

  std::map<std::uint64_t, Ref<Joint>> joints_;
  std::map<std::uint64_t, JointLink> links_;
  std::set<std::pair<std::uint64_t, std::uint64_t>> joinedBodies_;
  bool isStale_ = false;
};

}  // namespace engine
