#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace online {

enum class LevelType { BattleRoyale = 0, Sandbox = 1 };

/// A map that can be hosted.
struct LevelPreset {
  std::string LevelName;
  std::string Detail;
  int minCount = 1;
  int maxCount = 1;  ///< Players a match holds; the bots fill it up to this.
  int price = 0;     ///< Coins to unlock it.
  std::string SceneName;
  engine::SpritePtr Icon;
  engine::SpritePtr Minimap;  ///< The land seen from above, for the match's maps.
  float MinimapSize = 800;    ///< Units of that picture across at the map's own scale.
  /// The match-rules template, spawned on the server when the map has loaded.
  engine::Ref<engine::Node> GamePlayObject;
  LevelType Type = LevelType::BattleRoyale;
};

/// The maps of the online game, which of them are still locked, and the picture over the screen
/// while a match's map loads.
class LevelManager : public engine::Component {
 public:
  /// Stored under "LevelState", one digit a map: '1' open, '0' locked.
  static constexpr std::string_view kDefaultLevelState = "1000";

  engine::List<LevelPreset> LevelPresets;
  engine::Ref<engine::Node> Preloader;
  std::string currentLevel;  ///< The scene loaded last.
  /// One a map; a map that the stored text does not mention stays locked.
  engine::List<bool> LevelIsLocked;

  /// Lets every map's rules be spawned, on every peer alike.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Reads which maps are open.
  void OnStart() override;
  void OnFrame() override;
  void ListMessages(engine::MessageTable& table) const override;

  /// None beyond the list.
  const LevelPreset* GetLevel(int index) const;
  /// The map of the scene loaded last, or none.
  const LevelPreset* GetCurrentLevel() const;
  bool IsLocked(int id) const { return !LevelIsLocked.HasIndex(id) || LevelIsLocked[id]; }
  /// Stores the new lock state and posts "UnLockLevel". An unknown map is ignored.
  void UnLockLevel(int id);

  void OnGameIsBegin();
  void OnGameplay();

 private:
  void OnSceneLoaded();
  void ShowPreloader(bool shown) const;

  int sceneLoadedListener_ = 0;
};

}  // namespace online
