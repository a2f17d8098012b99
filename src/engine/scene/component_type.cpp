/*
 * Keeps one lasting entry for each registered component class and remembers how that class
 * answered each type query. Queries are numbered as they are constructed, and the number is the
 * query's place in every class's list of answers, so the cast runs once for a class and a query.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/immortal.h"

namespace engine {
namespace {
using TypeList = std::vector<std::unique_ptr<ComponentType>>;
std::size_t queryCount = 0;
}  // namespace

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching backwards from the first '<' leaves template arguments alone:
  // "engine::List<engine::Node>" becomes "List<engine::Node>".
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

ComponentQuery::ComponentQuery(bool (*matches)(const Component*))
    : index(queryCount++), matches(matches) {}

ComponentType& ComponentType::Register(const std::type_info& type, HookSet hooks, Copier copier) {
  ComponentType& entry = *Immortal<TypeList>().emplace_back(std::make_unique<ComponentType>());
  entry.name = ClassName(type);
  entry.hooks = hooks;
  entry.copier = copier;
  return entry;
}

const TypeList& ComponentType::All() { return Immortal<TypeList>(); }

bool ComponentType::Answers(const ComponentQuery& query, const Component& instance) {
  // Queries can be made after the class was last asked; the new places start empty, meaning not
  // asked yet.
  if (query.index >= answers_.size()) answers_.resize(query.index + 1);
  std::optional<bool>& answer = answers_[query.index];
  if (!answer) answer = query.matches(&instance);
  return *answer;
}

}  // namespace engine
