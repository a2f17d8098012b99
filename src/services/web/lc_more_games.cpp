/*
 * Keeps a rotation of picture tiles: CreateMGList fills them from the hub, and Open shows the one
 * after the last shown, whose index is kept in the preferences.
 */
#include "services/web/lc_more_games.h"

#include "engine/platform/phone/phone.h"
#include "engine/platform/preferences.h"
#include "services/hub/ad_manager.h"

namespace services {
namespace {

constexpr char kLastShownKey[] = "LastShownMGIndex";

}  // namespace

void LCMoreGames::CreateMGList(int count) {
  const List<AdManager::Picture>& pictures = AdManager::instance->MgImgList;
  // The smallest of the three, so neither list is indexed past its end.
  MgListCount = std::min({count, MGList.Count(), pictures.Count()});
  IsCreatedMGList = true;
  for (int tile = 0; tile < MgListCount; ++tile) MGList[tile]->sprite = pictures[tile];
}

void LCMoreGames::Open() {
  if (!IsCreatedMGList) return;
  const int last = engine::Preferences::GetInt(kLastShownKey, -1);
  // Of 3 tiles, last 2 gives first 3, which the remainder below wraps to 0.
  const int first = last >= 0 && last < MgListCount ? last + 1 : 0;
  for (int step = 0; step < MgListCount; ++step) {
    const int shown = (first + step) % MgListCount;
    if (!MGList[shown]->sprite) continue;
    node().SetActive(true);
    // Goes over all tiles, so those outside the rotation are hidden too.
    for (int tile = 0; tile < MGList.Count(); ++tile) MGList[tile]->node().SetActive(tile == shown);
    return engine::Preferences::SetInt(kLastShownKey, shown);
  }
}

void LCMoreGames::MGBtnClick(int index) {
  const List<std::string>& links = AdManager::instance->MgLinkToList;
  if (links.HasIndex(index)) engine::ThePhone().device->OpenUrl(links[index]);
}

}  // namespace services
