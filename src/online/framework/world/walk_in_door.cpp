/*
 * Swings door leaves with a tween when a Player collider enters; canOpen is the latch, cleared
 * here on the first entry.
 */
#include "online/framework/world/walk_in_door.h"

#include "engine/animation/tween.h"

namespace online {

using namespace engine;

namespace {

bool IsPlayer(const Ref<Collider>& other) { return other && other->node().HasTag("Player"); }

void Swing(const Ref<Node>& leaf, float angle, float seconds) {
  if (leaf) TweenLocalAngles(leaf, Vec3(0, angle, 0), seconds);
}

}  // namespace

void SingleDoor::OnTriggerEnter(Ref<Collider> other) {
  if (!canOpen || !IsPlayer(other)) return;
  canOpen = false;
  Swing(door, targetAngle, duration);
}

void DoubleDoor::OnTriggerEnter(Ref<Collider> other) {
  if (!canOpen || !IsPlayer(other)) return;
  canOpen = false;
  // With the default angle of 90 the left leaf turns to -90 and the right one to 90.
  Swing(doorLeft, -targetAngle, duration);
  Swing(doorRight, targetAngle, duration);
}

}  // namespace online
