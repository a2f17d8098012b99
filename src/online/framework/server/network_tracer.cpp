/*
 * Samples the engine's running counters of sent bytes and formats them as one line of text. The
 * totals in the line are fresh every frame, while the rates change only when a new reading is
 * taken.
 */
#include "online/framework/server/network_tracer.h"

#include <fmt/format.h>

#include "engine/net/network.h"
#include "engine/net/transport.h"
#include "engine/scene/time.h"
#include "engine/ui/gui.h"

namespace online {

void NetworkTracer::OnStart() { instance = engine::Ref<NetworkTracer>(this); }

void NetworkTracer::OnDestroy() {
  // Another tracer may have taken the slot since, and its registration must survive this one's
  // end.
  if (instance.Get() == this) instance = nullptr;
}

void NetworkTracer::OnFrame() {
  if (!engine::Network::IsServerActive() && !engine::Network::IsClientActive()) {
    Detail.clear();
    return;
  }
  const std::uint64_t user = engine::UserBytesSent();
  const std::uint64_t total = engine::TotalBytesSent();
  const float now = engine::Time::RealNow();
  if (now - timeTmp >= kInterval) {
    // A counter that went from 5000 to 6200 since the last reading gives 1200.
    userbytePerSec = static_cast<int>(user - userbyteTmp);
    totalbytePerSec = static_cast<int>(total - totalbyteTmp);
    userbyteTmp = user;
    totalbyteTmp = total;
    timeTmp = now;
  }
  Detail = fmt::format("Server Total byte ({}):{}byte/sec | User total byte ({}):{}byte/sec", total,
                       totalbytePerSec, user, userbytePerSec);
}

void NetworkTracer::OnGui() {
  if (ShowGUI) engine::Gui::Label(Detail, {.size = 14});
}

}  // namespace online
