#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// There is no such class or method, or the method threw.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using JavaArguments = std::vector<std::variant<std::string, bool, int>>;

/// The publisher's activity, in which the game runs. It replies by messages with one text.
class Activity {
 public:
  /// The node that gets its replies.
  static constexpr char kReceiver[] = "AdAndroidMessage";

  virtual ~Activity() = default;
  /// Throws `JavaError`.
  virtual void Call(std::string_view method, const std::string& parameter) = 0;
};

/// Static methods of the Java classes that are packaged with the game.
class JavaClasses {
 public:
  static constexpr char kPublisherHelper[] = "com.vodr.jni.JNIHelper";
  static constexpr char kWebViewActivity[] = "com.qorel.webviewhandler.WebViewActivity";
  /// The node that gets the web view's replies.
  static constexpr char kWebViewReceiver[] = "WebViewController";

  virtual ~JavaClasses() = default;
  /// Holds no handle to the class afterwards. Throws `JavaError`.
  virtual void CallStatic(std::string_view className, std::string_view method,
                          const JavaArguments& arguments = {}) = 0;
};

/// Plays a placeholder for a rewarded video, and shows texts and dialogs. Ads are only logged.
class DesktopActivity : public Activity {
 public:
  void Call(std::string_view method, const std::string& parameter) override;

  bool fails = false;
};

/// Quits for the publisher's class, and shows the web view's pages as panels.
class DesktopJavaClasses : public JavaClasses {
 public:
  void CallStatic(std::string_view className, std::string_view method,
                  const JavaArguments& arguments) override;

  bool fails = false;
};

}  // namespace engine
