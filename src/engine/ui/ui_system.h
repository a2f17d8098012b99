#pragma once

#include <map>

#include "engine/ui/gui_frame.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// What the widget library keeps between frames. Internal to it.
struct UiSystem {
  /// Joins the frame and the drawing when it is first asked for.
  static UiSystem& Instance();

  /// Tells the input whether the keys are a text field's.
  void RefreshTyping() const;

  std::map<std::uint64_t, Canvas*> canvases;  ///< The running ones, by id.
  PointerRouter pointers;
  GuiFrame gui;
  Ref<TextField> focus;
};

}  // namespace engine
