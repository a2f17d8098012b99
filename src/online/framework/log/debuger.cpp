/*
 * Routes the services' log lines through Write, which checks EnableLog for each line.
 */
#include "online/framework/log/debuger.h"

#include "services/ads/native_class.h"

namespace online {

void Debuger::ConnectServices() {
  services::NativeClass::log = [](engine::LogLevel level, std::string_view line) {
    Write(level, line, nullptr);
  };
}

}  // namespace online
