#pragma once

#include <array>

/// What each mission pays when it is first won.
namespace offline::menu {

inline constexpr int kMissionCount = 30;

/// Coins, indexed by the mission number itself: entry 0 is never paid.
inline constexpr std::array<int, kMissionCount + 1> kMissionRewards = [] {
  std::array<int, kMissionCount + 1> rewards{};
  for (int mission = 1; mission <= kMissionCount; ++mission) rewards[mission] = 250 + 50 * mission;
  return rewards;
}();

}  // namespace offline::menu
