/*
 * Runs a program as a child and talks with it in lines over two pipes, one for each direction.
 * PlaytestProcess adds one JSON answer for each command on top of that. Finish reaps the child and
 * keeps its exit code, after which no signal is sent.
 */
#include "playing/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "support/exec.h"

namespace test {
namespace {

constexpr int kLongestSilence = 300'000;  ///< Milliseconds.

[[noreturn]] void Become(const std::string& program, std::vector<std::string>& arguments,
                         std::vector<std::string>& environment) {
  // The kernel kills the child when the thread that forked it ends, so even a crashed test leaves
  // none behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // putenv keeps the pointer itself, so these strings must live until the exec.
  for (std::string& variable : environment) putenv(variable.data());
  ExecProgram(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / program,
              arguments);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
  // Without this, writing to an ended child would kill the test instead of failing the write in
  // Send.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  // Close-on-exec keeps later children from inheriting these ends, which would hold a pipe open
  // after its owner closed it; the dup2 copies below lose the flag.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + program);
  }
  if (id_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    Become(program, arguments, environment);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
  reader_.emplace(output_);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Finish();
  close(output_);
}

void ChildProcess::Send(const std::string& line) {
  const std::string bytes = line + "\n";
  if (write(input_, bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw std::runtime_error("the process has ended before: " + line);
  }
}

std::string ChildProcess::ReadLine() {
  if (pending_) return *std::exchange(pending_, std::nullopt);
  const std::optional<std::string> line = reader_->Next(kLongestSilence);
  if (!line) throw std::runtime_error("the process gives no answer");
  return *line;
}

bool ChildProcess::HasLine() {
  if (!pending_) pending_ = reader_->Next(0);
  return pending_.has_value();
}

void ChildProcess::Signal(int signal) {
  // A reaped id may already belong to another process.
  if (!exitCode_) kill(id_, signal);
}

int ChildProcess::Finish() {
  if (exitCode_) return *exitCode_;
  close(std::exchange(input_, -1));
  while (reader_->Next(kLongestSilence)) continue;  // A full pipe would hold it up.
  // The loop also ends on silence, and waitpid would then wait for a child that may never exit.
  if (!reader_->IsAtEnd()) Signal(SIGKILL);
  int status = 0;
  waitpid(id_, &status, 0);
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return *exitCode_;
}

engine::Json PlaytestProcess::Receive() {
  const std::string line = ReadLine();
  const engine::Json answer = engine::Json::Parse(line).value_or(engine::Json());
  if (answer["ok"] != true) throw std::runtime_error("playtest answered " + line);
  return answer;
}

}  // namespace test
