#include "engine/physics/internal/trigger_pairs.h"

#include "engine/physics/internal/simulated_body.h"

namespace engine {
namespace {

bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
  return (a.isTrigger || b.isTrigger) && (a.IsActor() || b.IsActor()) &&
         (a.shape.IsConvex() || b.shape.IsConvex()) && ColliderIndex::Instance().CanMeet(a, b);
}

bool Overlap(const ColliderProxy& a, const ColliderProxy& b) {
  return a.shape.IsConvex() ? b.shape.IsWithin(0, a.shape.AsConvex()) : Overlap(b, a);
}

btVector3 TravelOf(const ColliderProxy& proxy) {
  const BodyPtr body = SimulatedBodyOf(proxy);
  return body && body->isAwake ? body->travel : Splat(0);
}

/// When in the step `mover` first met `other`, even if it has passed right through by now.
std::optional<double> EntryTime(const ColliderProxy& mover, const ColliderProxy& other) {
  const btVector3 motion = TravelOf(mover) - TravelOf(other);
  if (mover.shape.IsConvex() && motion.length() > mover.shape.InnerRadius()) {
    const Convex start = mover.shape.AsConvex().Shifted(-motion);
    if (other.shape.IsWithin(0, start)) return 0;
    if (const auto impact = other.shape.Cast(start, motion)) return impact->fraction;
  }
  return Overlap(mover, other) ? std::optional(1.0) : std::nullopt;
}

}  // namespace

void TriggerPairs::Update(std::vector<ContactEvent>& events) {
  ReviewInside(events);
  // Most of what moves can set off only the triggers that belong to a body or are a character's;
  // where there are none, it need not look.
  const bool canBeSetOffByAny = ColliderIndex::Instance().Holds(kActingTriggerGroup);
  for (const ProxyPtr& proxy : ColliderIndex::Instance().Changed()) {
    if (!canBeSetOffByAny && !proxy->isTrigger && !proxy->IsActor()) continue;
    if (proxy->IsFiled() && proxy->HasChanged()) FindEntries(*proxy, events);
  }
}

void TriggerPairs::ReviewInside(std::vector<ContactEvent>& events) {
  justLeft_.clear();
  std::erase_if(inside_, [&](const auto& entry) {
    const ColliderPair& pair = entry.second;
    if (!pair.IsIntact()) return true;
    const bool hasLeft = (pair.a->HasChanged() || pair.b->HasChanged()) &&
                         !(CanTrigger(*pair.a, *pair.b) && Overlap(*pair.a, *pair.b));
    const Hook hook = hasLeft ? Hook::kTriggerExit : Hook::kTriggerStay;
    if (pair.IsHeard(hook)) events.push_back({pair, hook});
    if (hasLeft) justLeft_.push_back(entry.first);
    return hasLeft;
  });
}

void TriggerPairs::FindEntries(ColliderProxy& proxy, std::vector<ContactEvent>& events) {
  const Aabb path = proxy.shape.WorldBounds().Swept(-TravelOf(proxy));
  // Most of what moves is neither a body's nor a character's, such as the hit boxes on a figure's
  // bones, and such a collider sets off only a trigger that is.
  const unsigned groups = proxy.isTrigger   ? kAllGroups
                          : proxy.IsActor() ? kTriggerGroup
                                            : kActingTriggerGroup;
  for (ColliderProxy* other : ColliderIndex::Instance().Find(path, groups)) {
    const ColliderPair::Key key = ColliderPair::KeyOf(proxy, *other);
    if (!CanTrigger(proxy, *other) || inside_.contains(key) ||
        std::ranges::binary_search(justLeft_, key)) {
      continue;
    }
    const ColliderPair pair(proxy, *other);
    if (!pair.IsHeard(Hook::kTriggerEnter) && !pair.IsHeard(Hook::kTriggerStay) &&
        !pair.IsHeard(Hook::kTriggerExit)) {
      continue;
    }
    if (const auto when = EntryTime(proxy, *other)) {
      inside_.emplace(key, pair);
      events.push_back({pair, Hook::kTriggerEnter, *when});
    }
  }
}

}  // namespace engine
