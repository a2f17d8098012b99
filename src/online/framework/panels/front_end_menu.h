#pragma once

#include "online/framework/panels/panels_manager.h"

namespace online {

/// The front end's page switcher as the match's network and its room list reach it: they open its
/// pages, join a game through it and show the map chosen on it. The front end's main menu is the
/// one, and makes itself `current`.
class FrontEndMenu : public PanelsManager {
 public:
  /// None outside the front end.
  static inline engine::Ref<FrontEndMenu> current;

  /// The map preset chosen for hosting.
  virtual int ChosenLevel() const = 0;
  /// Joins the game chosen in the room list, or at the address typed in.
  virtual void JoinChosenGame() = 0;
};

}  // namespace online
