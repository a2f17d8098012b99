/*
 * Finds a class's handler by its exact name, and reports an argument of the wrong type as a fault
 * that names both types.
 */
#include "engine/scene/message.h"

#include <fmt/core.h>

#include "engine/core/fault.h"
#include "engine/scene/component_type.h"

namespace engine {

void ThrowBadMessageArgument(const std::any& sent, const std::type_info& wanted) {
  throw Fault(fmt::format("sent a {} in place of a {}", ClassName(sent.type()), ClassName(wanted)));
}

const MessageTable::Handler* MessageTable::Find(std::string_view name) const {
  const auto entry = handlers_.find(name);
  return entry == handlers_.end() ? nullptr : &entry->second;
}

}  // namespace engine
