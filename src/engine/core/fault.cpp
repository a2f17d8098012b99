/*
 * Logs each reported fault and adds it to one count for the whole program, which callers read or
 * reset.
 */
#include "engine/core/fault.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {
int faultCount = 0;
}  // namespace

void ReportFault(std::string_view where, std::string_view what) {
  ++faultCount;
  LogError("fault in {}: {}", where, what);
}

int FaultCount() { return faultCount; }

int TakeFaultCount() { return std::exchange(faultCount, 0); }

}  // namespace engine
