#pragma once

#include "content/art/theme/buttons.h"

namespace content {

/// What the game's main menu offers of the services: a star button that opens the rate pop-up
/// until the player has rated, and the social strip and more-games panel while `page` shows.
ui::Piece<engine::Button> RateButton(ui::Parent parent);
void OfferServiceLinks(engine::Ref<engine::Node> page);

}  // namespace content
