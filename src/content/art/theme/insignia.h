#pragma once

#include "engine/ui/graphic.h"

/// Small white emblems, to be tinted: a profile's grade and a character's kind.
namespace ui {

/// How many grades have an insignia of their own.
inline constexpr int kGradeInsignia = 10;

/// The insignia of a grade from 1 to `kGradeInsignia`: one to three chevrons, under a bar from the
/// fourth grade and two from the seventh, and a star for the tenth. Made once.
engine::SpritePtr GradeInsignia(int grade);

/// The kinds of character, each with an emblem.
enum class Role { kAllRounder, kSkirmisher, kDefender, kMarksman, kScavenger, kVeteran };
inline constexpr int kRoles = 6;

/// A compass diamond, two darts, a shield, a sight, a bolt or a star. Made once.
engine::SpritePtr RoleEmblem(Role role);

}  // namespace ui
