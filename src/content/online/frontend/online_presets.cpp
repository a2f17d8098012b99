/*
 * Turns two constant tables, one of maps and one of characters, into the preset lists of the level
 * and character managers. The tile pictures are drawn from models: each picture function passes a
 * callback that builds a landmark or a person under the root it is given. A character's index ties
 * its parts together, since the same number picks the outfit, the tuning row and the template
 * name. The templates that RegisterCharacterTemplates registers are loaded again by name in
 * FillCharacterPresets, so both take the name from CharacterTemplateName.
 */
#include "content/art/land/buildings.h"
#include "content/art/people/outfit.h"
#include "content/art/people/person.h"
#include "content/art/theme/insignia.h"
#include "content/art/theme/pictures.h"
#include "content/online/frontend/online_scenes.h"
#include "content/online/maps/battle_maps.h"
#include "content/online/maps/death_match_map.h"
#include "content/online/maps/sandbox_map.h"
#include "content/online/player/player_template.h"
#include "engine/scene/scene.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/level_manager.h"

namespace content {
namespace {

using Landmark = art::Prop (*)(const art::prop_kit::Masonry&);

struct MapTuning {
  std::string_view name;
  std::string_view detail;
  int minCount;
  int maxCount;
  int price;
  // Besides going into the preset, this text selects the minimap: MinimapOf compares it with the
  // scene constants, and a spelling that matches none of them leaves the map without one.
  std::string_view scene;
  ::online::LevelType type;
  Landmark landmark;  ///< What its picture shows.
  int masonry;        ///< The landmark's colours.
  // Rows that leave this out are green; Red Mesa sets the desert, which changes the masonry its
  // chapel is built with.
  art::Climate climate = art::Climate::kGreen;
};

/// Maps 0 and 1 are battle royale, 2 death match, 3 the sandbox; until their own maps stand, the
/// second is played on the arena.
constexpr MapTuning kMaps[] = {
    {"Harrow Fields", "Battle royale on open farmland", 2, 20, 0, "HarrowFields",
     ::online::LevelType::BattleRoyale, art::buildings::Windmill, 0},
    {"Red Mesa", "Battle royale among dunes and mesas", 2, 40, 1200, "RedMesa",
     ::online::LevelType::BattleRoyale, art::buildings::Chapel, 0, art::Climate::kDesert},
    {"The Pit", "Death match, teams of four", 2, 8, 800, kThePitScene,
     ::online::LevelType::BattleRoyale, art::buildings::Bunker, 2},
    {"Homestead", "Build, gather and survive", 1, 10, 1500, kHomesteadScene,
     ::online::LevelType::Sandbox, art::buildings::Cottage, 0},
};

// Holds no name or outfit. Both come from art::kPlayerOutfits at the same index, so moving a row
// here means moving the outfit there too.
struct CharacterTuning {
  int price;
  std::string_view description;
  ui::Role role;
};

/// In the order of the kit's player outfits; the first is free.
constexpr CharacterTuning kCharacters[] = {
    {0, "A steady all-rounder in field green, who goes where the fight is.", ui::Role::kAllRounder},
    {600, "Light on her feet and hard to pin down in the long grass.", ui::Role::kSkirmisher},
    {900, "Broad, patient and in no hurry: the last to leave a house he holds.",
     ui::Role::kDefender},
    {1200, "Reads the land from a ridge and strikes from far away.", ui::Role::kMarksman},
    {1600, "Quick with his hands and quicker to the next crate.", ui::Role::kScavenger},
    {2000, "Seen every season of the fields and lived through all of them.", ui::Role::kVeteran},
};
// Catches a row added on one side alone, but not a wrong order: two swapped rows still compile and
// give each outfit the other's price and description.
static_assert(std::size(kCharacters) == art::kPlayerOutfits.size());

/// What the match's maps show of the scene, for the maps that draw one.
/// The map's landmark, for its tile.
engine::SpritePtr MapPicture(const MapTuning& map) {
  // Copied out of the row so that the callback holds plain values and does not depend on the
  // reference when it runs.
  const Landmark landmark = map.landmark;
  const int masonry = map.masonry;
  const art::Climate climate = map.climate;
  return ui::ModelSprite(fmt::format("OnlineMap{}", map.name),
                         [landmark, masonry, climate](engine::Ref<engine::Node> root) {
                           const art::Prop prop =
                               landmark(art::prop_kit::MasonryOf(climate, masonry));
                           root->Add<engine::MeshRenderer>(prop.mesh);
                           // A prop without a rotor is complete here. Otherwise the rotor gets a
                           // node of its own, placed at the hub.
                           if (!prop.rotor) return;
                           const engine::Ref<engine::Node> rotor = root->AddChild("Rotor");
                           rotor->SetLocalPosition(prop.rotorHub);
                           rotor->Add<engine::MeshRenderer>(prop.rotor);
                         },
                         {.width = 512, .height = 320, .viewAngles = {12, 215, 0}});
}

/// The HUD's picture of a map from above, for the maps that draw one.
engine::SpritePtr MinimapOf(std::string_view scene) {
  if (scene == kHarrowFieldsScene) return ui::SpriteOf(HarrowFieldsMinimap());
  if (scene == kRedMesaScene) return ui::SpriteOf(RedMesaMinimap());
  if (scene == kThePitScene) return ui::SpriteOf(ThePitMinimap());
  if (scene == kHomesteadScene) return ui::SpriteOf(HomesteadMinimap());
  return nullptr;
}

/// The head and shoulders of a preset's figure, for tiles and badges.
engine::SpritePtr Portrait(art::Outfit outfit) {
  // The outfit's number is part of the sprite's name, so each outfit has its own portrait.
  return ui::ModelSprite(fmt::format("OnlinePortrait{}", static_cast<int>(outfit)),
                         [outfit](engine::Ref<engine::Node> root) {
                           art::BuildPerson(root, outfit, art::PersonPhysics::kNone);
                         },
                         {.width = 256,
                          .height = 256,
                          .viewAngles = {6, 200, 0},
                          .frame = engine::Bounds::Around({0, 1.55f, 0}, {0.7f, 0.6f, 0.7f})});
}

}  // namespace

// Preset 0 gives kPlayerTemplate unchanged, preset 3 the same text with a 3 after it.
std::string CharacterTemplateName(std::size_t preset) {
  // The first is the player template itself; the others are the same in other outfits.
  return preset == 0 ? std::string(online::kPlayerTemplate)
                     : fmt::format("{}{}", online::kPlayerTemplate, preset);
}

void RegisterCharacterTemplates() {
  // Starts at 1 because preset 0 goes by the player template's own name, which is not registered
  // here.
  for (std::size_t i = 1; i < art::kPlayerOutfits.size(); ++i) {
    const art::Outfit outfit = art::kPlayerOutfits[i];
    engine::RegisterTemplate(CharacterTemplateName(i), [outfit](engine::Ref<engine::Node> root) {
      online::BuildPlayer(root, outfit);
    });
  }
}

// Appends to the list, so a second call on the same manager would add the maps again.
void FillLevelPresets(::online::LevelManager& levels) {
  // Loaded once: the presets share this one rules node.
  const engine::Ref<engine::Node> rules = engine::LoadTemplate("MatchRules");
  for (const MapTuning& map : kMaps) {
    levels.LevelPresets.push_back({.LevelName = std::string(map.name),
                                   .Detail = std::string(map.detail),
                                   .minCount = map.minCount,
                                   .maxCount = map.maxCount,
                                   .price = map.price,
                                   .SceneName = std::string(map.scene),
                                   .Icon = MapPicture(map),
                                   .Minimap = MinimapOf(map.scene),
                                   .GamePlayObject = rules,
                                   .Type = map.type});
  }
  // Done after the loop so that there is one lock entry for each preset.
  levels.LevelIsLocked.resize(levels.LevelPresets.size());
}

// The views point at constants, so they stay valid after the return.
std::vector<std::string_view> MapScenes() {
  std::vector<std::string_view> scenes;
  for (const MapTuning& map : kMaps) scenes.push_back(map.scene);
  return scenes;
}

// The loop counts outfits but also indexes kCharacters, which holds because the two lengths are
// asserted equal.
void FillCharacterPresets(::online::CharacterManager& characters) {
  for (std::size_t i = 0; i < art::kPlayerOutfits.size(); ++i) {
    const engine::SpritePtr portrait = Portrait(art::kPlayerOutfits[i]);
    characters.CharacterPresets.push_back(
        {.CharacterPrefab = engine::LoadTemplate(CharacterTemplateName(i)),
         .Avatar = portrait,
         .TypeIcon = ui::RoleEmblem(kCharacters[i].role),
         .Name = std::string(art::OutfitName(art::kPlayerOutfits[i])),
         .Description = std::string(kCharacters[i].description),
         .Price = kCharacters[i].price});
  }
}

}  // namespace content
