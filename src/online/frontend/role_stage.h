#pragma once

#include "engine/scene/component.h"

namespace online {

/// The figures that stand on the front end's stage, one a character preset: the pages show the
/// one that the player plays or looks at.
class RoleStage : public engine::Component {
 public:
  engine::List<engine::Ref<engine::Node>> figures;  ///< In preset order.

  /// Only that one stands; any other index leaves the stage empty.
  void Show(int preset) const {
    for (int i = 0; i < figures.Count(); ++i) {
      if (figures[i]) figures[i]->SetActive(i == preset);
    }
  }
  void Hide() const { Show(-1); }
};

}  // namespace online
