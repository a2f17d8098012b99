#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"

/// The battle-royale maps and what they spawn: the rules, the rings and the plane.
namespace content {

inline constexpr std::string_view kHarrowFieldsScene = "HarrowFields";
inline constexpr std::string_view kBattleRulesTemplate = "BattleRoyaleRules";
inline constexpr std::string_view kTroopPlaneTemplate = "TroopPlane";
inline constexpr std::string_view kKillBadgeTemplate = "KillBadge";

/// Farmland between villages and a depot, where a match lasts six to ten minutes.
engine::SceneDefinition HarrowFieldsScene();

/// Harrow Fields from above, as the match's maps show it; drawn when the map is loaded.
engine::TexturePtr HarrowFieldsMinimap();

/// Makes the battle templates known to `LoadTemplate` and spawnable.
void RegisterBattleTemplates();

/// What a character needs to ride and to come down from the plane: its driver, its sky-diving
/// and a folded parachute over the shoulders.
void AddRiding(engine::Ref<engine::Node> root);

}  // namespace content
