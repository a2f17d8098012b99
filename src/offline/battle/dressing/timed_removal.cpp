#include "offline/battle/dressing/timed_removal.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace offline::battle {

void Destroy::OnFrame() {
  node().Rotate(
      Vec3(engine::RandomRange(0, 42), engine::RandomRange(0, 46), engine::RandomRange(0, 22)));
  // The first request stands; later ones change nothing.
  node().Destroy(static_cast<float>(lifetime));
}

void DestroyExplosion::OnFrame() { node().Destroy(static_cast<float>(lifetime)); }

void FadeAway::OnStart() {
  if (const auto renderer = node().Get<engine::MeshRenderer>()) {
    renderer->OwnMaterial();
    mat = renderer->material;
  }
  node().Destroy(kFadeTime);
}

void FadeAway::OnFrame() {
  if (!mat) return;
  mat->color.a -= engine::Time::Delta() / kFadeTime;
}

}  // namespace offline::battle
