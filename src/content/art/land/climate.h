#pragma once

#include "engine/core/vocabulary.h"

namespace art {
using namespace engine::vocabulary;

/// Sets the colours of the ground, what grows on it, and how its houses are built.
enum class Climate { kGreen, kDesert };

struct GroundColors {
  Color low;   ///< In the hollows.
  Color high;  ///< On the rises.
  Color patch;
  Color underWoods;
  Color rock;
  Color beach;
  Color dirt;
  Color shallowWater;
  Color deepWater;
  Color dryBed;  ///< The floor of a dry riverbed.
  Color crest;   ///< Along the tops of dunes.
};

const GroundColors& GroundColorsOf(Climate climate);

}  // namespace art
