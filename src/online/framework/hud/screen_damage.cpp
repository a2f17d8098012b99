/*
 * Flashes `DamageSprite` at full strength when the local character's health drops, then fades it.
 */
#include "online/framework/hud/screen_damage.h"

#include "engine/core/math.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/players/player_manager.h"

namespace online {

void ScreenDamage::OnFrame() {
  if (!DamageSprite || !Corvo::playerManager || !Corvo::playerManager->PlayingCharacter) return;
  const std::uint8_t hp = *Corvo::playerManager->PlayingCharacter->HP;
  if (hp != latestHP) {
    // Healing only updates `latestHP`.
    if (hp < latestHP) alpha = 1;
    latestHP = hp;
  }
  // At 60 frames a second, 15 / 60 takes off a quarter each frame.
  alpha = engine::Lerp(alpha, 0.0f, FadeSpeed * engine::Time::Delta());
  DamageSprite->color = DamageSprite->color.WithAlpha(alpha);
}

}  // namespace online
