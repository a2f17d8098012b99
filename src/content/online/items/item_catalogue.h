#pragma once

#include "engine/scene/node.h"

namespace art {
struct Person;
}

namespace content::online {

/// A storage box on `box`: its look, its reach and its own inventory, with a few things to begin
/// with when `withKit` holds.
void BuildStorageBox(engine::Ref<engine::Node> box, bool withKit);

/// The catalogue of every online item, in its lasting order, on `root`.
void AddItemManager(engine::Ref<engine::Node> root);

/// The crafting manager with every recipe of the online game.
void AddCrafting(engine::Ref<engine::Node> root);

/// What a storage box item puts down when a player places it.
inline constexpr std::string_view kPlacedBoxTemplate = "PlacedStorageBox";

/// A storage box in the scene that players open with F, filled with a few things to begin with.
void AddStorageBox(engine::Vec3 at, float heading);
/// A storage box of a battle map: the same things, and bandages and a helmet for the fight.
void AddSupplyBox(engine::Vec3 at, float heading);

/// A chest in the scene that breaks open under fire and leaves one of its better things behind.
void AddTreasureBox(engine::Vec3 at, float heading);

/// The template name of a catalogue entry's world object.
std::string ItemTemplateName(int index);
/// The catalogue index of the entry with that name, -1 when there is none.
int ItemIndexByName(std::string_view name);

/// The attach points of a player's body and view, and the inventory that uses them.
void AddInventory(engine::Ref<engine::Node> root, const art::Person& person,
                  engine::Ref<engine::Node> itemView);

}  // namespace content::online
