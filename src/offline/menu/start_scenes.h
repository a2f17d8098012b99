#pragma once

#include "engine/scene/component.h"

/// The first scenes of the application's own: the start-up, and the chooser between the games.
namespace offline::menu {

using namespace engine::vocabulary;

/// Opens the chooser before its first frame.
class Loading : public Component {
 public:
  void OnStart() override;
};

/// The chooser's two buttons.
class ChooseManager : public Component {
 public:
  static inline const std::string kOfflineMenu = "Menu";
  static inline const std::string kOnlineMenu = "mainmenu";

  /// The offline game.
  void EnterHarro();
  /// The online game; where this build has none, the chooser stays.
  void EnterVesk();
};

/// Puts the display in full screen once per installation, a second after it first starts.
class FullScreenController : public Component {
 public:
  static inline const std::string kForcedKey = "EnableFullScreen";

  void ShowFullScreen();

  void OnCreate() override;
};

}  // namespace offline::menu
