/*
 * Cuts the bytes from a descriptor into lines, keeping an unfinished one in the buffer across
 * calls.
 */
#include "playtest/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace playtest {

std::optional<std::string> LineReader::Next(int milliseconds) {
  while (!closed_ && buffer_.find('\n') == std::string::npos) {
    pollfd input{.fd = descriptor_, .events = POLLIN};
    if (poll(&input, 1, milliseconds) <= 0) return std::nullopt;
    char bytes[4096];
    const ssize_t count = read(descriptor_, bytes, sizeof bytes);
    if (count > 0) buffer_.append(bytes, count);
    closed_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
  }
  if (buffer_.empty()) return std::nullopt;
  // At the end of the input the last line may lack its newline: find then gives npos, and the
  // whole rest is taken.
  const std::string line = buffer_.substr(0, buffer_.find('\n'));
  buffer_.erase(0, line.size() + 1);
  return line;
}

}  // namespace playtest
