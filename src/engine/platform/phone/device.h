#pragma once

#include <string>

namespace engine {

/// What the game asks of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// Whether there is a carrier's or a local network.
  virtual bool IsOnline() const = 0;
  /// The name under which the store knows this application.
  virtual std::string ApplicationId() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

inline std::string StorePageOf(const std::string& applicationId) {
  return "market://details?id=" + applicationId;
}

/// Online unless the settings say otherwise, since the bundled documents need no network. Web
/// addresses go to the system's handler; any other is only logged.
class DesktopDevice : public Device {
 public:
  bool IsOnline() const override;
  std::string ApplicationId() const override;
  void OpenUrl(const std::string& url) override;

  bool fails = false;  ///< Takes it offline.
  /// The program that gets a web address as its one argument.
  std::string urlHandler = "xdg-open";
};

}  // namespace engine
