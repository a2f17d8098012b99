#pragma once

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace online {

/// The online game's log switch. A message is anything that `fmt` can write; a context's name
/// follows it.
class Debuger {
 public:
  using Context = engine::Ref<engine::Node>;

  static inline bool EnableLog = false;

  static void Log(const auto& message, Context context = nullptr) {
    Write(engine::LogLevel::kInfo, message, context);
  }
  static void LogWarning(const auto& message, Context context = nullptr) {
    Write(engine::LogLevel::kWarning, message, context);
  }
  static void LogError(const auto& message, Context context = nullptr) {
    Write(engine::LogLevel::kError, message, context);
  }
  /// Takes the services' lines too, which then obey the same switch.
  static void ConnectServices();

 private:
  static void Write(engine::LogLevel level, const auto& message, Context context) {
    if (!EnableLog) return;
    engine::WriteLog(level, context ? fmt::format("{} ({})", message, context->Name())
                                    : fmt::format("{}", message));
  }
};

}  // namespace online
