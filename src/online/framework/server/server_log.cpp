#include "online/framework/server/server_log.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/gui.h"
#include "online/framework/server/network_tracer.h"

namespace online {

constexpr int kFreeLines = 2;  ///< Of the screen's lines: the traffic line and a margin.

void ServerLog::Log(const std::string& text) {
  engine::Log("{}", text);
  if (printsToStandardOutput) {
    std::fputs((text + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  if (instance) instance->Append(text);
}

void ServerLog::Append(const std::string& text) {
  myLogQueue.push_back(text);
  log.clear();
  for (const std::string& line : myLogQueue) log += line + "\n";
  // The oldest line leaves the queue now and the text with the next line.
  if (std::ssize(myLogQueue) > engine::Screen::height / linesize - kFreeLines) {
    myLogQueue.pop_front();
  }
}

void ServerLog::OnStart() { instance = engine::Ref<ServerLog>(this); }

void ServerLog::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void ServerLog::OnGui() {
  if (NetworkTracer::instance) headerLog = NetworkTracer::instance->Detail;
  engine::Gui::Label(headerLog + "\n" + log, {.size = 14});
}

}  // namespace online
