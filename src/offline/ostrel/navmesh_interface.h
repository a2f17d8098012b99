#pragma once

#include "engine/navigation/nav_agent.h"

namespace ostrel {
using namespace engine::vocabulary;

/// The brain's thin wrapper round the engine's navigation agent on the soldier's node.
class NavmeshInterface : public engine::Component {
 public:
  virtual void Initialize(Ref<Node> object);
  /// Only while the agent is enabled; whether the engine accepted the point.
  virtual bool SetDestination(Vec3 point);
  virtual bool ReachedDestination() const;
  virtual bool PathPartial() const;
  /// Measured from the node's movement over the last frame.
  virtual Vec3 GetDesiredVelocity() const { return returnVel; }
  virtual bool PathPending() const;
  virtual bool HasPath() const;
  virtual const List<Vec3>& GetNavmeshVertices() const;
  virtual void SetSpeed(float speed);
  virtual float GetSpeed() const;
  virtual void SetAcceleration(float acceleration);
  virtual float GetAcceleration() const;
  virtual void SetStoppingDistance(float distance);
  virtual float GetStoppingDistance() const;
  /// 0 while the agent is off.
  virtual float GetRemainingDistance() const;
  virtual bool OnNavmeshLink() const;
  virtual void CompleteOffMeshLink();
  virtual void DisableAgent();
  virtual void EnableAgent();
  virtual bool HaveOffMeshLinkInPath() const;

  void OnFrame() override;

  Ref<engine::NavAgent> agent;
  Vec3 lastPos;
  Vec3 returnVel;
  Ref<Node> myTransform;

 private:
  bool IsOn() const { return agent && agent->IsEnabled(); }
};

}  // namespace ostrel
