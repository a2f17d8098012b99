#pragma once

#include <cstdint>

namespace engine {

/// Rises whenever a node gains or loses a tag, or a tagged one is switched on or off: while it
/// stands, a search by tag finds what it found before.
std::uint64_t TaggedNodesChanges();

}  // namespace engine
