#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace online {

/// The rolling log of the lobby and the dedicated server, drawn over the screen under the
/// traffic line. Each line also goes to the engine's log.
class ServerLog : public engine::Component {
 public:
  static inline engine::Ref<ServerLog> instance;
  /// Also writes each line to standard output, for a server that runs unattended.
  static inline bool printsToStandardOutput = false;

  std::string log;
  std::string headerLog;  ///< The last traffic line seen.
  std::deque<std::string> myLogQueue;
  float linesize = 20;  ///< Pixels a line.

  static void Log(const std::string& text);

  void OnStart() override;
  void OnDestroy() override;
  void OnGui() override;

 private:
  void Append(const std::string& text);
};

}  // namespace online
