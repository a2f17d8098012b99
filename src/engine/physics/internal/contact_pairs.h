#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <map>

#include "engine/physics/internal/contact_events.h"
#include "engine/physics/internal/simulated_body.h"

namespace engine {

/// Metres within which two colliders get contact points.
inline constexpr double kContactReach = 0.02;

/// What the simulated bodies touch. Pairs are sought from the waking bodies outwards, so scenery
/// and kinematic bodies cost nothing until one comes near.
class ContactPairs {
 public:
  using Filter = std::function<bool(const ColliderProxy&, const ColliderProxy&)>;

  /// Forgets the pairs that have lost a collider, and wakes what rested on something that changed.
  void BeginStep();
  /// Finds the body's contacts, and wakes the bodies that it touches.
  void Collide(SimulatedBody& body, const Filter& canCollide);
  /// Ends the pairs that were not found again, and hands the rest to the solver.
  void Submit(double seconds, SolverInput& input, std::vector<ContactEvent>& events);
  /// After the solver has run.
  void Report(std::vector<ContactEvent>& events);

 private:
  /// `a` is always simulated.
  struct Contact {
    Contact(ColliderProxy& a, ColliderProxy& b);

    btRigidBody& RigidB() { return bodyB ? bodyB->rigid : *immovable; }
    void TakePoints(const std::vector<Gap>& points);
    void DescribeDeepestPoint();

    ContactEvent event;
    BodyPtr bodyA;
    BodyPtr bodyB;
    std::unique_ptr<Immovable> immovable;  ///< In place of `bodyB`.
    btPersistentManifold manifold;
    bool isFound = false;  ///< In this step.
    bool isTouching = false;
    bool isPassing = false;  ///< Limbs that start inside each other do not push until they part.
  };

  void Examine(ColliderProxy& own, ColliderProxy& other, const Gap* strike);

  std::map<ColliderPair::Key, Contact> contacts_;
};

}  // namespace engine
