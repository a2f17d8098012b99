/*
 * Builds the scoreboard from the match's player registry by cloning a heading template for each
 * named team and a row template for each player. Enabling the board raises the score manager's
 * toggle and draws; disabling it lowers the toggle. While the board shows, each frame compares the
 * registry's text with the text last drawn, and a difference rebuilds all rows from nothing. A row
 * keeps its own copy of the player record and writes that to its labels every frame.
 */
#include "online/framework/score/gui_score_bar_loader.h"

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "online/framework/core/corvo.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/score/score_manager.h"

namespace online {

using namespace engine;

namespace {

Ref<PlayersManager> Registry() {
  return Corvo::NetworkGameplay ? Corvo::NetworkGameplay->playersManager : nullptr;
}

float HeightOf(const Ref<Node>& row) {
  const Ref<Widget> widget = row ? row->Get<Widget>() : nullptr;
  return widget ? widget->SizeDelta().y : 0;
}

void ShowText(const Ref<Text>& label, const std::string& text) {
  if (!label) return;
  label->text = text;
  if (!label->node().IsActiveSelf()) label->node().SetActive(true);
}

}  // namespace

// The labels stay hidden until the first frame fills them, so the template's placeholder text
// never shows; ShowText switches each one on again.
void GUIScoreBar::OnCreate() {
  for (const Ref<Text>& label : {Name, Kills, Deads}) {
    if (label) label->node().SetActive(false);
  }
}

void GUIScoreBar::OnFrame() {
  ShowText(Name, Player.Name);
  ShowText(Kills, std::to_string(Player.Score));
  ShowText(Deads, std::to_string(Player.Dead));
}

void GUIScoreBarLoader::OnEnable() {
  ShowToggle(true);
  DrawScoreboard();
}

void GUIScoreBarLoader::OnDisable() { ShowToggle(false); }

void GUIScoreBarLoader::ShowToggle(bool shown) {
  if (Corvo::NetworkGameplay && Corvo::NetworkGameplay->scoreManager) {
    Corvo::NetworkGameplay->scoreManager->Toggle = shown;
  }
}

void GUIScoreBarLoader::OnFrame() {
  const Ref<PlayersManager> registry = Registry();
  if (registry && *registry->PlayersData != drawn_) DrawScoreboard();
}

void GUIScoreBarLoader::DrawScoreboard() {
  const Ref<PlayersManager> registry = Registry();
  // Leaving here keeps drawn_ as it was, so OnFrame tries again as long as the registry's text
  // differs from it.
  if (!registry || !Canvas || !PlayerBar) return;
  for (const Ref<Node>& row : rows_) {
    if (row) row->Destroy();
  }
  rows_.clear();
  drawn_ = *registry->PlayersData;
  const float playerHeight = HeightOf(PlayerBar);
  const float teamHeight = HeightOf(TeamBar);
  int r = 0;
  const auto add = [&](const Ref<Node>& source, float height) {
    const Ref<Node> row = Instantiate(source, Ref<Node>(Canvas->node()));
    row->SetActive(true);
    row->SetLocalScale(source->LocalScale());
    if (const Ref<Widget> widget = row->Get<Widget>())
      widget->SetAnchoredPosition({0, -r * height});
    rows_.push_back(row);
    // The counter is shared by headings and players, so each new row lands below all earlier ones.
    ++r;
    return row;
  };
  // Every player once: those of a team that the list lacks, "" too, come after the listed ones.
  List<std::string> teams = registry->TeamsList;
  // With "Red" listed and players in "Red" and "", the loop below goes through "Red" and then "",
  // whose players get no heading.
  for (const PlayerData& player : registry->PlayerList) {
    if (!teams.Contains(player.Team)) teams.push_back(player.Team);
  }
  for (const std::string& team : teams) {
    if (!team.empty() && TeamBar) {
      const Ref<GUITeamBar> heading = add(TeamBar, teamHeight)->Get<GUITeamBar>();
      if (heading && heading->TeamName) heading->TeamName->text = team;
    }
    for (const PlayerData& player : registry->PlayerList) {
      // A record of -1 belongs to nobody: the registry's text leaves it out too.
      if (player.Team != team || player.ID == -1) continue;
      if (const Ref<GUIScoreBar> bar = add(PlayerBar, playerHeight)->Get<GUIScoreBar>()) {
        bar->Player = player;
      }
    }
  }
  const Vec2 size = Canvas->SizeDelta();
  Canvas->SetSizeDelta({size.x, r * playerHeight});
}

}  // namespace online
