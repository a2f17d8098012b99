#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {

struct Handle {
  std::uint32_t slot = 0;  ///< Slot 0 never holds an object.
  std::uint32_t generation = 0;
};

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
  Handle copy;  ///< Set only while the object is being instantiated.
};

extern Slot* slots;
extern bool instantiating;

inline Object* Resolve(Handle handle) {
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}
Handle FollowIntoCopy(Handle handle);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

}  // namespace detail

/// What a `Ref` can point at: a node or a component. The engine owns them all.
class Object {
 public:
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// Rises with every object made, so it gives the authored order and is never used twice.
  std::uint64_t Id() const { return id_; }

 protected:
  Object() = default;
  Object(const Object&) {}

 private:
  template <class T>
  friend class Ref;
  friend class ObjectStore;

  detail::Handle handle_;
  std::uint64_t id_ = 0;
};

/// A handle to a node or a component. It reads as none once its target is destroyed, and using it
/// then is a fault. Inside an instantiated copy it points at the copy's own nodes and components.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? HandleOf(*object) : detail::Handle{}) {}
  Ref(T& object) : handle_(HandleOf(object)) {}
  Ref(const Ref& other)
      : handle_(detail::instantiating ? detail::FollowIntoCopy(other.handle_) : other.handle_) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : handle_(detail::instantiating ? detail::FollowIntoCopy(other.handle_) : other.handle_) {}
  Ref& operator=(const Ref&) = default;

  /// Null when there is none. Do not keep the pointer past the frame.
  T* Get() const { return static_cast<T*>(detail::Resolve(handle_)); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) detail::ThrowDeadRef(typeid(T*));
    return *object;
  }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

  /// The same target as another class; none when it is not one.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return detail::Resolve(handle_) == detail::Resolve(other.handle_);
  }
  bool operator==(const Object* other) const { return detail::Resolve(handle_) == other; }
  bool operator==(const Object& other) const { return *this == &other; }

 private:
  template <class Other>
  friend class Ref;

  static detail::Handle HandleOf(const Object& object) { return object.handle_; }

  detail::Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;

namespace detail {

/// Both branches depend on the call's own arguments, so that no compiler checks the one not taken.
template <class T, class Method, class BoundValues, class... Args>
void InvokeBound(T* object, Method method, const BoundValues& bound, Args&&... args) {
  std::apply(
      [&](const auto&... fixed) {
        if constexpr (std::is_invocable_v<Method, T*, decltype(fixed)..., Args&&...>) {
          std::invoke(method, object, fixed..., args...);
        } else {
          std::invoke(method, object, fixed...);
        }
      },
      bound);
}

}  // namespace detail

/// A callback that calls `method` on `target` with the `bound` arguments, then with the callback's
/// own if the method takes them. It does nothing once the target is gone.
template <class T, class Method, class... Bound>
auto Bind(Ref<T> target, Method method, Bound... bound) {
  return [=, fixed = std::tuple<Bound...>(bound...)](auto&&... args) {
    if (T* object = target.Get()) detail::InvokeBound(object, method, fixed, std::forward<decltype(args)>(args)...);
  };
}

template <class T, class Method, class... Bound>
auto Bind(T* target, Method method, Bound... bound) {
  return Bind(Ref<T>(target), method, bound...);
}

}  // namespace engine
