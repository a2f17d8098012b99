/*
 * Prefixes a message, prints it, then passes the same line to the listeners in order of their ids.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

#include "engine/core/immortal.h"

namespace engine {
namespace {

// Reached through `Immortal`, so a destructor that logs at exit still finds the map.
struct Listeners {
  std::map<int, std::function<void(LogLevel, std::string_view)>> byId;
  int lastId = 0;
};

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  // Indexed by `LogLevel`, so the order must match the enum.
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
  const std::string line = fmt::format("{}{}", kPrefixes[static_cast<int>(level)], text);
  std::fprintf(stderr, "%s\n", line.c_str());
  for (const auto& [id, listener] : Immortal<Listeners>().byId) listener(level, line);
}

int AddLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  auto& listeners = Immortal<Listeners>();
  // Ids count up from 1, and removal does not free one for reuse.
  listeners.byId[++listeners.lastId] = std::move(listener);
  return listeners.lastId;
}

void RemoveLogListener(int id) { Immortal<Listeners>().byId.erase(id); }

}  // namespace engine
