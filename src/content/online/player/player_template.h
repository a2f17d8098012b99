#pragma once

#include <string>
#include <string_view>

#include "content/art/people/outfit.h"
#include "content/art/people/person.h"
#include "engine/scene/node.h"
#include "online/framework/character/player_character.h"

/// The online game's player characters.
namespace content::online {

/// Names of the templates that these functions register.
inline constexpr std::string_view kPlayerTemplate = "OnlinePlayer";
inline constexpr std::string_view kPlayerBodyTemplate = "OnlinePlayerBody";
inline constexpr std::string_view kFreeCameraTemplate = "OnlineFreeCamera";

/// What players and bots share: the root tagged "Player" with its capsule and voice, the figure
/// with a hit box on each limb and its animation, the character with its body states, pains, dead
/// body and footsteps.
struct Figure {
  engine::Ref<::online::PlayerCharacter> character;
  art::Person person;
};
/// A player's character is the `HumanCharacter` that the match view looks for; a bot's is not.
enum class Steering { kByPlayer, kByServer };
Figure BuildFigure(engine::Ref<engine::Node> root, art::Outfit outfit, Steering steering);

/// A networked player character on the shared human rig: root tagged "Player" with the capsule,
/// the motor's three body states (standing, crouching, prone), the character, its controls and
/// views; below it the figure with a hit box on each limb, and the camera rig with the item view
/// and the ray pointer.
void BuildPlayer(engine::Ref<engine::Node> root, art::Outfit outfit);

/// What a dead player leaves behind: the same figure as a ragdoll that falls and then settles.
void BuildPlayerBody(engine::Ref<engine::Node> root, art::Outfit outfit);

/// The orbit camera of the free view.
void BuildFreeCamera(engine::Ref<engine::Node> root);

/// The template of a player character in the kit's player outfit of that place, 0 to 5, with its
/// own dead body: "OnlinePlayer0" and so on. `kPlayerTemplate` wears the first.
std::string PlayerTemplateName(int outfit);

/// Makes the player templates, their bodies and the free camera known to `LoadTemplate`.
void RegisterPlayerTemplates();

}  // namespace content::online
