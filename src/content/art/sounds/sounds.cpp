/*
 * Turns recipes into engine sounds and keeps them in one catalogue, indexed by Sfx. Building the
 * catalogue only wraps each recipe in a function; the synthesis runs when that function is called.
 * The lookups below return shared pointers from the catalogue, so callers share the same objects.
 */
#include "content/art/sounds/sounds.h"

#include <fmt/core.h>

#include "content/art/sounds/recipe.h"
#include "engine/core/immortal.h"

namespace art {
namespace {

// Variant 0 must keep pitch 1: the loops are tuned for it.
constexpr float kVariantPitches[] = {1, 0.9f, 1.1f, 0.96f};

engine::SoundPtr MakeSound(const synth::Recipe& recipe, int variant) {
  const int channels = recipe.form == synth::Form::kStereoLoop ? 2 : 1;
  // Captures a copy of the recipe, because the list that holds it is gone by the time this runs.
  const auto make = [=](synth::Samples& samples) {
    // The seed depends on the Sfx's value and the variant, so a sound comes out the same each
    // time. Moving an enumerator changes its noise.
    synth::Track track(samples.size() / channels, channels, recipe.form != synth::Form::kOnce,
                       static_cast<int>(recipe.sfx) * std::size(kVariantPitches) + variant);
    track.pitch = kVariantPitches[variant % std::size(kVariantPitches)];
    recipe.make(track, variant);
    track.Finish(recipe.level, samples);
  };
  return std::make_shared<engine::Sound>(
      recipe.variants == 1 ? recipe.name : fmt::format("{}{}", recipe.name, variant + 1),
      recipe.seconds, make, channels);
}

struct Catalogue {
  struct Entry {
    std::vector<engine::SoundPtr> variants;
    int next = 0;
  };

  Catalogue() {
    using namespace synth;
    for (auto recipes :
         {WeaponRecipes, FoleyRecipes, LoopRecipes, CallRecipes, InterfaceRecipes, MusicRecipes}) {
      for (const Recipe& recipe : recipes()) {
        for (int variant = 0; variant < recipe.variants; ++variant) {
          Of(recipe.sfx).variants.push_back(MakeSound(recipe, variant));
        }
      }
    }
  }

  Entry& Of(Sfx sfx) { return entries.at(static_cast<int>(sfx)); }

  std::array<Entry, static_cast<int>(Sfx::kCount)> entries;
};

Catalogue& TheCatalogue() { return engine::Immortal<Catalogue>(); }

}  // namespace

engine::SoundPtr SoundOf(Sfx sfx, int variant) {
  const auto& variants = TheCatalogue().Of(sfx).variants;
  // Variant 5 of four gives index 1. The Sfx needs at least one recipe, or there is nothing to
  // divide by.
  return variants[static_cast<std::size_t>(variant) % variants.size()];
}

// The counter belongs to the Sfx, so all callers advance the same one.
engine::SoundPtr NextSoundOf(Sfx sfx) { return SoundOf(sfx, TheCatalogue().Of(sfx).next++); }

std::vector<engine::SoundPtr> VariantsOf(Sfx sfx) { return TheCatalogue().Of(sfx).variants; }

std::vector<engine::SoundPtr> AllSounds() {
  std::vector<engine::SoundPtr> all;
  for (const Catalogue::Entry& entry : TheCatalogue().entries) {
    all.insert(all.end(), entry.variants.begin(), entry.variants.end());
  }
  return all;
}

}  // namespace art
