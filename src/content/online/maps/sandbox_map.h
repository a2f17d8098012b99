#pragma once

#include "engine/scene/scene_loader.h"

/// The sandbox map, where players fell trees, build, store and cook, and what it places.
namespace content {

inline constexpr std::string_view kHomesteadScene = "Homestead";
inline constexpr std::string_view kSandboxRulesTemplate = "SandboxRules";

/// A homestead in a clearing among woods, with a yard to build on, a cooking fire, a lookout and
/// spawners that keep a few useful things about.
engine::SceneDefinition HomesteadScene();

/// Makes the sandbox templates known to `LoadTemplate` and spawnable.
void RegisterSandboxTemplates();

}  // namespace content
