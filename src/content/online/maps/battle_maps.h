#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"

/// The battle-royale maps and what they spawn: the rules, the rings and the plane.
namespace content {

inline constexpr std::string_view kHarrowFieldsScene = "HarrowFields";
inline constexpr std::string_view kRedMesaScene = "RedMesa";
inline constexpr std::string_view kSupplyCrateTemplate = "SupplyCrate";
inline constexpr std::string_view kBattleRulesTemplate = "BattleRoyaleRules";
inline constexpr std::string_view kTroopPlaneTemplate = "TroopPlane";

/// Farmland between villages and a depot, where a match lasts six to ten minutes.
engine::SceneDefinition HarrowFieldsScene();

/// Sand, dunes and red mesas around a dry riverbed, with adobe villages between.
engine::SceneDefinition RedMesaScene();

/// Harrow Fields from above, as the match's maps show it; drawn when the map is loaded.
engine::TexturePtr HarrowFieldsMinimap();
/// Red Mesa from above, the same way.
engine::TexturePtr RedMesaMinimap();

/// Makes the battle templates known to `LoadTemplate` and spawnable.
void RegisterBattleTemplates();

}  // namespace content
