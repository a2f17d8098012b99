#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// On each sky-diving soldier: on its landing puts the ground soldier "Character" +
/// `AIplayerIndexvalue` in its place, with the team that the helicopter gave it and the mission's
/// soldier health.
class CreateAIplayer : public Component {
 public:
  enum class AItype { Followplayer = 0, Tacticalplayer = 1 };
  enum class PlayerTeam { PlayerTeam = 0, AIplayerTeam1 = 1, AIplayerTeam2 = 2 };

  int AIplayerIndexvalue = 1;  ///< Which ground soldier to load.
  int Healthvalue = 100;       ///< Overwritten by the mission's soldier health.
  AItype Currentplayertype = AItype::Followplayer;
  PlayerTeam _Currentplayerteamtype = PlayerTeam::PlayerTeam;

  /// The ground soldier, placed at this object's pose; none when the template is missing.
  Ref<Node> Createplayernow();
  /// The helicopter's choice of team: 1 or 2.
  void Currentplayerteamtype(int team);

  void ListMessages(engine::MessageTable& table) const override;
};

}  // namespace offline::battle
