/*
 * Turns each kill or plain text into a clone of the badge template, stamped with the time it was
 * shown and appended to a list. The frame step then destroys expired badges and places the
 * survivors by their index in that list. Nothing else moves a badge, so the column closes up by
 * itself when one goes.
 */
#include "online/framework/score/gui_kill_badge_manager.h"

#include <limits>

#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

namespace online {

using namespace engine;

void GUIKillBadgeManager::PushKillText(const std::string& killer, const std::string& victim,
                                       const std::string& killtype) {
  PushText(killer + " <color='#F0C200FF'>" + killtype + "</color> " + victim);
}

void GUIKillBadgeManager::PushText(const std::string& text) {
  if (!killBadge) return;
  const Ref<Node> made = Instantiate(killBadge, Ref<Node>(node()));
  const Ref<GUIKillBadge> badge = made->Get<GUIKillBadge>();
  if (!badge) return made->Destroy();
  if (badge->KillText) badge->KillText->text = text;
  badge->timeTemp = Time::Now();
  badgeList.push_back(badge);
  // The oldest goes on the next frame, however early in the run this is.
  if (badgeList.Count() > ShowLimit) {
    badgeList.front()->timeTemp = -std::numeric_limits<float>::infinity();
  }
}

void GUIKillBadgeManager::OnFrame() {
  const Ref<Widget> shape = killBadge ? killBadge->Get<Widget>() : nullptr;
  const Vec2 size = shape ? shape->SizeDelta() : Vec2(0);
  const float now = Time::Now();
  for (int i = 0; i < badgeList.Count();) {
    const Ref<GUIKillBadge> badge = badgeList[i];
    if (!badge || now - badge->timeTemp > LifeTime) {
      if (badge) badge->node().Destroy();
      // The index stays put after the erase, because the next badge has just moved into this slot.
      badgeList.erase(badgeList.begin() + i);
      continue;
    }
    if (const Ref<Widget> widget = badge->node().Get<Widget>()) {
      // With badges 30 high, index 0 sits at -15 and index 1 at -45.
      widget->SetAnchoredPosition({-size.x / 2, -(i * size.y + size.y / 2)});
      badge->node().SetLocalScale(killBadge->LocalScale());
    }
    ++i;
  }
}

}  // namespace online
