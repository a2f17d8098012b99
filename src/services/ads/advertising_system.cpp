#include "services/ads/advertising_system.h"

#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/phone/stand_in.h"
#include "services/ads/ad_android_message.h"

namespace services {
namespace {

void LogCall(std::string_view colour, std::string_view name, std::string_view parameter) {
  engine::Log("<color={}> ============== Cell: {} , parame: {} ============ </color>", colour, name,
              parameter);
}

/// That the video was not watched.
void AnswerLater(VideoCallback callback) {
  if (callback) engine::ReplyLater([callback] { callback(false); });
}

}  // namespace

void AdvertisingSystem::IS_HOSTA_ANDROID(const std::string& name, const std::string& parameter,
                                         VideoCallback callback) {
  LogCall("#005aff", name, parameter);
  const bool isVideo = name == AD::Video || name == AD::TestVideo;
  const Ref<AdAndroidMessage> receiver = AdAndroidMessage::Instance;
  // The game may stand paused until it hears of the video, so every request gets its answer:
  // in a later frame, as the activity's would come, since the caller may pause only after asking.
  if (isVideo && !receiver) return AnswerLater(std::move(callback));
  if (isVideo) receiver->Action = std::move(callback);
  try {
    AndroidCell(name, parameter);
  } catch (const engine::JavaError&) {
    if (isVideo) AnswerLater(std::exchange(receiver->Action, nullptr));
  }
}

void AdvertisingSystem::IS_HOSTA_ANDROID_CHANNEL(const std::string& name,
                                                 const std::string& parameter,
                                                 ChannelCallback callback) {
  LogCall("#fbff00", name, parameter);
  if (AdAndroidMessage::Instance) AdAndroidMessage::Instance->ActionCh = std::move(callback);
  try {
    AndroidCell(name, parameter);
  } catch (const engine::JavaError&) {
    // The page keeps the buttons that it has.
  }
}

void AdvertisingSystem::AndroidCell(const std::string& name, const std::string& parameter) {
  engine::ThePhone().activity->Call(name, parameter);
}

}  // namespace services
