/*
 * Hands each contact event to the components on both sides of its pair, in the order of their
 * times within the step. Each side gets the event from its own point of view, with the normal and
 * the relative velocity turned round for one of them, and hears it first on the collider's node
 * and then on the body's.
 */
#include "engine/physics/internal/contact_events.h"

namespace engine {
namespace {

// Asks the body's node as well as the collider's, because TellSide delivers to both; the two must
// go on covering the same nodes.
bool Hears(const ColliderProxy& proxy, Hook hook) {
  return proxy.collider->node().Wants(hook) || (proxy.body && proxy.body->node().Wants(hook));
}

void Call(Component& component, Hook hook, const Collision& contact) {
  switch (hook) {
    case Hook::kCollisionEnter:
      return component.OnCollisionEnter(contact);
    case Hook::kCollisionStay:
      return component.OnCollisionStay(contact);
    case Hook::kCollisionExit:
      return component.OnCollisionExit(contact);
    case Hook::kTriggerEnter:
      return component.OnTriggerEnter(contact.collider);
    case Hook::kTriggerStay:
      return component.OnTriggerStay(contact.collider);
    default:
      return component.OnTriggerExit(contact.collider);
  }
}

void Tell(Node& node, Hook hook, const Collision& contact) {
  if (!node.Wants(hook)) return;
  for (const Ref<Component>& component : node.GetAll<Component>()) {
    if (!component || !component->Wants(hook)) continue;
    component->Guard("a contact", [&] { Call(*component, hook, contact); });
  }
}

void TellSide(const Touched& own, const Touched& other, Hook hook, Vec3 relativeVelocity) {
  const Collision contact{other, own.collider, relativeVelocity};
  Tell(*own.colliderNode, hook, contact);
  // A body on the collider's own node has already been told, and a second call would run its hooks
  // twice.
  if (own.bodyNode != own.colliderNode) Tell(*own.bodyNode, hook, contact);
}

}  // namespace

bool ColliderPair::IsHeard(Hook hook) const { return Hears(*a, hook) || Hears(*b, hook); }

void DeliverContacts(std::vector<ContactEvent> events) {
  // Stable, so that events with equal times keep the order in which they were queued.
  std::ranges::stable_sort(events, {}, &ContactEvent::when);
  for (const ContactEvent& event : events) {
    if (!event.pair.IsIntact()) continue;
    const Touched a = event.pair.a->AsTouched(event.point, -event.normal);
    const Touched b = event.pair.b->AsTouched(event.point, event.normal);
    TellSide(a, b, event.hook, FromBullet(event.relativeVelocity));
    TellSide(b, a, event.hook, -FromBullet(event.relativeVelocity));
  }
}

}  // namespace engine
