/*
 * Carries an id from the poster of an unlock to its listeners in a one-entry parameter map; both
 * sides must use the same `idName`.
 */
#include "online/framework/core/lock_state.h"

#include <any>
#include <memory>

namespace online::lock_state {

void PostUnlock(const std::string& event, const std::string& idName, int id,
                engine::Ref<engine::Component> sender) {
  auto args = std::make_shared<NotifyEvent::Arguments>();
  (*args)[idName] = id;
  NotificationCenter::GetInstance().PostNotification(NotifyEvent(event, args, sender));
}

int UnlockedId(const NotifyEvent& event, const std::string& idName) {
  const auto found = event.Params().find(idName);
  if (found == event.Params().end()) return -1;
  // Given a pointer, the cast answers null instead of throwing when the value is no int.
  const int* id = std::any_cast<int>(&found->second);
  return id ? *id : -1;
}

}  // namespace online::lock_state
