#include "content/art/theme/assembly.h"
#include "content/art/theme/theme.h"
#include "content/offline/menu/menu_pages.h"
#include "offline/menu/mission_rewards.h"
#include "offline/menu/missionselectionpage.h"

namespace content::menu_pages {
namespace {

constexpr Color kMissionTint = Color::Hex(0x3d8585, 0.2f);
constexpr Vec2 kCellSize{220, 300};

/// What a mission tile says about its mission: a locked one shows its padlock in place of the
/// number.
void AddMissionWords(Ref<Node> tile, int mission, bool locked) {
  ui::Caption(tile, "Caption", locked ? fmt::format("Mission {}", mission) : "Mission")
      .At(ui::kTop, {0, 28});
  if (locked) {
    ui::LockVeil(tile);
  } else {
    ui::Display(tile, "Number", std::to_string(mission)).At(ui::kCentre, {0, 10});
  }
  ui::CoinChip(tile, "Reward", std::to_string(offline::menu::kMissionRewards[mission]))
      .At(ui::kBottom, {0, 24});
}

/// The playable tile and the locked one of a mission, in one place; the page shows one of them.
/// Every playable tile takes Return: a key goes to the topmost of those in sight, which is the
/// newest mission open in the list's view.
void AddMissionCell(Ref<Node> grid, Ref<om::Missionselectionpage> page, int mission) {
  const Ref<Node> cell = ui::NewWidget(grid, fmt::format("Mission{}", mission), kCellSize)->node();
  auto playable = ui::Tile(ui::Over(cell), "Challengeclicked", page,
                           &om::Missionselectionpage::Challengeclicked, mission)
                      .Fill()
                      .Silent()
                      .HiddenKey(ui::Key::kReturn);
  AddMissionWords(playable.Frame(), mission, false);
  auto locked = ui::Panel(ui::Over(cell), "Locked").Fill();
  AddMissionWords(locked, mission, true);
  page->Totalunlocks.push_back(playable.Frame());
  page->Totallocks.push_back(locked);
}

}  // namespace

void AddMissionPage(Ref<Node> canvas) {
  auto page = ui::Page(canvas, "Missionselectionpage", "Missions", 0.3f);
  const auto missions = page.Frame()->Add<om::Missionselectionpage>();
  missions->Setanim = ui::Slide(page);
  missions->Colorvalue = kMissionTint;
  missions->missionsInList = offline::menu::kMissionCount;
  ui::BackButton(page, "ShowUpgradepage", missions, &om::Missionselectionpage::ShowUpgradepage)
      .Silent();
  ui::IconButton(ui::TitleBar(page), "ShowMenunow", ui::Icon::kHome, missions,
                 &om::Missionselectionpage::ShowMenunow)
      .Silent();
  missions->Availablecash = ui::CoinChip(ui::TitleBar(page), "Availablecash");

  auto list = ui::ScrollList(page, "Missionlist", ui::Flow::kRow, ui::kWideGap)
                  .FillWidth()
                  .Height(kCellSize.y + 40)
                  .At(ui::kCentre);
  missions->_scrollrectref = list;
  for (int mission = 1; mission <= offline::menu::kMissionCount; ++mission) {
    AddMissionCell(list->content->node(), missions, mission);
  }
  ui::Caption(page, "Hint", "Drag the list or scroll to see every mission; Enter plays the newest")
      .At(ui::kBottom, {0, 12});
}

}  // namespace content::menu_pages
