#include "content/art/people/outfit.h"
#include "content/online/frontend/online_scenes.h"
#include "content/online/player/player_template.h"
#include "engine/scene/scene.h"
#include "online/frontend/character_manager.h"
#include "online/frontend/level_manager.h"

namespace content {
namespace {

struct MapTuning {
  std::string_view name;
  std::string_view detail;
  int minCount;
  int maxCount;
  int price;
  std::string_view scene;
  ::online::LevelType type;
};

/// Maps 0 and 1 are battle royale, 2 death match, 3 the sandbox; until their own maps stand, they
/// are all played on the arena.
constexpr MapTuning kMaps[] = {
    {"Harrow Fields", "Battle royale on open farmland", 2, 20, 0, "HarrowFields",
     ::online::LevelType::BattleRoyale},
    {"Saltmarsh", "Battle royale along the coast", 2, 20, 1200, kArenaScene,
     ::online::LevelType::BattleRoyale},
    {"The Pit", "Death match, teams of four", 2, 8, 800, kArenaScene,
     ::online::LevelType::BattleRoyale},
    {"Homestead", "Build, gather and survive", 1, 10, 1500, kArenaScene,
     ::online::LevelType::Sandbox},
};

constexpr int kCharacterPrices[] = {0, 600, 900, 1200, 1600, 2000};

}  // namespace

std::string CharacterTemplateName(std::size_t preset) {
  // The first is the player template itself; the others are the same in other outfits.
  return preset == 0 ? std::string(online::kPlayerTemplate)
                     : fmt::format("{}{}", online::kPlayerTemplate, preset);
}

void RegisterCharacterTemplates() {
  for (std::size_t i = 1; i < art::kPlayerOutfits.size(); ++i) {
    const art::Outfit outfit = art::kPlayerOutfits[i];
    engine::RegisterTemplate(CharacterTemplateName(i), [outfit](engine::Ref<engine::Node> root) {
      online::BuildPlayer(root, outfit);
    });
  }
}

void FillLevelPresets(::online::LevelManager& levels) {
  const engine::Ref<engine::Node> rules = engine::LoadTemplate("MatchRules");
  for (const MapTuning& map : kMaps) {
    levels.LevelPresets.push_back({.LevelName = std::string(map.name),
                                   .Detail = std::string(map.detail),
                                   .minCount = map.minCount,
                                   .maxCount = map.maxCount,
                                   .price = map.price,
                                   .SceneName = std::string(map.scene),
                                   .GamePlayObject = rules,
                                   .Type = map.type});
  }
}

void FillCharacterPresets(::online::CharacterManager& characters) {
  for (std::size_t i = 0; i < art::kPlayerOutfits.size(); ++i) {
    characters.CharacterPresets.push_back(
        {.CharacterPrefab = engine::LoadTemplate(CharacterTemplateName(i)),
         .Name = std::string(art::OutfitName(art::kPlayerOutfits[i])),
         .Description = "",
         .Price = kCharacterPrices[i]});
  }
}

}  // namespace content
