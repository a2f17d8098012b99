#pragma once

#include <string>
#include <vector>

namespace test {

/// Replaces this process with `program`, given `arguments` after its name. Where the tests were
/// built for another processor, the program runs under the same emulator as they do.
[[noreturn]] void ExecProgram(const std::string& program,
                              const std::vector<std::string>& arguments);

}  // namespace test
