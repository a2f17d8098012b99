#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "playtest/line_reader.h"

namespace test {

/// A program of `build/bin`, with its standard input and output on pipes. It does not outlive the
/// test.
class ChildProcess {
 public:
  /// Each of `environment` is "NAME=value", or "NAME" to unset it.
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               std::vector<std::string> environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  void Send(const std::string& line);
  /// Throws when the output ends or stays silent for minutes.
  std::string ReadLine();
  /// Whether a whole line has come, which `ReadLine` then gives at once; it never waits.
  bool HasLine();
  void Signal(int signal);
  /// Closes its input and waits for its exit code; -1 when a signal ended it.
  int Finish();
  pid_t Id() const { return id_; }

 private:
  pid_t id_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::optional<playtest::LineReader> reader_;
  std::optional<std::string> pending_;  ///< A line that `HasLine` has read.
  std::optional<int> exitCode_;
};

/// Another player, or a server: `playtest` in a process of its own.
class PlaytestProcess : public ChildProcess {
 public:
  explicit PlaytestProcess(std::vector<std::string> arguments = {},
                           std::vector<std::string> environment = {})
      : ChildProcess("playtest", std::move(arguments), std::move(environment)) {}

  /// The answer to the oldest command given by `Send`. Throws unless it is "ok".
  engine::Json Receive();
  /// Whether the answer to the oldest command given by `Send` has come.
  bool Answered() { return HasLine(); }
  engine::Json Do(const std::string& command) {
    Send(command);
    return Receive();
  }
};

}  // namespace test
