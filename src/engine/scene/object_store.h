#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Owns every node and component, and the table behind `Ref`. Internal to the scene library.
class ObjectStore {
 public:
  /// Public for `Immortal`; use `Instance`.
  ObjectStore();
  static ObjectStore& Instance();

  template <class T>
  T& Adopt(std::unique_ptr<T> object) {
    T& adopted = *object;
    Fill(Reserve(), std::move(object));
    return adopted;
  }

  /// Makes every `Ref` to `source` that is copied from now on point at its future copy.
  void PlanCopy(const Object& source);
  void AdoptCopy(const Object& source, std::unique_ptr<Object> copy);
  void EndCopying();

  /// Every `Ref` to the object reads as none from here on. Its memory lasts until `FreeReleased`,
  /// since one of its own methods may still be running.
  void Release(Object& object);
  void FreeReleased();

 private:
  detail::Handle Reserve();
  void Fill(detail::Handle handle, std::unique_ptr<Object> object);

  std::vector<detail::Slot> slots_;
  std::vector<std::unique_ptr<Object>> owners_;  ///< By slot.
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> slotsBeingCopied_;
  std::vector<std::unique_ptr<Object>> released_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
