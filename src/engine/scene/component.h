#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <string_view>

#include "engine/core/fault.h"
#include "engine/core/vocabulary.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;

/// A piece of behaviour or data on a node. The engine calls the hooks that a class overrides, and
/// a hook that it leaves alone costs nothing.
///
/// Instantiating copy-constructs components, private members included; wrap in `Transient` what a
/// copy must start without. A constructor has no node yet: set up in `OnCreate`.
class Component : public Object {
 public:
  using Method = void (Component::*)();

  Node& node() const { return *node_; }

  /// The component's own switch.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: created, enabled and on an active node.
  bool IsRunning() const { return running_; }
  /// Removes this component alone, by the rules of `Node::Destroy`.
  void Destroy(float delay = 0);

  /// Calls a method after scaled seconds, also on a disabled component or an inactive node.
  /// Calls stack: each request fires once.
  template <class T>
  void CallAfter(float delay, void (T::*method)()) {
    Schedule(static_cast<Method>(method), delay, 0);
  }
  /// The same for any callback. It may capture `this`, since it is dropped with the component.
  void CallAfter(float delay, std::function<void()> call);
  template <class T>
  void CallRepeating(float delay, float interval, void (T::*method)()) {
    Schedule(static_cast<Method>(method), delay, interval);
  }
  /// Cancels every pending call of that method.
  template <class T>
  void CancelCall(void (T::*method)()) {
    Unschedule(static_cast<Method>(method));
  }
  void CancelCalls() { Unschedule(nullptr); }
  template <class T>
  bool IsCallPending(void (T::*method)()) const {
    return IsScheduled(static_cast<Method>(method));
  }

  /// Runs a routine up to its first wait. It goes on while the component is disabled, and ends
  /// when that is destroyed or its node goes inactive. On an inactive node it does not start.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

  /// Once, when the node is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the first `OnEnable` and before the first step or frame.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After navigation and animation.
  virtual void OnLateFrame() {}
  /// Once a frame, for the immediate-mode GUI.
  virtual void OnGui() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  /// The application is closing; everything is destroyed next.
  virtual void OnQuit() {}

  /// Contacts reach the collider's node and its body's node, disabled components included.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Ref<Collider>) {}
  virtual void OnTriggerStay(Ref<Collider>) {}
  virtual void OnTriggerExit(Ref<Collider>) {}
  virtual void OnControllerHit(const ControllerHit&) {}

  /// For engine components: the node's world pose has changed since it was last read. It may only
  /// take note, and is not called again until somebody reads the pose.
  virtual void OnMoved() {}
  /// For engine components: the node's layer, its parent or an ancestor's parent has changed.
  virtual void OnHierarchyChanged() {}

  /// Names the messages and clip events that this class answers. It is asked once for each class:
  ///
  ///     void ListMessages(MessageTable& table) const override { table.Add("fire", &Gun::fire); }
  ///
  /// A class whose base answers messages too calls the base's first.
  virtual void ListMessages(MessageTable&) const {}
  /// Whether this class lists the message.
  bool Answers(std::string_view message) const;

  ComponentType& Type() const { return *type_; }
  bool Wants(Hook hook) const { return (type_->hooks & HookBit(hook)) != 0; }

  /// The callback boundary: runs `work`, and turns what it throws into a fault that names this
  /// class and its node. Returns whether it ran to its end.
  template <class Work>
  bool Guard(std::string_view during, Work&& work) const {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      ReportOwnFault(during, error.what());
      return false;
    }
  }

 protected:
  Component() = default;
  Component(const Component& source) : Object(source), enabled_(source.enabled_) {}

 private:
  friend class HookLists;
  friend class Node;
  friend class SceneGraph;

  enum class Life : std::uint8_t { kUncreated, kCreating, kCreated, kEnding, kEnded };

  void Create();
  void RefreshRunning();
  void BeginEnding();
  void End();
  void Receive(std::string_view message, const std::any& argument);
  void Schedule(Method method, float delay, float interval);
  void Unschedule(Method method);
  bool IsScheduled(Method method) const;
  void ReportOwnFault(std::string_view during, std::string_view what) const;

  Node* node_ = nullptr;
  ComponentType* type_ = nullptr;
  std::array<std::uint32_t, kLoopHookCount> hookListPlaces_{};
  Life life_ = Life::kUncreated;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  bool hasRunRoutines_ = false;
};

namespace detail {

/// Matches a pointer to a method that `Component` itself declares.
template <class... Args>
void InheritedFromComponent(void (Component::*)(Args...));

// A private override makes its test ill-formed, which rightly counts as overridden too.
// clang-format off
template <class T>
constexpr HookSet OverriddenHooks() {
  const bool inherited[] = {
      requires { InheritedFromComponent(&T::OnPhysicsStep); },
      requires { InheritedFromComponent(&T::OnFrame); },
      requires { InheritedFromComponent(&T::OnLateFrame); },
      requires { InheritedFromComponent(&T::OnGui); },
      requires { InheritedFromComponent(&T::OnStart); },
      requires { InheritedFromComponent(&T::OnMoved); },
      requires { InheritedFromComponent(&T::OnCollisionEnter); },
      requires { InheritedFromComponent(&T::OnCollisionStay); },
      requires { InheritedFromComponent(&T::OnCollisionExit); },
      requires { InheritedFromComponent(&T::OnTriggerEnter); },
      requires { InheritedFromComponent(&T::OnTriggerStay); },
      requires { InheritedFromComponent(&T::OnTriggerExit); },
      requires { InheritedFromComponent(&T::OnControllerHit); },
  };
  HookSet hooks = 0;
  for (std::size_t hook = 0; hook < std::size(inherited); ++hook) {
    if (!inherited[hook]) hooks |= HookBit(static_cast<Hook>(hook));
  }
  return hooks;
}
// clang-format on

template <class T>
constexpr ComponentType::Copier CopierOf() {
  if constexpr (std::is_copy_constructible_v<T>) {
    return [](const Component& source) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(source));
    };
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <class T>
ComponentType& TypeOf() {
  static ComponentType& type =
      ComponentType::Register(typeid(T), detail::OverriddenHooks<T>(), detail::CopierOf<T>());
  return type;
}

}  // namespace engine
