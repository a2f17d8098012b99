#pragma once

#include <string_view>

#include "content/art/land/climate.h"
#include "engine/render/terrain.h"

namespace art {

/// What a land scatters through its terrain's tree array; the value is the tree's `kind` there.
enum class PlantKind {
  kOak,
  kPine,
  kBirch,
  kPoplar,
  kPalm,
  kAcacia,
  kDeadTree,
  kCactus,
  kBush,
  kBoulder,
  kCrag,
  kStones,
  kGrass,
  kFlowers,
  kWheat,
  kCabbages,
  kCount
};

constexpr bool IsTree(PlantKind kind) { return kind <= PlantKind::kCactus; }

struct Plant {
  std::string_view name;
  engine::TreeKind look;
  float solidRadius = 0;  ///< Of the trunk or the rock; 0 for what one walks through.
  float solidHeight = 0;
};

/// Modelled on first use.
const Plant& GetPlant(PlantKind kind, Climate climate = Climate::kGreen);

}  // namespace art
