#pragma once

#include <string_view>

#include "engine/platform/json.h"
#include "playtest/driver.h"

namespace playtest {

/// Carries out one line of a script. The answer has "ok", and "error" when that is false.
engine::Json RunCommand(Driver& driver, std::string_view line);

/// Splits a line as a shell would, with quotes and backslashes. Throws on an open quote.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace playtest
