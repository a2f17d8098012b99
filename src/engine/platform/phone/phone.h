#pragma once

#include "engine/platform/phone/device.h"
#include "engine/platform/phone/game_services.h"
#include "engine/platform/phone/java.h"
#include "engine/platform/phone/push.h"
#include "engine/platform/phone/social.h"

namespace engine {

/// What a phone offers its applications. Answers come in a later frame, at any time scale.
struct Phone {
  Activity* activity;
  JavaClasses* java;
  PushClient* push;
  GameServicesClient* gameServices;
  SocialClient* social;
  Device* device;
};

/// The desktop's stand-ins, unless others are put in their place.
Phone& ThePhone();

/// Each logs its calls, and fails them while its `fails` is set.
struct DesktopPhone {
  DesktopActivity activity;
  DesktopJavaClasses java;
  DesktopPush push;
  DesktopGameServices gameServices;
  DesktopSocial social;
  DesktopDevice device;
};

DesktopPhone& TheDesktop();

}  // namespace engine
