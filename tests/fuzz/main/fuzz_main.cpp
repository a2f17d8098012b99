#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/fault.h"
#include "fuzz/inputs/entry_points.h"

// Each fuzz target is this file with the entry that it feeds named at build time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::HARROWMARCH_FUZZ_ENTRY({reinterpret_cast<const char*>(data), size});
  if (engine::FaultCount() > 0) std::abort();
  return 0;
}
