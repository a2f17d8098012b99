#pragma once

#include <string>
#include <string_view>

#include "online/framework/events/notification_center.h"

/// What is still locked of the maps or the characters, as stored: one digit an entry, '1' open
/// and '0' locked; and the events that tell of an unlock.
namespace online::lock_state {

/// An entry that the text does not reach stays locked.
template <class Locks>
void Read(std::string_view text, Locks& locks) {
  for (std::size_t i = 0; i < locks.size(); ++i) locks[i] = i >= text.size() || text[i] == '0';
}

template <class Locks>
std::string Text(const Locks& locks) {
  std::string text;
  for (const bool locked : locks) text += locked ? '0' : '1';
  return text;
}

/// Posts `event` with the parameter `idName` = id.
void PostUnlock(const std::string& event, const std::string& idName, int id,
                engine::Ref<engine::Component> sender);
/// The id that an unlock event carries under `idName`, or -1.
int UnlockedId(const NotifyEvent& event, const std::string& idName);

}  // namespace online::lock_state
