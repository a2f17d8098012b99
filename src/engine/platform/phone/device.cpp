/*
 * Answers questions about the device from the settings, and hands web addresses to a desktop
 * program. `OpenUrl` logs every address, then drops it if `fails` is set or `IsWebAddress` refuses
 * it. What remains goes to `StartProgram`, which runs the handler as a process of its own and does
 * not wait for it in the caller's thread.
 */
#include "engine/platform/phone/device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  // Unsigned, since the bytes of UTF-8 letters are negative in a signed `char` and would count as
  // control characters.
  const auto isControl = [](unsigned char letter) { return letter < ' '; };
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, isControl);
}

/// Starts it with none of the game's files and sockets, and returns the error number.
int StartProgram(std::string program, std::string argument) {
  // The child takes these steps in the order they are added. Standard input must be open before
  // the other two are copied from it, and is opened for writing too because they share it.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  char* const words[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, words, environ);
  posix_spawn_file_actions_destroy(&files);
  // A browser may run for hours, and must be waited for to leave no trace.
  if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return error;
}

}  // namespace

bool DesktopDevice::IsOnline() const {
  return !fails && Settings::GetBool("services.online", true);
}

std::string DesktopDevice::ApplicationId() const {
  return Settings::GetString("services.application_id", "com.example.harrowmarch");
}

void DesktopDevice::OpenUrl(const std::string& url) {
  Log("phone: open {}", url);
  if (fails || !IsWebAddress(url)) return;
  if (const int error = StartProgram(urlHandler, url)) {
    LogWarning("Cannot start {}: {}", urlHandler, std::strerror(error));
  }
}

}  // namespace engine
