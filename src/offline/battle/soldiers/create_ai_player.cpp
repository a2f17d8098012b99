/*
 * Puts a ground soldier in a landing diver's place. The team message has to arrive before
 * `Createplayernow`, which loads the template, sets its side and then its health.
 */
#include "offline/battle/soldiers/create_ai_player.h"

#include <string>

#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/soldiers/ai_properties.h"
#include "offline/ostrel/health_script.h"

namespace offline::battle {

void CreateAIplayer::ListMessages(engine::MessageTable& table) const {
  table.Add("Currentplayerteamtype", &CreateAIplayer::Currentplayerteamtype);
}

void CreateAIplayer::Currentplayerteamtype(int team) {
  // Other numbers are ignored and the earlier team stays.
  if (team >= 0 && team <= 2) _Currentplayerteamtype = static_cast<PlayerTeam>(team);
}

Ref<Node> CreateAIplayer::Createplayernow() {
  const Ref<Node> source = engine::LoadTemplate("Character" + std::to_string(AIplayerIndexvalue));
  if (!source) return nullptr;
  const Ref<Node> soldier = engine::Instantiate(source, node().Position(), node().Rotation());
  const auto properties = soldier->Get<AIproperties>();
  if (!properties) return soldier;
  // `PlayerTeam` matches neither branch, so the template's own team stands.
  if (_Currentplayerteamtype == PlayerTeam::AIplayerTeam1) {
    properties->AIteamtype = AIproperties::Teamtype::AIteam1;
  } else if (_Currentplayerteamtype == PlayerTeam::AIplayerTeam2) {
    properties->AIteamtype = AIproperties::Teamtype::AIteam2;
  }
  // Must precede the mission's health, because it derives bullet damage from the template's: 100
  // gives 5, while a mission health of 200 would give 10.
  properties->SetTeamsNow();
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    // Levels count from 1, so level 1 reads entry 0; a level outside the list keeps the template's
    // health.
    const int entry = UIcontrol::Levelselected - 1;
    if (entry >= 0 && entry < hud->LevelHealthvalues.Count()) {
      Healthvalue = hud->LevelHealthvalues[entry];
      if (properties->_Healthscriptref) {
        properties->_Healthscriptref->health = static_cast<float>(Healthvalue);
      }
    }
  }
  return soldier;
}

}  // namespace offline::battle
