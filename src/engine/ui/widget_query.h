#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

/// What a player can see and reach, in tree order, for scripts and tests.
namespace engine {

struct PressableWidget {
  Ref<Node> node;  ///< None for a button of the immediate-mode GUI.
  std::string name;
  std::string label;  ///< Its first visible text that is neither an icon nor a key cap.
  Rect screenRect;
};

struct VisibleText {
  std::string name;
  std::string text;
};

/// Those that a finger at their centre would press: shown, unlocked and not covered.
std::vector<PressableWidget> PressableWidgets();
std::vector<VisibleText> VisibleTexts();

}  // namespace engine
