/*
 * Keeps one constant palette for each climate and hands out a reference to it, so a lookup copies
 * nothing and the reference stays good for the whole run.
 */
#include "content/art/land/climate.h"

namespace art {
namespace {

constexpr GroundColors kGreen{
    .low = Color::Hex(0x6f8f41),
    .high = Color::Hex(0x9aa257),
    .patch = Color::Hex(0x8a9a48),
    .underWoods = Color::Hex(0x4f6b34),
    .rock = Color::Hex(0x8a8476),
    .beach = Color::Hex(0xd4c08e),
    .dirt = Color::Hex(0x94764f),
    .shallowWater = Color::Hex(0x4f9aa0),
    .deepWater = Color::Hex(0x2b5f7a),
    .dryBed = Color::Hex(0xa89c84),
    .crest = Color::Hex(0xb3b06a),
};

constexpr GroundColors kDesert{
    .low = Color::Hex(0xc9a66e),
    .high = Color::Hex(0xdcbf87),
    .patch = Color::Hex(0xb89763),
    .underWoods = Color::Hex(0x9c8a55),
    .rock = Color::Hex(0xa57d57),
    .beach = Color::Hex(0xe5d3a4),
    .dirt = Color::Hex(0xa9825a),
    .shallowWater = Color::Hex(0x55a6a4),
    .deepWater = Color::Hex(0x2c6a82),
    .dryBed = Color::Hex(0xe0d2b4),
    .crest = Color::Hex(0xefd9a6),
};

}  // namespace

// Every value but `kDesert` gets the green palette, so a climate added to the enum would come out
// green until it is given a case here.
const GroundColors& GroundColorsOf(Climate climate) {
  return climate == Climate::kDesert ? kDesert : kGreen;
}

}  // namespace art
