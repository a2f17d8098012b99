/*
 * Hands out copies by entry index, growing an entry to its maximum before reusing any.
 */
#include "offline/battle/projectiles/poolmanager.h"

#include "engine/scene/scene.h"

namespace offline::battle {

void Poolmanager::OnCreate() {
  ObjectPool::OnCreate();
  Obj = this;
}

void Poolmanager::OnDestroy() {
  ObjectPool::OnDestroy();
  // Leaves the pointer alone if another manager has since taken it over.
  if (Obj == this) Obj = nullptr;
}

Ref<Node> Poolmanager::GetPoolobject(int indexvalue) {
  if (!Allbulletobjects.HasIndex(indexvalue)) return nullptr;
  TypeofBullets& entry = Allbulletobjects[indexvalue];
  // With a maximum of 3, the first three calls make copies and the fourth looks for one switched
  // off.
  if (static_cast<int>(entry.Objectpool.size()) < entry.Maximumvalue) {
    if (!entry.Objecttoinstantiate) return nullptr;
    const Ref<Node> copy = engine::Instantiate(entry.Objecttoinstantiate);
    entry.Objectpool.push_back(copy);
    return copy;
  }
  for (const Ref<Node>& copy : entry.Objectpool) {
    if (copy && !copy->IsActiveSelf()) {
      copy->SetParent(nullptr);  // A soldier's grenade may have been stuck to something.
      // OnEnable handlers run here, before the caller has set the position.
      copy->SetActive(true);
      return copy;
    }
  }
  return nullptr;
}

}  // namespace offline::battle
