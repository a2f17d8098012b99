#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/message.h"

namespace engine {

class Component;

/// The hooks that the engine calls only on classes that override them.
enum class Hook {
  kPhysicsStep,
  kFrame,
  kLateFrame,
  kGui,
  kStart,
  kMoved,
  kCollisionEnter,
  kCollisionStay,
  kCollisionExit,
  kTriggerEnter,
  kTriggerStay,
  kTriggerExit,
  kControllerHit,
};

/// The hooks up to this one are called by the frame loop, each from a list of its own.
inline constexpr int kLoopHookCount = static_cast<int>(Hook::kGui) + 1;

using HookSet = std::uint32_t;
constexpr HookSet HookBit(Hook hook) { return HookSet{1} << static_cast<int>(hook); }

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

/// The question "is this component a T?".
struct ComponentQuery {
  explicit ComponentQuery(bool (*matches)(const Component*));

  std::size_t index;
  bool (*matches)(const Component*);
};

template <class T>
const ComponentQuery& QueryFor() {
  static const ComponentQuery query(
      [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; });
  return query;
}

/// What the engine knows of one concrete component class.
class ComponentType {
 public:
  using Copier = std::unique_ptr<Component> (*)(const Component&);

  static ComponentType& Register(const std::type_info& type, HookSet hooks, Copier copier);
  static const std::vector<std::unique_ptr<ComponentType>>& All();

  std::string name;
  HookSet hooks = 0;
  Copier copier = nullptr;                        ///< Null for a class that cannot be copied.
  std::map<std::uint64_t, Component*> instances;  ///< By id.
  std::optional<MessageTable> messages;           ///< Filled by the first message.

  /// `instance` is any component of this class. The answer is remembered.
  bool Answers(const ComponentQuery& query, const Component& instance);

 private:
  std::vector<std::optional<bool>> answers_;  ///< By query.
};

}  // namespace engine
