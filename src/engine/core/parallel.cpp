/*
 * Splits a range among short-lived threads, waits for them and passes on the first failure.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// More threads gain little on the work that this is for, and take cores from the drawing.
constexpr unsigned kMostThreads = 8;

}  // namespace

void InParallel(int count, const std::function<void(int begin, int end)>& work) {
  if (count <= 0) return;
  const int threads =
      static_cast<int>(std::min<unsigned>({std::max(std::thread::hardware_concurrency(), 1u),
                                           kMostThreads, static_cast<unsigned>(count)}));
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto slice = [&](int index) {
    try {
      // Neighbouring slices share a bound, so none overlap or leave gaps: 10 items on 4 threads
      // split at 2, 5 and 7.
      work(count * index / threads, count * (index + 1) / threads);
    } catch (...) {
      // An exception that escaped a helper thread would end the process, so it is kept for the
      // caller.
      const std::scoped_lock lock(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    // Leaving this block joins the helpers, so `failure` can be read below without the lock.
    std::vector<std::jthread> helpers;
    for (int index = 1; index < threads; ++index) helpers.emplace_back(slice, index);
    slice(0);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
