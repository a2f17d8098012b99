#pragma once

#include "engine/scene/component.h"
#include "services/ads/advertising_system.h"

namespace services {

using namespace engine::vocabulary;

/// Takes the replies of the publisher's activity, which finds its node by name. The first one
/// lasts for the run.
class AdAndroidMessage : public Component {
 public:
  static inline Ref<AdAndroidMessage> Instance;

  VideoCallback Action;      ///< Pending; the last request wins.
  ChannelCallback ActionCh;  ///< The same for the channel query.
  ChannelObj channel;        ///< The last settings received.

  /// The video was watched, unless `info` is empty.
  void callMsg(const std::string& info);
  /// `info` is why the video failed.
  void callFail(const std::string& info);
  /// `info` is a JSON object, or empty to keep the settings.
  void callChannel(const std::string& info);

  /// Calls the pending video callback, if there is one, and forgets it.
  void AnswerVideo(bool watched);

  void OnCreate() override;
  void ListMessages(engine::MessageTable& table) const override;

 private:
  /// Stops at the first key that is missing or wrong, and returns whether there was none.
  bool ReadChannel(const std::string& json);
};

}  // namespace services
