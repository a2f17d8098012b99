#pragma once

#include <span>
#include <string_view>

#include "content/art/gear/weapons.h"
#include "content/art/people/outfit.h"
#include "content/offline/player/first_person_player.h"
#include "offline/ostrel/base_script.h"

/// The offline game's AI soldiers: templates "Character1" to "Character10", each a navigation
/// node that carries the soldier AI, with a detachable animated body on the shared rig.
namespace content {
using namespace engine::vocabulary;

struct SoldierKind {
  std::string_view name;
  art::Outfit outfit;
  art::Weapon weapon;
  ostrel::BaseScript::AIType type;
  /// Before the mission's health replaces it on the ground. What its bullets do to other soldiers
  /// follows from it, a twentieth a hit and twice that between the two teams.
  float health = 50;
  float rateOfFire = 2;  ///< Bursts a second.
  int shotsPerBurst = 1;
  int pelletsPerShot = 1;
  int maxRoundsPerVolley = 10;
  /// Degrees of the bullets' spread, which other soldiers take; the player is hurt along the
  /// barrel.
  float inaccuracy = 3;
  float oddsToThrowGrenade = 0;
  float runSpeed = 4;        ///< Metres a second.
  float damageToPlayer = 1;  ///< Hit points of each shot that reaches the player, of 100.
};

/// Chargers, skirmishers and soldiers who take cover, by turns. The first is index 1.
std::span<const SoldierKind> SoldierKinds();
/// Makes the templates known by name, so that "Character3" loads the third, and the sky-divers
/// "InitialCharacter1" to "InitialCharacter10" that become them.
void RegisterSoldierTemplates();
/// The template of that kind, 1 to 10; built on first use.
Ref<Node> SoldierTemplate(int index);

/// Places a soldier of that kind for a team, its enemies being the other teams named.
Ref<Node> PlaceSoldier(int index, Vec3 position, Quat rotation, int team, List<int> enemies);

}  // namespace content
