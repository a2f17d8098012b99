#pragma once

#include <functional>

/// What the menu hands the mission: the shop's gun, the look sensitivity and the stored launcher
/// shots. The menu's shop and settings write these; the mission only reads them.
namespace offline::battle {

struct Loadout {
  /// The shop's gun index, 0 to 14, or 15 for the launcher.
  static inline int gunIndex = 0;
  /// The look-sensitivity step, 0 to 10.
  static inline int sensitivityStep = 5;
  /// The stored launcher shots; without a store the mission keeps its own count.
  static inline std::function<int()> launchersAvailable;
  static inline std::function<void(int)> storeLaunchers;

  static int Launchers();
  static void SetLaunchers(int count);
};

}  // namespace offline::battle
