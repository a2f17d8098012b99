/*
 * Collects the shot sounds in a set, whose insert reports false for a sound already there.
 */
#include "content/art/gear/gun_sounds.h"

#include <gtest/gtest.h>

#include <set>

namespace art {
namespace {

TEST(GunSoundsTest, NoTwoWeaponsShareAShot) {
  std::set<engine::SoundPtr> shots;
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    EXPECT_TRUE(shots.insert(ShotSoundOf(static_cast<Weapon>(weapon))).second) << weapon;
  }
}

}  // namespace
}  // namespace art
