#pragma once

#include <string>

#include "engine/scene/component.h"

namespace services {

using namespace engine::vocabulary;

/// Logs in to the social client and shares the game's link. The answers are only logged.
class FacebookController : public Component {
 public:
  static inline Ref<FacebookController> instance;

  List<std::string> perms{"public_profile", "email"};

  /// Logs out when logged in.
  void FBLogIn();
  void FBShare();

  void OnCreate() override;
};

}  // namespace services
