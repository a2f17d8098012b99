#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// None when it is missing, is not a plain file or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step: whenever the process dies, the old contents or the new are
/// there, whole. Returns what went wrong.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file,
                                          std::string_view contents);

/// A new, empty folder that is removed with all in it when this goes. A data folder opened in it
/// is closed first.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
