#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

enum class LevelType { BattleRoyale = 0, Sandbox = 1 };

/// A map that can be hosted.
struct LevelPreset {
  std::string LevelName;
  std::string Detail;
  int minCount = 1;
  int maxCount = 1;  ///< Players a match holds; the bots fill it up to this.
  int price = 0;
  std::string SceneName;
  /// The match-rules template, spawned on the server when the map has loaded.
  engine::Ref<engine::Node> GamePlayObject;
  LevelType Type = LevelType::BattleRoyale;
};

/// The maps of the online game.
class LevelManager : public engine::Component {
 public:
  engine::List<LevelPreset> LevelPresets;

  /// Lets every map's rules be spawned, on every peer alike.
  void OnCreate() override;

  /// None beyond the list.
  const LevelPreset* GetLevel(int index) const;
};

}  // namespace online
