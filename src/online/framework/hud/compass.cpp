#include "online/framework/hud/compass.h"

#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/players/player_manager.h"

namespace online {

void Compass::OnFrame() {
  if (!CompassImage || !Corvo::playerManager || !Corvo::playerManager->PlayingCharacter) return;
  const float heading = Corvo::playerManager->PlayingCharacter->node().EulerAngles().y;
  const engine::Vec2 at = CompassImage->AnchoredPosition();
  // Turning right brings the bearings on the right to the middle: the strip moves left.
  CompassImage->SetAnchoredPosition({-heading * CompassImage->SizeDelta().x / 360, at.y});
}

}  // namespace online
