#pragma once

#include <concepts>
#include <functional>
#include <string>

namespace services {

/// The names of the publisher's activity's methods.
struct AD {
  static constexpr char Interstitial[] = "ADInterstitial";
  static constexpr char Video[] = "ADShowVideo";
  static constexpr char NativeNt[] = "ADShowNativeNt";
  static constexpr char Native[] = "ADShowNative";         ///< Takes an ad point's code.
  static constexpr char iconNative[] = "showIconNavtive";  ///< Takes a placement.
  static constexpr char HideNative[] = "ADHideNative";
  static constexpr char Quit[] = "ADShowQuit";
  static constexpr char MoreExciting[] = "ADShowMoreExciting";
  static constexpr char Yscl[] = "YinSiZhengCe";  ///< The privacy policy.
  static constexpr char Alert[] = "ADShowAlert";  ///< Takes the text to show.
  static constexpr char Toast[] = "ADShowTost";
  static constexpr char TestNative[] = "TestADShowNative";
  static constexpr char TestInterstitial[] = "TestADInterstitial";
  static constexpr char TestVideo[] = "TestADShowVideo";
  static constexpr char Ready[] = "onReady";
  static constexpr char ChannelInfo[] = "onChannelInfo";
};

/// The store that the package was built for.
enum class Channel { Null, vivo, huawei, huawei_o, huawei_blank, test, xiaomi, oppo };

/// What that store wants shown.
struct ChannelObj {
  Channel initChannel = Channel::Null;
  std::string mail;  ///< Of the customer service.
  bool moreGames = false;
  bool ysclBtn = false;
  bool showMail = false;
  bool showAdIcon = false;

  bool operator==(const ChannelObj&) const = default;
};

/// Hears whether the video was watched.
using VideoCallback = std::function<void(bool)>;
using ChannelCallback = std::function<void(ChannelObj)>;

/// Calls the publisher's activity by a name of `AD`; `test` puts "Test" before it. Nothing here
/// throws. Only a rewarded video keeps its callback, which hears false at once when the video
/// cannot be asked for.
class AdvertisingSystem {
 public:
  // `test` is a template, since a string literal would sooner become a bool than a string.
  static void Control(const std::string& name, const std::string& parameter = {}) {
    IS_HOSTA_ANDROID(name, parameter, nullptr);
  }
  static void Control(const std::string& name, std::same_as<bool> auto test) {
    Control(name, {}, test, nullptr);
  }
  static void Control(const std::string& name, const std::string& parameter,
                      std::same_as<bool> auto test) {
    Control(name, parameter, test, nullptr);
  }
  static void Control(const std::string& name, const std::string& parameter,
                      VideoCallback callback) {
    IS_HOSTA_ANDROID(name, parameter, std::move(callback));
  }
  static void Control(const std::string& name, const std::string& parameter, bool test,
                      VideoCallback callback) {
    IS_HOSTA_ANDROID(test ? "Test" + name : name, parameter, std::move(callback));
  }
  static void Control(const std::string& name, ChannelCallback callback) {
    IS_HOSTA_ANDROID_CHANNEL(name, {}, std::move(callback));
  }
  static void Control(const std::string& name, const std::string& parameter,
                      ChannelCallback callback) {
    IS_HOSTA_ANDROID_CHANNEL(name, parameter, std::move(callback));
  }

  static void IS_HOSTA_ANDROID(const std::string& name, const std::string& parameter,
                               VideoCallback callback);
  static void IS_HOSTA_ANDROID_CHANNEL(const std::string& name, const std::string& parameter,
                                       ChannelCallback callback);

 private:
  /// Throws `engine::JavaError`.
  static void AndroidCell(const std::string& name, const std::string& parameter);
};

}  // namespace services
