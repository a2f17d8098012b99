#pragma once

#include "engine/render/renderer.h"

/// Switches for the level's detail levels, ticked while the level is built. Each switch clears
/// itself once its action has run; they are looked at once a frame.
namespace offline::battle {
using namespace engine::vocabulary;

class Enablethemeobjects;

/// Over every object with a LOD group in its own hierarchy, each of which holds its detailed and
/// its low model as its first two children.
class Lodhandler : public engine::Component {
 public:
  List<Ref<Node>> Alllodobjects;
  bool Disableobjects = false;  ///< Leaves only the low models on.
  bool Disablelods = false;
  bool Enablelods = false;

  void OnStart() override;
  void OnFrame() override;

 private:
  void KeepLowModels();
  void EnableGroups(bool enabled);
};

/// Over the LOD groups that it lists.
class Lodstatus : public engine::Component {
 public:
  List<Ref<engine::LodGroup>> Alllodobjs;
  bool Enablenow = false;
  bool Disablenow = false;
  bool Getnow = false;  ///< Lists every LOD group in its own hierarchy afresh.
  /// Hands every group's object, switched off, to `_Enablethemeref` to come on in turn.
  bool Assignallobjectstoenabletheme = false;
  Ref<Enablethemeobjects> _Enablethemeref;

  void OnFrame() override;

 private:
  void EnableGroups(bool enabled);
  void HandToTheme();
};

}  // namespace offline::battle
