#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace online {

/// Measures what this peer sends each second, in all and as payload, for the server's log.
class NetworkTracer : public engine::Component {
 public:
  static inline engine::Ref<NetworkTracer> instance;
  static constexpr float kInterval = 1;  ///< Seconds between two readings.

  std::uint64_t userbyteTmp = 0;  ///< The counters at the last reading.
  std::uint64_t totalbyteTmp = 0;
  int userbytePerSec = 0;
  int totalbytePerSec = 0;
  float timeTmp = 0;
  /// The traffic line; empty while no match runs.
  std::string Detail;
  bool ShowGUI = false;  ///< Draws the line by itself.

  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnGui() override;
};

}  // namespace online
