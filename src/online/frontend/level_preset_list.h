#pragma once

#include "engine/ui/graphic.h"
#include "online/framework/core/level_manager.h"

namespace online {

/// One map of the list-style map chooser: its picture, name and detail, and a button that picks it.
class GUILevelPresetSelector : public engine::Component {
 public:
  LevelPreset Level;
  bool HasLevel = false;  ///< Whether `Level` was given.
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Detail;
  int Index = 0;

  void OnStart() override;
  /// Picks this map for the next match and goes back; a map still locked is left to be bought on
  /// the map page.
  void Select();
};

/// Fills `Canvas` with one `GUILevelPresetSelector` a map, top to bottom.
class GUILevelPresetsLoader : public engine::Component {
 public:
  static constexpr float kGap = 5;

  engine::Ref<engine::Node> LevelPrefab;  ///< The entry, with a `GUILevelPresetSelector`.
  engine::Ref<engine::Node> Canvas;

  void OnStart() override { DrawGameLobby(); }
  void DrawGameLobby();
};

}  // namespace online
