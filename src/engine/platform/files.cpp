/*
 * Reads whole files, replaces files by way of a temporary neighbour, and ties a temporary folder
 * to an object's lifetime. A replacement is written, synced, closed and then renamed over the
 * target; the first error skips the rename, is returned, and has the temporary file removed.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/platform/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view contents) {
  // One write may take only part of the contents, so the loop goes on with the rest. An
  // interrupted call took nothing and is repeated.
  while (!contents.empty()) {
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) contents.remove_prefix(written);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  std::ifstream stream;
  if (!error) stream.open(file, std::ios::binary);
  if (!stream.is_open()) return std::nullopt;
  std::string contents(std::istreambuf_iterator<char>(stream), {});
  // Nothing read from a file that has a size is a failed read; a file of size zero gives an empty
  // string.
  if (contents.empty() && size > 0) return std::nullopt;
  return contents;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view contents) {
  // Named for the process, since a game and a server may share one folder.
  const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return LastError();
  std::error_code error = WriteAndSync(descriptor, contents);
  // Closing happens after a failed write too, but its error does not hide the earlier one.
  if (close(descriptor) != 0 && !error) error = LastError();
  if (!error) fs::rename(temporary, file, error);
  if (error) unlink(temporary.c_str());
  return error;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "harrowmarch-XXXXXX";
  // Fills in the six X's within the string itself, so afterwards `pattern` is the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(LastError(), "no temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // A data folder that went on being used would be made again by its next write.
  if (!DataFolder().empty()) {
    const fs::path inside = fs::absolute(DataFolder(), ignored).lexically_normal();
    const fs::path relative =
        inside.lexically_relative(fs::absolute(path_, ignored).lexically_normal());
    // For a temporary folder /tmp/a, a data folder /tmp/a/save gives "save" and is closed, while
    // /tmp/b gives "../b" and stays open.
    if (!relative.empty() && *relative.begin() != "..") CloseDataFolder();
  }
  fs::remove_all(path_, ignored);
}

}  // namespace engine
