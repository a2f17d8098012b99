/*
 * Declares one builder per kind of building, all with the same signature: each takes the masonry
 * to build with by const reference and returns a `Prop` by value, so the caller owns the result
 * and one table of plain function pointers can hold them all.
 */
#pragma once

#include "content/art/land/prop_kit.h"

/// The buildings of a land, each made for its climate and colours.
namespace art::buildings {

Prop Cottage(const prop_kit::Masonry& masonry);
Prop TownHouse(const prop_kit::Masonry& masonry);
Prop Barn(const prop_kit::Masonry& masonry);
Prop Chapel(const prop_kit::Masonry& masonry);
Prop Warehouse(const prop_kit::Masonry& masonry);
Prop Barracks(const prop_kit::Masonry& masonry);
Prop Bunker(const prop_kit::Masonry& masonry);
Prop Ruin(const prop_kit::Masonry& masonry);
Prop Tent(const prop_kit::Masonry& masonry);
Prop Watchtower(const prop_kit::Masonry& masonry);

Prop Shed(const prop_kit::Masonry& masonry);
Prop Windmill(const prop_kit::Masonry& masonry);
Prop Silo(const prop_kit::Masonry& masonry);
Prop WaterTower(const prop_kit::Masonry& masonry);
Prop RadioMast(const prop_kit::Masonry& masonry);
Prop RuinedTower(const prop_kit::Masonry& masonry);
Prop Lighthouse(const prop_kit::Masonry& masonry);
Prop FuelTank(const prop_kit::Masonry& masonry);

}  // namespace art::buildings
