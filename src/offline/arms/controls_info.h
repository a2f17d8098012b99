#pragma once

#include "engine/scene/component.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// Tab hides and shows the controls help; the first Tab also removes the hint that says so.
class ControlsInfo : public engine::Component {
 public:
  Ref<Node> Text01;  ///< The help.
  Ref<Node> Text02;  ///< The one-time hint.
  bool ShowHide = false;

  void OnFrame() override;
};

}  // namespace offline::arms
