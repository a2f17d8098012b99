#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace online {

/// The skins of the immediate-mode GUI.
class StyleManager : public engine::Component {
 public:
  engine::List<engine::GuiStyle> Skins;

  /// A negative index is the first; none beyond the end.
  const engine::GuiStyle* GetSkin(int i) const;
};

}  // namespace online
