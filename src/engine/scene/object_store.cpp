/*
 * Gives objects their slots and keeps the generations by which a `Ref` tells a live target from a
 * gone one. Copying runs as `PlanCopy` for the sources, `AdoptCopy` for the copies made, then
 * `EndCopying`; in between, copied refs are led to the planned slots.
 */
#include "engine/scene/object_store.h"

#include <fmt/core.h>

#include "engine/core/fault.h"
#include "engine/core/immortal.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace detail {

namespace {
constinit Slot noSlot;
}  // namespace

// Points at one empty slot until the first `Reserve`, so an unset `Ref` can be tested before the
// store exists.
constinit Slot* slots = &noSlot;
constinit bool instantiating = false;

Handle FollowIntoCopy(Handle handle) {
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation && slot.copy.slot != 0 ? slot.copy : handle;
}

void ThrowDeadRef(const std::type_info& pointerType) {
  throw Fault(fmt::format("used an unset or destroyed {}", ClassName(pointerType)));
}

}  // namespace detail

ObjectStore::ObjectStore() : slots_(1), owners_(1) {}

ObjectStore& ObjectStore::Instance() { return Immortal<ObjectStore>(); }

void ObjectStore::PlanCopy(const Object& source) {
  const detail::Handle copy = Reserve();
  slots_[source.handle_.slot].copy = copy;
  slotsBeingCopied_.push_back(source.handle_.slot);
  detail::instantiating = true;
}

void ObjectStore::AdoptCopy(const Object& source, std::unique_ptr<Object> copy) {
  Fill(slots_[source.handle_.slot].copy, std::move(copy));
}

void ObjectStore::EndCopying() {
  for (const std::uint32_t slot : slotsBeingCopied_) {
    const detail::Handle copy = std::exchange(slots_[slot].copy, {});
    // A copy that was never made gives its place back, and what pointed at it reads as none.
    if (copy.slot != 0 && !slots_[copy.slot].object) {
      // Refs already led to this slot hold the old generation and would otherwise match the slot's
      // next object.
      ++slots_[copy.slot].generation;
      freeSlots_.push_back(copy.slot);
    }
  }
  slotsBeingCopied_.clear();
  detail::instantiating = false;
}

void ObjectStore::Release(Object& object) {
  const std::uint32_t slot = object.handle_.slot;
  slots_[slot].object = nullptr;
  // A handle with slot 5 and generation 2 stops matching once the slot is at 3, the generation its
  // next object gets.
  ++slots_[slot].generation;
  released_.push_back(std::move(owners_[slot]));
  freeSlots_.push_back(slot);
}

// The member list is emptied before the destructors run, so an object that one of them releases
// lands in the fresh list.
void ObjectStore::FreeReleased() { std::exchange(released_, {}).clear(); }

detail::Handle ObjectStore::Reserve() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
    owners_.emplace_back();
    // Growth may move the table, so the pointer that refs resolve through is set anew.
    detail::slots = slots_.data();
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return {slot, slots_[slot].generation};
}

void ObjectStore::Fill(detail::Handle handle, std::unique_ptr<Object> object) {
  object->handle_ = handle;
  object->id_ = ++lastId_;
  slots_[handle.slot].object = object.get();
  owners_[handle.slot] = std::move(object);
}

}  // namespace engine
