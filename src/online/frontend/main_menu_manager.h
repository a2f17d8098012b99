#pragma once

#include "online/framework/panels/panels_manager.h"

namespace online {

enum class CorvoGameType { Connect = 0, HostOnline = 1, HostLan = 2, Single = 3 };

/// The front end's page switcher, and where its buttons start a game.
class MainMenuManager : public PanelsManager {
 public:
  static inline engine::Ref<MainMenuManager> menu;

  int SceneStart = 0;  ///< The chosen map's preset.
  engine::Ref<engine::Node> Preloader;
  CorvoGameType StartType = CorvoGameType::Single;

  void OnCreate() override;
  void OnStart() override;

  void LevelSelected(int index);
  void EnterGame(CorvoGameType type);
  void StartSinglePlayer();
  void HostGame();
  void HostGameOnline();
  void ConnectIP();
  void FindInternetGame();
  void StopFindGame();
  void ChangeCharacter();
  void ConnectingDeny();
  void ExitGame();
  void EnterChoose();
};

}  // namespace online
