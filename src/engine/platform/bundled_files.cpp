#include <system_error>

#include "engine/platform/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The build keeps `data` beside `bin`; test programs are one folder further down.
fs::path FindBundledFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  for (fs::path folder = program.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (folder.filename() == "bin") return folder.parent_path() / "data";
  }
  return program.parent_path() / "data";
}

}  // namespace

fs::path BundledFile(const fs::path& name) {
  static const fs::path folder = FindBundledFolder();
  return folder / name;
}

}  // namespace engine
