/*
 * Filters the result of one scene-wide search in place, so the survivors keep the order in which
 * FindAll gave them and each call pays for a full search.
 */
#include "engine/physics/static_geometry.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"

namespace engine {

List<Ref<Collider>> StaticColliders(LayerMask mask) {
  List<Ref<Collider>> colliders = FindAll<Collider>();
  std::erase_if(colliders, [mask](const Ref<Collider>& collider) {
    return !collider->IsEnabled() || collider->IsTrigger() ||
           !HasLayer(mask, collider->node().Layer()) || collider.As<CharacterController>() ||
           collider->Body();
  });
  return colliders;
}

}  // namespace engine
