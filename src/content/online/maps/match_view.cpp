/*
 * Gives the rules the HUD's texts and big map to fill in, and the score manager on the rules' own
 * node its kill feed.
 */
#include "content/online/maps/match_view.h"

#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/score/score_manager.h"

namespace content {

void ShowRulesInHud(::online::NetworkGameplayManager& rules) {
  const engine::Ref<::online::PlayerHUDCanvas> hud = ::online::Corvo::Hud;
  // Nothing here tries again later, so the HUD must exist before this call.
  if (!hud) return;
  rules.CountdownText = hud->CountdownText;
  rules.AliveText = hud->AliveText;
  rules.KillText = hud->KillCountLabel;
  rules.BigMap = hud->MiniMapBig;
  if (const engine::Ref<::online::ScoreManager> score =
          rules.node().Get<::online::ScoreManager>()) {
    score->guiBadgeManager = hud->KillFeed;
  }
}

}  // namespace content
