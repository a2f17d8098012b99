#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "content/art/modelling/shape.h"
#include "engine/core/immortal.h"

namespace art {

/// The one `Value` of that name, which `make` provides when it is first asked for.
template <class Value, class Make>
const Value& Cached(std::string_view name, Make&& make) {
  struct Store : std::map<std::string, Value, std::less<>> {};
  Store& store = engine::Immortal<Store>();
  if (const auto found = store.find(name); found != store.end()) return found->second;
  return store.emplace(name, make()).first->second;
}

/// The one mesh of that name. Models that share a mesh are drawn in one call.
engine::MeshPtr CachedMesh(std::string_view name, const std::function<Shape()>& build);

}  // namespace art
