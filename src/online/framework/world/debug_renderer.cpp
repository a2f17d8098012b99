/*
 * Collects log lines while enabled and draws them as one label. Each line passes through
 * HandleLog, which trims the queue and rebuilds the text, so OnGui only draws.
 */
#include "online/framework/world/debug_renderer.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/gui.h"
#include "online/framework/log/debuger.h"

namespace online {

using namespace engine;

namespace {

std::string NameOf(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "Log";
    case LogLevel::kWarning:
      return "Warning";
    case LogLevel::kError:
      return "Error";
  }
  return "Log";
}

}  // namespace

void DebugRenderer::OnStart() { Debuger::Log("Debug Renderer enabled."); }

void DebugRenderer::OnEnable() {
  // The listener captures this component, so OnDisable has to remove it.
  listener_ = AddLogListener([this](LogLevel level, std::string_view line) {
    HandleLog(std::string(line), {}, NameOf(level));
  });
}

void DebugRenderer::OnDisable() { RemoveLogListener(std::exchange(listener_, -1)); }

void DebugRenderer::HandleLog(const std::string& logString, const std::string& stackTrace,
                              const std::string& type) {
  std::string entry = "\n [" + type + "] : " + logString;
  // The listener never sends this type, since NameOf yields only Log, Warning and Error; it serves
  // direct callers of HandleLog.
  if (type == "Exception") entry += "\n" + stackTrace;
  myLogQueue.push_back(std::move(entry));
  // A screen 1080 pixels high keeps 43 entries, and a tiny one still keeps 1. An entry counts
  // once, however many lines its text has.
  const auto kept =
      static_cast<std::size_t>(std::max(1.0f, static_cast<float>(Screen::height) / kLineHeight));
  while (myLogQueue.size() > kept) myLogQueue.pop_front();
  myLog.clear();
  for (const std::string& each : myLogQueue) myLog += each;
}

void DebugRenderer::OnGui() { Gui::Label(myLog, {.size = 14}); }

}  // namespace online
