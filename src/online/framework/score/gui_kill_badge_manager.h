#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace online {

/// One line of the kill feed.
class GUIKillBadge : public engine::Component {
 public:
  engine::Ref<engine::Text> KillText;
  float timeTemp = 0;  ///< When it was shown.
};

/// The kill feed: a column of badges, the newest last, each lasting a few seconds.
class GUIKillBadgeManager : public engine::Component {
 public:
  engine::Ref<engine::Node> killBadge;  ///< Template of a badge.
  float LifeTime = 5;                   ///< Seconds a badge lasts.
  int ShowLimit = 4;
  engine::List<engine::Ref<GUIKillBadge>> badgeList;

  void OnFrame() override;

  void PushKillText(const std::string& killer, const std::string& victim,
                    const std::string& killtype);
  void PushText(const std::string& text);
};

}  // namespace online
