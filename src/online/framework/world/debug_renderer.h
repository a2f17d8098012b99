#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace online {

/// Shows the application's log on the screen, newest last, as many lines as fit.
class DebugRenderer : public engine::Component {
 public:
  static constexpr float kLineHeight = 25;  ///< Pixels of screen height for each entry kept.

  std::string myLog;
  std::deque<std::string> myLogQueue;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGui() override;

  void HandleLog(const std::string& logString, const std::string& stackTrace,
                 const std::string& type);

 private:
  int listener_ = -1;
};

}  // namespace online
