#pragma once

#include "engine/scene/component.h"
#include "services/ads/advertising_system.h"
#include "services/ads/native_class.h"

/// The small scene objects that follow the store channel or ask for an ad.
namespace services {

using namespace engine::vocabulary;

/// Shows those of a page's buttons that the store channel wants.
class ADEvent : public Component {
 public:
  Ref<Node> Email;  ///< Holds a text.
  Ref<Node> MoreGame;
  Ref<Node> YsclBtn;

  void OnCreate() override;

 private:
  void Show(const ChannelObj& channel);
};

/// Keeps its node only if the channel is known to want the ad icon by the time it starts.
class AdShowIcon : public Component {
 public:
  void OnStart() override;
};

/// Asks for the icon ad in the top right corner.
class AdIcon : public Component {
 public:
  void OnStart() override;
};

/// Shows the publisher's banner whenever it is enabled.
class AdController : public Component {
 public:
  BannerLocation BannerName = BannerLocation::LocationNone;

  void OnEnable() override;
};

/// A test panel that fires every ad point.
class AdScene_Controller : public Component {
 public:
  void AdTest();
  void AdComTest();
  void Btn(int num);

  void OnStart() override;
};

/// Shows a button from the first start after ten seconds of play, counted over any number of runs.
class RoleBtnControl : public Component {
 public:
  static inline Ref<RoleBtnControl> _instance;

  Ref<Node> RoleBtn;
  bool CountTime = false;
  float counter = 0;  ///< Seconds towards the next count.

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace services
