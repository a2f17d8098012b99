/*
 * Searches for matches and lists them as rows that can be joined. Refresh starts the search and
 * the LoadRooms routine, which waits until OnFrame sees a result or the time runs out. Either way
 * DrawGameLobby then shows what there is. Each row keeps its own match for JoinRoom.
 */
#include "online/framework/lobby/game_room_list.h"

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "online/framework/core/corvo.h"
#include "online/framework/network/game_network.h"
#include "online/framework/panels/front_end_menu.h"

namespace online {

using engine::Ref;

void GUIGameRoom::JoinRoom() {
  if (!Corvo::gameNetwork) return;
  // The match has to be selected before the menu joins the chosen game.
  Corvo::gameNetwork->MatchSelect(Match);
  if (FrontEndMenu::current) FrontEndMenu::current->JoinChosenGame();
}

void GUIGameRoomLoader::Refresh() {
  if (!Corvo::gameNetwork) return;
  Corvo::gameNetwork->FindInternetMatch();
  IsRefreshing = true;
  ClearRows();
  if (StatusText) StatusText->text = "Searching for matches...";
  // A wait left from an earlier press is stopped, so that only the newest one draws.
  StopRoutines();
  Run(LoadRooms());
}

void GUIGameRoomLoader::OnFrame() {
  if (!IsRefreshing || !Corvo::gameNetwork) return;
  const auto& found = Corvo::gameNetwork->MatchListResponse;
  // An empty answer does not end the wait, so "No matches" appears only after TimeOut.
  if (found && !found->empty()) IsRefreshing = false;
}

engine::Routine GUIGameRoomLoader::LoadRooms() {
  timeTemp_ = engine::Time::RealNow();
  while (IsRefreshing && engine::Time::RealNow() - timeTemp_ < TimeOut) {
    co_await engine::NextFrame();
  }
  IsRefreshing = false;
  DrawGameLobby();
}

void GUIGameRoomLoader::ClearRows() {
  if (!Canvas) return;
  for (const Ref<engine::Node>& row : Canvas->node().Children()) row->Destroy();
}

void GUIGameRoomLoader::DrawGameLobby() {
  if (!Canvas || !RoomTemplate || !Corvo::gameNetwork) return;
  const auto& found = Corvo::gameNetwork->MatchListResponse;
  if (StatusText) {
    // A null list means that no answer came, an empty one that there are no matches.
    StatusText->text = !found           ? "The match maker did not answer"
                       : found->empty() ? "No matches in requested room!"
                                        : "";
  }
  if (!found) return;
  ClearRows();
  const float rowHeight = RoomTemplate->Get<engine::Widget>()->SizeDelta().y;
  for (int i = 0; i < found->Count(); ++i) {
    const engine::MatchListing& match = (*found)[i];
    const Ref<engine::Node> row = engine::Instantiate(RoomTemplate, Canvas->node());
    row->SetActive(true);
    const auto widget = row->Get<engine::Widget>();
    widget->SetAnchors({0, 1}, {1, 1});
    widget->SetPivot({0, 1});
    widget->SetSizeDelta({-10, rowHeight});
    // Rows hang downwards from the top: at a height of 40, row 2 sits at -80. The inset of 5 and
    // the width delta of -10 leave an equal margin on both sides.
    widget->SetAnchoredPosition({5, -i * rowHeight});
    const auto room = row->Get<GUIGameRoom>();
    room->Match = match;
    if (room->RoomName) {
      room->RoomName->text = match.name + " Players " + std::to_string(match.currentSize) + "/" +
                             std::to_string(match.maxSize) + (match.isPrivate ? " is Private" : "");
    }
  }
  // The content grows with the rows, so 6 rows of 40 make it 240 high.
  Canvas->SetSizeDelta({Canvas->SizeDelta().x, rowHeight * found->Count()});
}

}  // namespace online
