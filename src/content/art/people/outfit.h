#pragma once

#include <array>
#include <string_view>

#include "engine/core/mesh.h"

namespace art {

/// Who a person is: build, face, clothes and kit.
enum class Outfit {
  kRifleman,
  kRaider,
  kCommando,
  kHeavy,
  kOfficer,
  kMarksman,
  kScout,
  kSapper,
  kMilitia,
  kTrooper,
  kRook,
  kWren,
  kBram,
  kIlse,
  kDario,
  kSuki,
};

inline constexpr std::array kSoldierOutfits{
    Outfit::kRifleman, Outfit::kRaider, Outfit::kCommando, Outfit::kHeavy,   Outfit::kOfficer,
    Outfit::kMarksman, Outfit::kScout,  Outfit::kSapper,   Outfit::kMilitia, Outfit::kTrooper};
/// Men and women by turns.
inline constexpr std::array kPlayerOutfits{Outfit::kRook, Outfit::kWren,  Outfit::kBram,
                                           Outfit::kIlse, Outfit::kDario, Outfit::kSuki};

enum class PersonDetail { kNear, kFar };

/// As a player may read it: "Wren".
std::string_view OutfitName(Outfit outfit);
/// Skinned to the rig at rest, with the bones in the order of `Bone`. Made on first use.
engine::MeshPtr PersonMesh(Outfit outfit, PersonDetail detail = PersonDetail::kNear);

}  // namespace art
