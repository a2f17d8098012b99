#pragma once

#include "engine/scene/component.h"

/// Small behaviours of the menus' widgets.
namespace offline::menu {

using namespace engine::vocabulary;

/// Pops its button in, from nothing to its size, each time it is switched on.
class Buttonanim : public Component {
 public:
  float delayvalue = 1;  ///< Seconds before it grows.
  float growSeconds = 0.5f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 Initialscale;
};

/// Shows its text for the second half of every second.
class BlinkingText : public Component {
 public:
  void OnFrame() override;

 private:
  float timer = 0;
};

/// Switches the canvas on its node, and its pointer handling with it, as the node comes and goes.
class Canvashandler : public Component {
 public:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }

 private:
  void Switch(bool on);
};

}  // namespace offline::menu
