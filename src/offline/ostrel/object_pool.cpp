#include "offline/ostrel/object_pool.h"

#include "engine/scene/scene.h"

namespace ostrel {

Ref<Node> ObjectPool::GetPoolobject(int index) {
  if (!Allbulletobjects.HasIndex(index)) return nullptr;
  Entry& entry = Allbulletobjects[index];
  std::erase_if(entry.Objectpool, [](const Ref<Node>& copy) { return !copy; });
  for (const Ref<Node>& copy : entry.Objectpool) {
    if (!copy->IsActiveSelf()) {
      // Whoever had it last may have parented it; a copy handed out stands on its own.
      copy->SetParent(nullptr);
      copy->SetActive(true);
      return copy;
    }
  }
  if (!entry.Objecttoinstantiate || entry.Objectpool.Count() >= entry.Maximumvalue) return nullptr;
  const Ref<Node> copy = engine::Instantiate(entry.Objecttoinstantiate);
  entry.Objectpool.push_back(copy);
  copy->SetActive(true);
  return copy;
}

void TimedSwitchOff::OnEnable() {
  CancelCalls();
  CallAfter(lifetime, &TimedSwitchOff::SwitchOff);
}

}  // namespace ostrel
