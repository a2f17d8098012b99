#pragma once

#include <functional>

namespace engine {

/// Runs `work(begin, end)` over consecutive slices of [0, count), on a few threads of which the
/// calling one is the first, and returns once all are done. For work whose items are independent
/// of each other, so that the result does not depend on how it was sliced. The first exception
/// that a slice throws is thrown again here.
void InParallel(int count, const std::function<void(int begin, int end)>& work);

}  // namespace engine
