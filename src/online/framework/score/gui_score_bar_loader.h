#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "online/framework/players/players_manager.h"

namespace online {

/// A player's row of the scoreboard: name, kills and deaths of its record.
class GUIScoreBar : public engine::Component {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Kills;
  engine::Ref<engine::Text> Deads;
  PlayerData Player;

  void OnCreate() override;
  void OnFrame() override;
};

/// A team's heading row of the scoreboard.
class GUITeamBar : public engine::Component {
 public:
  engine::Ref<engine::Text> TeamName;
};

/// The scoreboard: under each team's heading its players, from the match's registry. It draws
/// itself whenever it is shown, and again whenever the registry changes while it shows.
class GUIScoreBarLoader : public engine::Component {
 public:
  engine::Ref<engine::Widget> Canvas;   ///< Where the rows go; as tall as they are.
  engine::Ref<engine::Node> PlayerBar;  ///< Row template with a `GUIScoreBar`.
  engine::Ref<engine::Node> TeamBar;    ///< Row template with a `GUITeamBar`.

  void OnEnable() override;
  void OnFrame() override;
  void DrawScoreboard();

 private:
  engine::List<engine::Ref<engine::Node>> rows_;
  std::string drawn_;  ///< The registry text that the rows show.
};

}  // namespace online
