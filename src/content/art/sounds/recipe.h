#pragma once

#include <functional>

#include "content/art/sounds/sounds.h"
#include "content/art/sounds/synthesis.h"

namespace art::synth {

enum class Form { kOnce, kLoop, kStereoLoop };

/// Decibels of a sound's loudest moment. These steps are the mix.
inline constexpr float kThunderous = -7;
inline constexpr float kLoud = -10;
inline constexpr float kStrong = -15;
inline constexpr float kPlain = -19;
inline constexpr float kSoft = -24;
inline constexpr float kFaint = -30;

/// How one sound is made. Its variants get other noise and a slightly different pitch.
struct Recipe {
  Sfx sfx;
  const char* name;
  float seconds;
  float level;
  std::function<void(Track&, int variant)> make;
  int variants = 1;
  Form form = Form::kOnce;
};

std::vector<Recipe> WeaponRecipes();
std::vector<Recipe> FoleyRecipes();
std::vector<Recipe> LoopRecipes();
std::vector<Recipe> CallRecipes();
std::vector<Recipe> InterfaceRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace art::synth
