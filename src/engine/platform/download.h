#pragma once

#include <memory>
#include <string>

namespace engine {

/// One file on its way. It never holds up a frame, and is done in a later frame at the earliest.
/// Letting go of it cancels it.
class Download {
 public:
  /// The address is http, https, or "bundled:" and the name of a bundled file. Anything longer than
  /// `largestSize` bytes is an error.
  static std::shared_ptr<const Download> Start(const std::string& address, std::size_t largestSize);
  /// Whether any download is waiting for a server.
  static bool AnyUsesNetwork();

  bool isDone = false;
  std::string error;  ///< Empty when all went well.
  std::string body;
};

}  // namespace engine
