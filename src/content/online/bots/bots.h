#pragma once

#include <span>
#include <string>

#include "engine/scene/node.h"

/// The bots of the battle-royale maps.
namespace content {

/// The template of a bot in the kit's player outfit of that place, 0 to 5: "OnlineBot0" and so on.
std::string BotTemplateName(int outfit);

/// Makes the bot templates known to `LoadTemplate` and spawnable.
void RegisterBotTemplates();

/// The map's bot spawner, with one spawn area a few metres across above each of the places, from
/// which the battle drops one bot each onto the ground below.
void AddBotSpawner(std::span<const engine::Vec3> places);

}  // namespace content
