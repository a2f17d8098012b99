/*
 * Keeps a list of running components for each loop hook, and a queue of those that still need
 * `OnStart`. Components enter and leave while a list is being walked, so leaving only blanks a
 * place, and the gaps are closed before the next walk. Each component stores its place in every
 * list it is on, which lets it leave without a search.
 */
#include "engine/scene/hook_lists.h"

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct LoopHook {
  std::string_view name;
  Component::Method method;
};

// Indexed by `Hook`, so the order must match the first values of that enum.
constexpr LoopHook kLoopHooks[kLoopHookCount] = {
    {"OnPhysicsStep", &Component::OnPhysicsStep},
    {"OnFrame", &Component::OnFrame},
    {"OnLateFrame", &Component::OnLateFrame},
    {"OnGui", &Component::OnGui},
};

}  // namespace

HookLists& HookLists::Instance() { return Immortal<HookLists>(); }

void HookLists::Enter(Component& component) {
  if (!component.started_ && component.Wants(Hook::kStart)) pendingStarts_.push_back(component);
  for (int hook = 0; hook < kLoopHookCount; ++hook) {
    if (!component.Wants(static_cast<Hook>(hook))) continue;
    component.hookListPlaces_[hook] = static_cast<std::uint32_t>(lists_[hook].components.size());
    lists_[hook].components.push_back(&component);
  }
}

void HookLists::Leave(Component& component) {
  for (int hook = 0; hook < kLoopHookCount; ++hook) {
    if (!component.Wants(static_cast<Hook>(hook))) continue;
    lists_[hook].components[component.hookListPlaces_[hook]] = nullptr;
    lists_[hook].hasGaps = true;
  }
}

void HookLists::StartPending() {
  // `OnStart` may enable further components, which are appended and started in this same pass; an
  // index survives the vector's growth.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i].Get();
    // Skips what was destroyed, disabled or queued twice. One that is disabled before its start is
    // queued again by its next `Enter`.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    component->Guard("OnStart", [component] { component->OnStart(); });
  }
  pendingStarts_.clear();
}

void HookLists::Call(Hook hook) {
  const int index = static_cast<int>(hook);
  StartPending();
  CloseGaps(index);
  const LoopHook& call = kLoopHooks[index];
  const std::vector<Component*>& components = lists_[index].components;
  // The count is fixed beforehand, which leaves components added by a hook to the next call.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component) component->Guard(call.name, [&] { (component->*call.method)(); });
  }
}

void HookLists::CloseGaps(int hook) {
  HookList& list = lists_[hook];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.components, nullptr);
  std::uint32_t place = 0;
  // After [A, null, B] closes up, B's place goes from 2 to 1; a stale place would make `Leave`
  // blank another component.
  for (Component* component : list.components) component->hookListPlaces_[hook] = place++;
}

}  // namespace engine
