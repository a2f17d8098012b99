#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// What a player holds in first person: the gloved arms with each gun, blade, grenade, meal,
/// medicine and box of the catalogue, their motions, sounds and effects.
namespace content::online {

/// The layer of the first-person view, which a camera of its own draws over the world.
inline constexpr int kHeldItemLayer = 9;

/// Whether the catalogue's entry of that name is held in first person.
bool IsHeldItem(std::string_view name);

/// Registers the first-person template of the catalogue's entry `name` as `templateName`.
void RegisterHeldItem(std::string templateName, std::string_view name);

/// The bare hands, which punch.
inline constexpr std::string_view kBareHandsTemplate = "OnlineBareHands";
/// The grenade in flight, shared by the server with every peer.
inline constexpr std::string_view kThrownGrenadeTemplate = "OnlineThrownGrenade";
/// The blood that a hit leaves on a person.
inline constexpr std::string_view kBloodTemplate = "OnlineBlood";

/// Registers the bare hands, the thrown grenade with its blast, and the shots' effects, and makes
/// the thrown grenade spawnable.
void RegisterHeldTemplates();

/// The sound, flash and tracer of a gun fired by someone else.
void AddWornGunEffects(engine::Ref<engine::Node> model, std::string_view name);

/// A camera at `eye` that draws the held items over the world.
void AddHeldItemCamera(engine::Ref<engine::Node> eye);

}  // namespace content::online
