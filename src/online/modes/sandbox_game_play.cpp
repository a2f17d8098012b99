/*
 * Sets the battle-started flag before the base class's start-up, which can then already see it.
 */
#include "online/modes/sandbox_game_play.h"

#include "online/framework/core/corvo.h"

namespace online {

void SandboxGamePlay::OnStart() {
  if (Corvo::gameManager) Corvo::gameManager->IsBattleStart = true;
  NetworkGameplayManager::OnStart();
}

}  // namespace online
