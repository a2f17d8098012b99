#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace engine {

/// A programming error, such as using a dead reference. It ends the current callback; the engine
/// logs it, counts it and goes on. Any fault fails a test.
class Fault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

void ReportFault(std::string_view where, std::string_view what);
int FaultCount();
/// Returns the count and starts it again, for tests that cause a fault on purpose.
int TakeFaultCount();

/// Runs `work`, turning whatever it throws into a counted fault.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportFault(where, error.what());
  }
}

}  // namespace engine
