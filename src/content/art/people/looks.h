#pragma once

#include "content/art/people/outfit.h"
#include "engine/core/vocabulary.h"

/// What each outfit is made of, for the modelling of people.
namespace art {
using namespace engine::vocabulary;

enum class Headgear {
  kNone,
  kHelmet,
  kHeavyHelmet,
  kCap,
  kPeakedCap,
  kBeret,
  kBoonie,
  kHood,
  kBeanie,
  kBandana,
  kHeadband
};
enum class Hair { kShaved, kCrop, kSwept, kPonytail, kBun, kBob, kLong };
enum class Vest { kNone, kPlateCarrier, kChestRig, kFlak, kWebbing, kBandolier };
enum class Pack { kNone, kDaypack, kRucksack, kRadio };

struct Look {
  std::string_view name;
  bool isWoman = false;
  float build = 1;  ///< Widens the shoulders, chest and limbs.
  Color skin;
  Color hairColor;
  Hair hair = Hair::kCrop;
  bool beard = false;
  Headgear headgear = Headgear::kNone;
  Color headgearColor;
  Color shirt;
  Color trousers;
  Color boots;
  Vest vest = Vest::kNone;
  Color vestColor;
  Pack pack = Pack::kNone;
  Color packColor;
  bool gloves = false;
  bool rolledSleeves = false;
  bool kneePads = false;
  bool shoulderPads = false;
  bool longCoat = false;
  bool scarf = false;
  bool ghillie = false;
  bool goggles = false;
  bool holster = false;
  float camo = 0;  ///< How strongly the cloth is blotched.
};

const Look& LookOf(Outfit outfit);

}  // namespace art
