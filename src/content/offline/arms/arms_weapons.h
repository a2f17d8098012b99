#pragma once

#include <array>
#include <string_view>

#include "content/art/gear/view_model.h"

/// The weapons that the range's holder carries, in slot order: bare hands first.
namespace content {

struct ArmsWeapon {
  std::string_view name;
  art::Holding holding;
  bool automatic = false;    ///< Fires while the button is held; else once per cycle of its clip.
  float shotSeconds = 0.3f;  ///< One cycle of the fire clip.
  bool loadsShells = false;  ///< Reloads one shell at a time.
  bool hasAlternateFireMode = false;  ///< X toggles single shots.
  bool hasCollimator = false;         ///< Aims through the sight reticle.
  bool kicksWhenAimed = false;        ///< An aimed shot shakes the view.
  int magazine = 0;
  int reserve = 0;
  float damage = 10;
  float range = 100;  ///< Metres.
  int zoom = 40;      ///< Field of view while aiming, degrees.
};

inline const std::array<ArmsWeapon, 5> kArmsWeapons = {{
    {.name = "Hands",
     .holding = art::Holding::BareHands(),
     .shotSeconds = 0.5f,
     .damage = 15,
     .range = 1.5f,
     .zoom = 55},
    {.name = "Pipit",
     .holding = art::Weapon::kPipit,
     .shotSeconds = 0.22f,
     .magazine = 12,
     .reserve = 36,
     .damage = 20,
     .zoom = 50},
    {.name = "Warden",
     .holding = art::Weapon::kWarden,
     .automatic = true,
     .shotSeconds = 0.1f,
     .hasAlternateFireMode = true,
     .hasCollimator = true,
     .magazine = 30,
     .reserve = 90,
     .damage = 15,
     .zoom = 40},
    {.name = "Thresher",
     .holding = art::Weapon::kThresher,
     .shotSeconds = 0.85f,
     .loadsShells = true,
     .magazine = 6,
     .reserve = 24,
     .damage = 60,
     .range = 40,
     .zoom = 50},
    {.name = "Drover",
     .holding = art::Weapon::kDrover,
     .shotSeconds = 0.35f,
     .kicksWhenAimed = true,
     .magazine = 10,
     .reserve = 40,
     .damage = 35,
     .range = 200,
     .zoom = 30},
}};

}  // namespace content
