/*
 * Holds a fixed table of sixteen clothing and body descriptions and hands out entries by outfit.
 * An `Outfit` is turned into a number and used as the row index, so the order of the rows is the
 * contract between this table and the enum: moving a row dresses outfits wrongly without any build
 * error. Rows name just the fields that differ from the defaults in `Look`, so changing a default
 * there changes the rows that leave that field out. The table is constant and lookups return a
 * reference into it, so nothing is copied or built per call.
 */
#include "content/art/people/looks.h"

#include <array>

#include "content/art/modelling/palette.h"

namespace art {
namespace {

using namespace palette;

// Colours are written as 0xRRGGBB: here red 0x5d is 93, green 0x65 is 101 and blue 0x40 is 64.
// This one serves headgear, shirts, trousers and vests in several rows, so a change shows on the
// Rifleman, Officer, Marksman, Sapper, Rook and Bram together.
constexpr Color kOliveDrab = Color::Hex(0x5d6540);
constexpr Color kFieldGreen = Color::Hex(0x4f5b3c);
constexpr Color kDesertTan = Color::Hex(0xb69b6e);
// Shared by the Raider's trousers and vest, Rook's vest and Bram's trousers.
constexpr Color kCoyote = Color::Hex(0x8a6f4c);
constexpr Color kNightBlue = Color::Hex(0x2d3748);
// The Militia and the Trooper wear this on both head and shirt, so those two parts keep matching
// when it changes.
constexpr Color kUrbanGrey = Color::Hex(0x6b7078);
constexpr Color kDenim = Color::Hex(0x3f5573);
constexpr Color kMaroon = Color::Hex(0x7a2e2a);
constexpr Color kCream = Color::Hex(0xd9ccb0);
// Not a pure black: the channels are 35, 36 and 39, which leaves the boots some room to be shaded
// darker.
constexpr Color kBlack = Color::Hex(0x232427);
// From here on the colours are for hair. The rows pass them as `hairColor`, apart from the cloth
// colours above.
constexpr Color kBlond = Color::Hex(0xc8a15e);
constexpr Color kBrownHair = Color::Hex(0x5a3a22);
// The most used of the hair colours. At 34, 26 and 22 it is about as dark as `kBlack`, but leans
// to red instead of blue.
constexpr Color kDarkHair = Color::Hex(0x221a16);
constexpr Color kRedHair = Color::Hex(0x9c4a25);
constexpr Color kGreyHair = Color::Hex(0x8e8a84);

// clang-format off
const std::array<Look, 16> kLooks = {{
    {.name = "Rifleman", .skin = kSkinLight, .hairColor = kBrownHair, .headgear = Headgear::kHelmet,
     .headgearColor = kOliveDrab, .shirt = kFieldGreen, .trousers = kOliveDrab, .boots = kLeather,
     .vest = Vest::kPlateCarrier, .vestColor = kOlive, .pack = Pack::kDaypack, .packColor = kMoss,
     .gloves = true, .camo = 0.12f},
    {.name = "Raider", .build = 0.97f, .skin = kSkinTan, .hairColor = kDarkHair, .beard = true,
     .headgear = Headgear::kBandana, .headgearColor = kMaroon, .shirt = kDesertTan, .trousers = kCoyote,
     .boots = kEarth, .vest = Vest::kChestRig, .vestColor = kCoyote, .rolledSleeves = true},
    {.name = "Commando", .skin = kSkinDark, .hairColor = kDarkHair, .hair = Hair::kShaved,
     .headgear = Headgear::kBeret, .headgearColor = kMaroon, .shirt = kNightBlue, .trousers = kNightBlue,
     .boots = kBlack, .vest = Vest::kWebbing, .vestColor = kCharcoal, .pack = Pack::kRadio,
     .packColor = kCharcoal, .gloves = true},
    {.name = "Heavy", .build = 1.14f, .skin = kSkinLight, .hairColor = kRedHair, .beard = true,
     .headgear = Headgear::kHeavyHelmet, .headgearColor = kGunmetal, .shirt = kUrbanGrey,
     .trousers = kCharcoal, .boots = kBlack, .vest = Vest::kFlak, .vestColor = kSlate, .gloves = true,
     .kneePads = true, .shoulderPads = true},
    {.name = "Officer", .skin = kSkinLight, .hairColor = kGreyHair, .hair = Hair::kSwept,
     .headgear = Headgear::kPeakedCap, .headgearColor = kOliveDrab, .shirt = kOliveDrab,
     .trousers = kOlive, .boots = kSoot, .gloves = true, .longCoat = true, .holster = true},
    {.name = "Marksman", .skin = kSkinTan, .hairColor = kBrownHair, .headgear = Headgear::kBoonie,
     .headgearColor = kKhaki, .shirt = kKhaki, .trousers = kOliveDrab, .boots = kEarth,
     .vest = Vest::kChestRig, .vestColor = kOlive, .ghillie = true, .camo = 0.22f},
    {.name = "Scout", .build = 0.94f, .skin = kSkinLight, .hairColor = kBlond,
     .headgear = Headgear::kCap, .headgearColor = kTan, .shirt = kOlive, .trousers = kKhaki,
     .boots = kLeather, .vest = Vest::kBandolier, .vestColor = kLeather, .pack = Pack::kRucksack,
     .packColor = kFieldGreen, .scarf = true},
    {.name = "Sapper", .skin = kSkinDark, .hairColor = kDarkHair, .headgear = Headgear::kHelmet,
     .headgearColor = kKhaki, .shirt = kEarth, .trousers = kKhaki, .boots = kLeather,
     .vest = Vest::kWebbing, .vestColor = kOliveDrab, .pack = Pack::kRucksack, .packColor = kEarth,
     .gloves = true, .kneePads = true, .goggles = true, .camo = 0.1f},
    {.name = "Militia", .build = 0.98f, .skin = kSkinTan, .hairColor = kDarkHair, .beard = true,
     .headgear = Headgear::kHood, .headgearColor = kUrbanGrey, .shirt = kUrbanGrey, .trousers = kDenim,
     .boots = kWalnut, .vest = Vest::kBandolier, .vestColor = kLeather, .rolledSleeves = false},
    {.name = "Trooper", .build = 1.04f, .skin = kSkinLight, .hairColor = kBrownHair,
     .headgear = Headgear::kHelmet, .headgearColor = kUrbanGrey, .shirt = kUrbanGrey,
     .trousers = kSlate, .boots = kBlack, .vest = Vest::kFlak, .vestColor = kNavy, .gloves = true,
     .kneePads = true, .goggles = true, .camo = 0.14f},

    {.name = "Rook", .skin = kSkinLight, .hairColor = kBrownHair, .hair = Hair::kSwept,
     .headgear = Headgear::kBeanie, .headgearColor = kCharcoal, .shirt = kOliveDrab,
     .trousers = kCharcoal, .boots = kLeather, .vest = Vest::kPlateCarrier, .vestColor = kCoyote,
     .pack = Pack::kDaypack, .packColor = kCharcoal, .gloves = true},
    {.name = "Wren", .isWoman = true, .build = 0.9f, .skin = kSkinLight, .hairColor = kRedHair,
     .hair = Hair::kPonytail, .shirt = kTeal, .trousers = kKhaki, .boots = kWalnut,
     .vest = Vest::kChestRig, .vestColor = kOlive, .gloves = true, .scarf = true},
    {.name = "Bram", .build = 1.08f, .skin = kSkinDark, .hairColor = kDarkHair, .hair = Hair::kShaved,
     .beard = true, .headgear = Headgear::kCap, .headgearColor = kRust, .shirt = kCharcoal,
     .trousers = kCoyote, .boots = kSoot, .vest = Vest::kPlateCarrier, .vestColor = kOliveDrab,
     .kneePads = true, .shoulderPads = true},
    {.name = "Ilse", .isWoman = true, .build = 0.9f, .skin = kSkinLight, .hairColor = kBlond,
     .hair = Hair::kBun, .headgear = Headgear::kHelmet, .headgearColor = kSand, .shirt = kSand,
     .trousers = kTan, .boots = kEarth, .vest = Vest::kWebbing, .vestColor = kKhaki,
     .pack = Pack::kRucksack, .packColor = kKhaki, .goggles = true},
    {.name = "Dario", .skin = kSkinTan, .hairColor = kDarkHair, .hair = Hair::kCrop,
     .headgear = Headgear::kHeadband, .headgearColor = kRed, .shirt = kCream, .trousers = kFieldGreen,
     .boots = kLeather, .vest = Vest::kBandolier, .vestColor = kBrass, .rolledSleeves = true,
     .holster = true},
    {.name = "Suki", .isWoman = true, .build = 0.88f, .skin = kSkinTan, .hairColor = kDarkHair,
     .hair = Hair::kBob, .headgear = Headgear::kNone, .shirt = kNavy, .trousers = kCharcoal,
     .boots = kSoot, .vest = Vest::kChestRig, .vestColor = kCharcoal, .pack = Pack::kRadio,
     .packColor = kSlate, .gloves = true, .kneePads = true},
}};
// clang-format on

}  // namespace

// The enum's value is the row: value 0 gives the Rifleman and value 3 the Heavy. `at` checks the
// range, so a value of 16 or more throws `std::out_of_range` instead of reading past the table. An
// outfit added to the enum therefore needs a row at the same position and a larger array size. The
// reference stays valid for the rest of the program, since the table has static storage.
const Look& LookOf(Outfit outfit) { return kLooks.at(static_cast<std::size_t>(outfit)); }

// The view points at a string literal in the table, so callers may keep it without copying. It
// throws for an unknown outfit just as `LookOf` does.
std::string_view OutfitName(Outfit outfit) { return LookOf(outfit).name; }

}  // namespace art
