/*
 * Limits the life of effect objects: two classes request destruction every frame, and a third
 * requests it at start and fades its material meanwhile.
 */
#include "offline/battle/dressing/timed_removal.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace offline::battle {

void Destroy::OnFrame() {
  const int roll = engine::RandomRange(0, 22);
  const int yaw = engine::RandomRange(0, 46);
  const int pitch = engine::RandomRange(0, 42);
  node().Rotate(Vec3(pitch, yaw, roll));
  // The first request stands; later ones change nothing.
  node().Destroy(static_cast<float>(lifetime));
}

void DestroyExplosion::OnFrame() { node().Destroy(static_cast<float>(lifetime)); }

void FadeAway::OnStart() {
  if (const auto renderer = node().Get<engine::MeshRenderer>()) {
    // Without its own material, the fade would show on everything that shares it.
    renderer->OwnMaterial();
    mat = renderer->material;
  }
  node().Destroy(kFadeTime);
}

void FadeAway::OnFrame() {
  if (!mat) return;
  // Loses a tenth of full opacity each second, so an alpha of 1 reaches 0 as the object goes.
  mat->color.a -= engine::Time::Delta() / kFadeTime;
}

}  // namespace offline::battle
