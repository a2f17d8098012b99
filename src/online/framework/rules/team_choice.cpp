/*
 * Both questions look up the scene's first TeamChoice afresh, so no answer outlives the map that
 * gave it.
 */
#include "online/framework/rules/team_choice.h"

#include "engine/scene/scene.h"

namespace online {

bool TeamChoice::Offered(std::uint8_t team) {
  const engine::Ref<TeamChoice> choice = engine::FindFirst<TeamChoice>();
  return choice && choice->Offers(team);
}

bool TeamChoice::Stands() { return engine::FindFirst<TeamChoice>() != nullptr; }

}  // namespace online
