/*
 * Copies the hunger and water of the character being played, with their maxima, into two bars each
 * frame, and hides their holder when there is no such character or it has no CharacterLiving.
 */
#include "online/framework/survival/living_bars.h"

#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/survival/character_living.h"

namespace online {

using namespace engine;

void LivingBars::OnFrame() {
  const Ref<CharacterSystem> character =
      Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
  const Ref<CharacterLiving> living =
      character ? character->node().Get<CharacterLiving>() : nullptr;
  const bool shown = living != nullptr;
  // Set only on a change, and before the early return, so that losing the character still hides
  // the bars.
  if (Shown && Shown->IsActiveSelf() != shown) Shown->SetActive(shown);
  if (!living) return;
  if (FoodBar) {
    FoodBar->Value = living->Hungry;
    FoodBar->ValueMax = living->HungryMax;
  }
  if (ThirstBar) {
    ThirstBar->Value = living->Water;
    ThirstBar->ValueMax = living->WaterMax;
  }
}

}  // namespace online
