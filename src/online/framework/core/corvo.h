#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

class AIManager;
class CharacterManager;
class DataManager;
class DedicatedManager;
class GameManager;
class GameNetwork;
class ItemCrafterManager;
class ItemManager;
class LevelManager;
class NetworkGameplayManager;
class PlayerHUDCanvas;
class PlayerManager;
class PlayerSave;

/// Where every part of the online game finds the framework's managers. `CorvoManager` fills it; a
/// manager that the scene lacks stays none.
struct Corvo {
  static inline engine::Ref<AIManager> aiManager;
  static inline engine::Ref<GameNetwork> gameNetwork;
  static inline engine::Ref<GameManager> gameManager;
  static inline engine::Ref<CharacterManager> characterManager;
  static inline engine::Ref<ItemManager> itemManager;
  static inline engine::Ref<ItemCrafterManager> itemCraftManager;
  static inline engine::Ref<PlayerManager> playerManager;
  static inline engine::Ref<PlayerSave> playerSave;
  static inline engine::Ref<LevelManager> levelManager;
  static inline engine::Ref<PlayerHUDCanvas> Hud;
  static inline std::string GameKeyVersion;
  static inline bool IsOnline = false;  ///< Nothing sets it.
  /// Set by each match-rules object when it is created.
  static inline engine::Ref<NetworkGameplayManager> NetworkGameplay;
  static inline engine::Ref<DedicatedManager> dedicatedManager;
  static inline bool IsMobile = false;
  static inline engine::Ref<DataManager> dataManager;
};

/// Fills `Corvo` from the loaded scene when its node is created.
class CorvoManager : public engine::Component {
 public:
  /// The text that peers must share to play together.
  static constexpr std::string_view kVersionText = "harrowmarch-online-1";

  int TargetFrameRate = 60;  ///< Frames a second at most.
  bool IsMobile = false;     ///< Follows the `touch` setting unless a scene sets it.

  void OnCreate() override;
  void OnStart() override;

  /// Finds the first of each manager among the active nodes; survivors of a scene load come first.
  static void FillLocator();
};

}  // namespace online
