/*
 * Declares what the game asks of a social network, and a desktop version whose account lives in
 * memory. Only the callback of a share carries a result; how initialising and logging in went is
 * read from `IsInitialized` and `Login` once their callbacks run. The desktop version shares
 * without asking for a login first.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SocialLogin {
  std::string userId;
  std::vector<std::string> permissions;
};

// The desktop fills in either `error` or `postId`, and leaves `isCancelled` false.
struct ShareResult {
  bool isCancelled = false;
  std::string error;
  std::string postId;
};

/// A social network's client.
class SocialClient {
 public:
  virtual ~SocialClient() = default;

  virtual bool IsInitialized() const = 0;
  /// `onHide` hears whether the game is shown, whenever that changes.
  virtual void Initialize(std::function<void()> onDone, std::function<void(bool)> onHide) = 0;
  virtual void ActivateApp() = 0;
  /// None while logged out.
  virtual std::optional<SocialLogin> Login() const = 0;
  // `onDone` runs after a failure too. On the desktop an earlier login survives a failed attempt,
  // so `Login` having a value does not prove that this one succeeded.
  virtual void LogIn(std::vector<std::string> readPermissions, std::function<void()> onDone) = 0;
  virtual void LogOut() = 0;
  virtual void ShareLink(const std::string& link, const std::string& title,
                         const std::string& description,
                         std::function<void(const ShareResult&)> onDone) = 0;
};

/// A local account that grants what is asked. Nothing leaves the computer.
class DesktopSocial : public SocialClient {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> onDone, std::function<void(bool)> onHide) override;
  void ActivateApp() override;
  std::optional<SocialLogin> Login() const override { return login_; }
  void LogIn(std::vector<std::string> readPermissions, std::function<void()> onDone) override;
  void LogOut() override;
  void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                 std::function<void(const ShareResult&)> onDone) override;

  bool fails = false;

 private:
  bool initialized_ = false;
  std::optional<SocialLogin> login_;
  // Not stored, so the numbers start again with each run.
  int posts_ = 0;
};

}  // namespace engine
