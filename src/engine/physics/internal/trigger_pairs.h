#pragma once

#include <map>

#include "engine/physics/internal/contact_events.h"

namespace engine {

/// What is inside which trigger. Only colliders that have moved or changed are looked at again.
class TriggerPairs {
 public:
  /// After the bodies have moved and the index has caught up.
  void Update(std::vector<ContactEvent>& events);

 private:
  void ReviewInside(std::vector<ContactEvent>& events);
  void FindEntries(ColliderProxy& proxy, std::vector<ContactEvent>& events);

  std::map<ColliderPair::Key, ColliderPair> inside_;
  std::vector<ColliderPair::Key> justLeft_;  ///< In order.
};

}  // namespace engine
