#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace online {

class GUICharacterPresetLoader;

/// One character preset of the row-style chooser: its picture and name, and a lock while unbought.
class GUICharacterPreset : public engine::Component {
 public:
  engine::Ref<engine::Image> GUIImage;
  engine::Ref<engine::Text> Name;
  std::string Description;
  int Index = 0;
  bool changeCharacter = false;  ///< Gives the loaded character this preset, or makes a new one.
  engine::Ref<engine::Image> LockImg;
  engine::Ref<GUICharacterPresetLoader> loader;  ///< Whose `Description` shows this one's.

  bool isLock() const { return isLock_; }
  void isLock(bool locked);

  /// A locked preset leads to "CharacterShow", where it can be looked at, and changes nothing.
  void Select();
  void Hover();

 private:
  bool isLock_ = false;
};

/// Lays out one `GUICharacterPreset` a preset in a row, centred in `View` when narrower.
class GUICharacterPresetLoader : public engine::Component {
 public:
  static constexpr float kGap = 5;

  engine::Ref<engine::Node> CharacterPresetPrefab;  ///< A widget with a `GUICharacterPreset`.
  engine::Ref<engine::Node> Canvas;
  engine::Ref<engine::Widget> View;
  engine::Ref<engine::Text> Description;
  bool ChangeCharacter = false;

  void OnStart() override;
};

}  // namespace online
