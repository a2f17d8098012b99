#include "online/framework/hud/crosshair.h"

#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"

namespace online {

using namespace engine;

namespace {

void Show(const Ref<Image>& image, bool shown) {
  if (image && image->node().IsActiveSelf() != shown) image->node().SetActive(shown);
}

}  // namespace

void Crosshair::OnStart() { fpsController = node().Root()->Get<FPSController>(); }

void Crosshair::OnGui() {
  const Ref<CharacterSystem> character = node().Root()->Get<CharacterSystem>();
  const Ref<PlayerHUDCanvas> hud = Corvo::Hud;
  if (!character || !character->IsMine || !character->IsAlive || !hud) return;
  const bool zooming = fpsController && fpsController->zooming;
  if (hud->Crosshair && CrosshairImg) hud->Crosshair->sprite = CrosshairImg;
  bool crossShown = CrosshairImg != nullptr;
  if (CrosshairZoomImg) {
    if (hud->CrosshairScope) hud->CrosshairScope->sprite = CrosshairZoomImg;
    Show(hud->CrosshairScope, zooming);
    crossShown = crossShown && !zooming;
  } else {
    Show(hud->CrosshairScope, false);
  }
  Show(hud->Crosshair, crossShown);
  const bool hitShown = CrosshairHit && Time::Now() - timeTemp <= HitDuration;
  if (hitShown && hud->CrosshairHit) hud->CrosshairHit->sprite = CrosshairHit;
  Show(hud->CrosshairHit, hitShown);
}

}  // namespace online
