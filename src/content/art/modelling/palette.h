/*
 * Holds the shared paint colours as compile-time constants, written as two hex digits each for
 * red, green and blue: `kRed`, 0xc23f32, is 194 red, 63 green and 50 blue. Being `inline`, they
 * can be included in many source files without clashing when linked, and a changed value repaints
 * whatever uses that name.
 */
#pragma once

#include "engine/core/color.h"

/// The few warm colours that every model is painted with. `Shaded` gives their lighter and darker
/// tones.
namespace art::palette {

using engine::Color;

// Up to `kSteel` these get steadily lighter and blue is the strongest channel; from `kConcrete` on
// red is the strongest, which makes them warmer.
inline constexpr Color kSoot = Color::Hex(0x1e1f22);
inline constexpr Color kCharcoal = Color::Hex(0x34363a);
inline constexpr Color kGunmetal = Color::Hex(0x4c5158);
inline constexpr Color kSlate = Color::Hex(0x66707a);
inline constexpr Color kSteel = Color::Hex(0x99a1a8);
inline constexpr Color kConcrete = Color::Hex(0xaaa498);
inline constexpr Color kStone = Color::Hex(0x8b857a);
inline constexpr Color kPlaster = Color::Hex(0xe0d3b8);
inline constexpr Color kChalk = Color::Hex(0xf0ebe0);

inline constexpr Color kSand = Color::Hex(0xd6bd8a);
inline constexpr Color kTan = Color::Hex(0xb59868);
inline constexpr Color kKhaki = Color::Hex(0x938659);
inline constexpr Color kEarth = Color::Hex(0x84664a);
inline constexpr Color kWood = Color::Hex(0xa56e3e);
inline constexpr Color kWalnut = Color::Hex(0x74452a);
inline constexpr Color kLeather = Color::Hex(0x54402f);
inline constexpr Color kRust = Color::Hex(0xa1522e);
inline constexpr Color kTerracotta = Color::Hex(0xbd6644);
inline constexpr Color kBrass = Color::Hex(0xd3a648);

// Green is the strongest channel in these, except in `kStraw`, where red leads slightly.
inline constexpr Color kStraw = Color::Hex(0xc4b262);
inline constexpr Color kGrass = Color::Hex(0x7f9b4a);
inline constexpr Color kLeaf = Color::Hex(0x5c8540);
inline constexpr Color kOlive = Color::Hex(0x646e41);
inline constexpr Color kMoss = Color::Hex(0x485436);
inline constexpr Color kPine = Color::Hex(0x386044);

inline constexpr Color kNavy = Color::Hex(0x34455e);
inline constexpr Color kBlue = Color::Hex(0x4678a8);
inline constexpr Color kTeal = Color::Hex(0x3d8585);
inline constexpr Color kGlass = Color::Hex(0x86b6c6);

inline constexpr Color kRed = Color::Hex(0xc23f32);
inline constexpr Color kOrange = Color::Hex(0xe57a2c);
inline constexpr Color kAmber = Color::Hex(0xf4b03a);

// Each tone is darker than the one before in all three channels.
inline constexpr Color kSkinLight = Color::Hex(0xe8b994);
inline constexpr Color kSkinTan = Color::Hex(0xc68e63);
inline constexpr Color kSkinDark = Color::Hex(0x80553a);

}  // namespace art::palette
