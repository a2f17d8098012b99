#pragma once

#include "engine/net/relay/match_maker.h"
#include "engine/ui/controls.h"

namespace online {

/// One row of the room list: a match found by the match maker.
class GUIGameRoom : public engine::Component {
 public:
  engine::Ref<engine::Text> RoomName;
  engine::MatchListing Match;

  void JoinRoom();
};

/// The room list of the "FindGame" page.
class GUIGameRoomLoader : public engine::Component {
 public:
  engine::Ref<engine::Node> RoomTemplate;  ///< A row with a `GUIGameRoom`.
  engine::Ref<engine::Widget> Canvas;      ///< Holds the rows.
  engine::Ref<engine::Text> StatusText;    ///< "Searching...", or why nothing is listed.
  float TimeOut = 10;                      ///< Seconds to wait for matches.
  bool IsRefreshing = true;

  void OnEnable() override { Refresh(); }
  void OnFrame() override;

  void Refresh();
  void DrawGameLobby();

 private:
  engine::Routine LoadRooms();
  void ClearRows();

  float timeTemp_ = 0;
};

}  // namespace online
