#pragma once

#include "engine/core/vocabulary.h"

/// The mission's sky-diving soldiers: templates "InitialCharacter1" to "InitialCharacter10", the
/// same ten people as the ground soldiers "Character1" to "Character10" that replace them on
/// landing, each falling with a ragdoll, a folded canopy and a root collider tagged "AIhitbox".
namespace content {
using namespace engine::vocabulary;

/// Makes the templates known by name.
void RegisterSkyDiverTemplates();

}  // namespace content
