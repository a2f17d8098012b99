#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class NetBehaviour;

/// What ties a synchronised variable to its behaviour, once that is spawned on the server.
class SyncedBase {
 public:
  SyncedBase() = default;
  SyncedBase(const SyncedBase&) {}

 protected:
  /// Runs the change hook with the new value, unless the hook itself is the one assigning.
  void RunHook(const void* value);
  void MarkDirty();

 private:
  friend class NetBehaviour;

  NetBehaviour* owner_ = nullptr;
  std::size_t index_ = 0;
  bool isInHook_ = false;
};

/// A field that the server mirrors to the clients. List it in `NetBehaviour::Declare`. It reads as
/// its value; `*field` gives that where no conversion applies. A client's own writes stay local.
template <class T>
class Synced : public SyncedBase {
 public:
  Synced() = default;
  Synced(T value) : value_(std::move(value)) {}
  Synced(const Synced&) = default;

  Synced& operator=(T value) {
    RunHook(&value);
    if (!(value_ == value)) MarkDirty();
    value_ = std::move(value);
    return *this;
  }
  Synced& operator=(const Synced& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace engine
