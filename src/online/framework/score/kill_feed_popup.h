#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace online {

/// A single kill pop-up: the kill count and who killed whom, for a few seconds.
class KillFeedPopup : public engine::Component {
 public:
  engine::Ref<engine::Node> Frame;
  engine::Ref<engine::Text> KillCount;
  engine::Ref<engine::Text> KillDetail;
  float Duration = 3;  ///< Seconds.
  float timeTmp = -1e9f;

  void OnFrame() override;
  void Kill(const std::string& victim, const std::string& killer, int killcount,
            const std::string& killtype);
};

}  // namespace online
