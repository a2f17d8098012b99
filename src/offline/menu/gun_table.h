#pragma once

#include <array>
#include <string_view>

/// The offline game's guns, in shop order: what each costs and does. Index i is shop gun i, and
/// the model of the art kit's weapon i. The launcher comes last and is not sold: its shots are.
namespace offline::menu {

struct GunTuning {
  std::string_view name;
  int price = 0;   ///< Coins.
  int damage = 0;  ///< Of one ray hit, before the hit box's own factor.
  int power = 0;   ///< Shown in the shop, 0 to 100.
  int clip = 0;    ///< Rounds in a full magazine.
};

inline constexpr int kShopGunCount = 15;
/// The rocket launcher, after the guns of the shop.
inline constexpr int kLauncherIndex = kShopGunCount;

/// Prices rise with the rewards, so that a better gun can be bought every two or three missions.
inline constexpr auto kGuns = std::to_array<GunTuning>({
    {.name = "Pipit", .price = 0, .damage = 14, .power = 22, .clip = 12},
    {.name = "Bailiff", .price = 600, .damage = 19, .power = 28, .clip = 8},
    {.name = "Midge", .price = 850, .damage = 12, .power = 34, .clip = 25},
    {.name = "Tinker", .price = 1050, .damage = 15, .power = 39, .clip = 30},
    {.name = "Moth", .price = 1250, .damage = 17, .power = 44, .clip = 30},
    {.name = "Warden", .price = 1500, .damage = 20, .power = 50, .clip = 30},
    {.name = "Drover", .price = 1800, .damage = 24, .power = 55, .clip = 30},
    {.name = "Stoat", .price = 2100, .damage = 23, .power = 59, .clip = 30},
    {.name = "Reeve", .price = 2300, .damage = 30, .power = 64, .clip = 20},
    {.name = "Thresher", .price = 2500, .damage = 45, .power = 68, .clip = 6},
    {.name = "Flail", .price = 2700, .damage = 38, .power = 73, .clip = 12},
    {.name = "Millstone", .price = 2900, .damage = 27, .power = 78, .clip = 60},
    {.name = "Harrow", .price = 3100, .damage = 29, .power = 84, .clip = 100},
    {.name = "Heron", .price = 3300, .damage = 60, .power = 90, .clip = 5},
    {.name = "Longmarch", .price = 3500, .damage = 85, .power = 98, .clip = 5},
    {.name = "Launcher", .damage = 100, .power = 100, .clip = 1},
});
static_assert(kGuns.size() == kLauncherIndex + 1,
              "a row for each gun of the shop and the launcher");

}  // namespace offline::menu
