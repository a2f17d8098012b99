#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace online {

/// The scene's debug switch: its key shows and hides the on-screen log, with the game's own lines
/// in it, together with the markers of what play leaves unseen, such as the boxes of triggers. The
/// scene starts with both hidden.
class DebugView : public engine::Component {
 public:
  engine::Key key = engine::Key::kF3;
  engine::Ref<engine::Node> log;  ///< The node of the scene's `DebugRenderer`.

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  void Show(bool shown);

 private:
  bool shown_ = false;
  bool logWasOn_ = false;
};

}  // namespace online
