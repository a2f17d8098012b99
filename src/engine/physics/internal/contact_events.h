#pragma once

#include "engine/physics/internal/collider_index.h"

namespace engine {

/// Two colliders, for as long as neither is switched off.
class ColliderPair {
 public:
  /// The same in either order, and sorts by age.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  static Key KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
    return std::minmax(a.id, b.id);
  }

  ColliderPair(ColliderProxy& a, ColliderProxy& b)
      : a(a.shared_from_this()), b(b.shared_from_this()), switchOffs_(SwitchOffs()) {}

  bool IsIntact() const { return a->IsFiled() && b->IsFiled() && SwitchOffs() == switchOffs_; }
  /// Whether a component on either collider's node, or on its body's, overrides the hook.
  bool IsHeard(Hook hook) const;

  ProxyPtr a;
  ProxyPtr b;

 private:
  int SwitchOffs() const { return a->switchOffs + b->switchOffs; }

  int switchOffs_;
};

/// One collision or trigger hook that a step owes to both sides of a pair.
struct ContactEvent {
  ColliderPair pair;
  Hook hook;
  double when = 0;  ///< The share of the step that had passed.
  btVector3 point = Splat(0);
  btVector3 normal = Splat(0);            ///< Out of `b`.
  btVector3 relativeVelocity = Splat(0);  ///< Of `b` against `a`.
};

/// Earliest first. An event is dropped when an earlier one's hook has switched off a collider.
void DeliverContacts(std::vector<ContactEvent> events);

}  // namespace engine
