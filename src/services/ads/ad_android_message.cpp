/*
 * Matches the replies of the Android activity to the callbacks that wait for them. `OnCreate`
 * keeps a single receiver and then reports it ready, while `ListMessages` ties the message names
 * to the methods. A video reply ends in `AnswerVideo`, a channel reply passes through
 * `ReadChannel` first, and both empty the callback's slot as they take it, so one request is
 * answered at most once.
 */
#include "services/ads/ad_android_message.h"

#include "engine/core/log.h"
#include "engine/platform/json.h"

namespace services {
namespace {

constexpr std::string_view kChannelNames[] = {"Null",         "vivo", "huawei", "huawei_o",
                                              "huawei_blank", "test", "xiaomi", "oppo"};

// The place in the table becomes the enum value, so both must keep the same order: "huawei" is
// found at 2, which is `Channel::huawei`.
std::optional<Channel> ChannelNamed(const std::string& name) {
  const auto found = std::ranges::find(kChannelNames, name);
  if (found == std::end(kChannelNames)) return std::nullopt;
  return static_cast<Channel>(found - kChannelNames);
}

template <class T>
bool Store(const std::optional<T>& value, T& setting) {
  if (value) setting = *value;
  return value.has_value();
}

}  // namespace

void AdAndroidMessage::OnCreate() {
  if (Instance && Instance != this) {
    engine::Log("销毁自身");
    node().Destroy();
    return;
  }
  engine::Log("赋值自身instance");
  Instance = this;
  node().KeepAlive();
  channel = {};
  AdvertisingSystem::Control(AD::Ready);
}

void AdAndroidMessage::ListMessages(engine::MessageTable& table) const {
  table.Add("callMsg", &AdAndroidMessage::callMsg);
  table.Add("callFail", &AdAndroidMessage::callFail);
  table.Add("callChannel", &AdAndroidMessage::callChannel);
}

void AdAndroidMessage::callMsg(const std::string& info) {
  engine::Log("接收成功");
  if (!info.empty()) AnswerVideo(true);
}

void AdAndroidMessage::callFail(const std::string& info) {
  engine::Log("err：{}", info);
  AnswerVideo(false);
}

void AdAndroidMessage::AnswerVideo(bool watched) {
  // Emptied before the call, so a callback that asks for another video can fill the slot again.
  if (const VideoCallback callback = std::exchange(Action, nullptr)) callback(watched);
}

void AdAndroidMessage::callChannel(const std::string& info) {
  if (info.empty()) {
    engine::Log("使用默认参数");
  } else {
    engine::Log(" callChannel 接收成功:{}", info);
    // Returns with `ActionCh` still pending, so a later well-formed reply can answer it.
    if (!ReadChannel(info)) return engine::LogError("The channel's settings are malformed");
  }
  if (const ChannelCallback callback = std::exchange(ActionCh, nullptr)) callback(channel);
}

bool AdAndroidMessage::ReadChannel(const std::string& json) {
  const engine::Json sent = engine::Json::Parse(json).value_or(engine::Json());
  // Fields stored before a failure stay changed: a bad "moreGames" still leaves the new channel
  // and mail in place.
  return Store(ChannelNamed(sent["channelName"].AsString().value_or("")), channel.initChannel) &&
         Store(sent["mail"].AsString(), channel.mail) &&
         Store(sent["moreGames"].AsBool(), channel.moreGames) &&
         Store(sent["ysclBtn"].AsBool(), channel.ysclBtn) &&
         Store(sent["showMail"].AsBool(), channel.showMail) &&
         Store(sent["showAdIcon"].AsBool(), channel.showAdIcon);
}

}  // namespace services
