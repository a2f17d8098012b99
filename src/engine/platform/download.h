#pragma once

#include <functional>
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

  /// What stands in for a web server.
  struct Answer {
    std::string body;
    std::string error;  ///< Empty for a success.
  };
  using Answerer = std::function<Answer(const std::string& address)>;
  /// From now on every web address is answered by `answerer`, in a later frame as a server's
  /// would be, with the same limit on size, and no server is asked. Bundled files are read as
  /// before. An empty answerer gives the addresses back to the network.
  static void AnswerLocally(Answerer answerer);

  bool isDone = false;
  std::string error;  ///< Empty when all went well.
  std::string body;
};

}  // namespace engine
