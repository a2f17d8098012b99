#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/contact_pairs.h"
#include "engine/physics/internal/joint_links.h"
#include "engine/physics/internal/trigger_pairs.h"
#include "engine/physics/wheel.h"

namespace engine {

/// The physics step. Its cost follows the bodies that are awake and the colliders that have moved.
class Simulation {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  /// Joins the frame on first use.
  static Simulation& Instance();
  Simulation();

  /// It stays for as long as it is live.
  void Add(const BodyPtr& body);
  void SetGravity(Vec3 gravity);
  Vec3 Gravity() const { return gravity_; }
  int StepsDone() const { return stepsDone_; }

  JointLinks joints;
  std::map<std::uint64_t, Ref<Wheel>> wheels;  ///< The running ones, by id.

 private:
  void Step();
  void ReadNodes();
  void WakeWhatIsApproached();
  void FindContacts();
  void DriveWheels(double seconds);
  void Solve(SolverInput& input, double seconds);
  void Advance(double seconds);
  /// The share of its travel that the body can make before it would pass into something.
  double FreeShare(SimulatedBody& body) const;
  void WriteNodes();
  void PutToSleep(const SolverInput& input);
  bool CanCollide(const ColliderProxy& a, const ColliderProxy& b) const;

  Vec3 gravity_ = kDefaultGravity;
  int stepsDone_ = 0;
  std::vector<BodyPtr> bodies_;
  std::vector<SimulatedBody*> awake_;  ///< In this step.
  ContactPairs contacts_;
  TriggerPairs triggers_;
  btSequentialImpulseConstraintSolver solver_;
};

}  // namespace engine
