/*
 * Rolls the level's random look once at start: one prop from a list, and new colours for a set of
 * materials.
 */
#include "offline/battle/dressing/random_dressing.h"

#include "engine/core/random.h"

namespace offline::battle {

void props::OnStart() {
  const int chosen = engine::RandomRange(0, glist.Count());
  for (const Ref<Node>& prop : glist) {
    // Matches the draw against the prop's place under its parent, not its place in the list.
    if (prop) prop->SetActive(prop->SiblingIndex() == chosen);
  }
}

void RandomMaterial::OnStart() {
  for (const engine::MaterialPtr& material : materials) {
    if (!material) continue;
    material->color = {engine::RandomValue(), engine::RandomValue(), engine::RandomValue(), 1};
  }
}

}  // namespace offline::battle
