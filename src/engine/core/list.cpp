/*
 * Turns a bad list index into a `Fault` that names the index and size.
 */
#include "engine/core/list.h"

#include <fmt/core.h>

#include "engine/core/fault.h"

namespace engine {

void ThrowBadIndex(std::ptrdiff_t index, std::size_t size) {
  throw Fault(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace engine
