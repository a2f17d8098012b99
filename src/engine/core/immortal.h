#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// The one `T` of the process. It is made on first use and never destroyed, so that it is safe to
/// use from any destructor at exit.
template <class T>
T& Immortal() {
  alignas(T) static std::byte storage[sizeof(T)];
  static T* const instance = ::new (storage) T();
  return *instance;
}

}  // namespace engine
