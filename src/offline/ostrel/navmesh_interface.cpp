/*
 * Passes the brain's movement requests to the navigation agent and measures the node's real
 * velocity each frame. `Initialize` has to come first, since it supplies the node and the agent.
 * Path queries and destinations need an enabled agent and otherwise return false or 0, while
 * speed, acceleration and stopping distance need only an agent.
 */
#include "offline/ostrel/navmesh_interface.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"

namespace ostrel {

void NavmeshInterface::Initialize(Ref<Node> object) {
  myTransform = object;
  agent = object->Get<engine::NavAgent>();
  if (!agent) engine::LogWarning("No Agent Found!");
  // Seeds the velocity measurement, so the first frame does not count a jump from a stale
  // position.
  lastPos = object->Position();
}

void NavmeshInterface::OnFrame() {
  // A paused game would divide by zero below; returning early also keeps the last velocity.
  if (!myTransform || engine::Time::Scale() <= 0 || engine::Time::Delta() <= 0) return;
  const Vec3 now = myTransform->Position();
  // Moving 0.1 metres in 0.02 seconds gives 5 metres a second.
  returnVel = (now - lastPos) / engine::Time::Delta();
  lastPos = now;
}

bool NavmeshInterface::SetDestination(Vec3 point) { return IsOn() && agent->SetDestination(point); }

bool NavmeshInterface::ReachedDestination() const {
  if (!IsOn()) return false;
  const float remaining = agent->RemainingDistance();
  // The distance can be infinite while the path's length is unknown, and stale while a path is
  // pending, so neither counts as arrival. The 0.01 absorbs rounding: a stopping distance of 2
  // accepts up to 2.01.
  return std::isfinite(remaining) && remaining <= agent->stoppingDistance + 0.01f &&
         !agent->IsPathPending();
}

bool NavmeshInterface::PathPartial() const {
  return IsOn() && agent->Status() == engine::PathStatus::kPartial;
}

bool NavmeshInterface::PathPending() const { return IsOn() && agent->IsPathPending(); }

bool NavmeshInterface::HasPath() const { return IsOn() && agent->HasPath(); }

const List<Vec3>& NavmeshInterface::GetNavmeshVertices() const { return engine::NavMeshVertices(); }

void NavmeshInterface::SetSpeed(float speed) {
  if (agent) agent->speed = speed;
}

float NavmeshInterface::GetSpeed() const { return agent ? agent->speed : 0; }

void NavmeshInterface::SetAcceleration(float acceleration) {
  if (agent) agent->acceleration = acceleration;
}

float NavmeshInterface::GetAcceleration() const { return agent ? agent->acceleration : 0; }

void NavmeshInterface::SetStoppingDistance(float distance) {
  if (agent) agent->stoppingDistance = distance;
}

float NavmeshInterface::GetStoppingDistance() const { return agent ? agent->stoppingDistance : 0; }

float NavmeshInterface::GetRemainingDistance() const {
  // The 0 also looks like arrival to callers that compare distances; `ReachedDestination` returns
  // false for a disabled agent instead.
  return IsOn() ? agent->RemainingDistance() : 0;
}

bool NavmeshInterface::OnNavmeshLink() const { return IsOn() && agent->IsOnLink(); }

void NavmeshInterface::CompleteOffMeshLink() {
  if (IsOn() && agent->IsOnLink()) agent->CompleteLink();
}

void NavmeshInterface::DisableAgent() {
  if (agent) agent->SetEnabled(false);
}

void NavmeshInterface::EnableAgent() {
  if (agent) agent->SetEnabled(true);
}

bool NavmeshInterface::HaveOffMeshLinkInPath() const { return IsOn() && agent->HasLinkAhead(); }

}  // namespace ostrel
