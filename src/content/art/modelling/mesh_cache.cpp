/*
 * Runs `build` only for a new name; later builds under that name are ignored.
 */
#include "content/art/modelling/mesh_cache.h"

namespace art {

engine::MeshPtr CachedMesh(std::string_view name, const std::function<Shape()>& build) {
  return Cached<engine::MeshPtr>(name, [&] { return build().Share(); });
}

}  // namespace art
