#pragma once

#include "online/framework/panels/front_end_menu.h"

namespace online {

class CharacterCreatorCanvas;

enum class CorvoGameType { Connect = 0, HostOnline = 1, HostLan = 2, Single = 3 };

/// The front end's page switcher, and where its buttons start a game.
class MainMenuManager : public FrontEndMenu {
 public:
  static inline engine::Ref<MainMenuManager> menu;

  int SceneStart = 0;  ///< The chosen map's preset.
  engine::Ref<engine::Node> Preloader;
  CorvoGameType StartType = CorvoGameType::Single;
  engine::Ref<CharacterCreatorCanvas> characterCreator;

  void OnCreate() override;
  void OnStart() override;
  int ChosenLevel() const override { return SceneStart; }
  void JoinChosenGame() override { EnterGame(CorvoGameType::Connect); }

  /// Hosts that map next, with bots up to its size, also after a restart. An unknown map is
  /// ignored.
  void LevelSelected(int index);
  void EnterGame(CorvoGameType type);
  /// Opens the character page instead while the character played is of a locked preset.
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
