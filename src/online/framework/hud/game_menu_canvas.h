#pragma once

#include "engine/scene/component.h"

namespace online {

/// The pause menu of a match. The match's clock stands while it is open and runs again however
/// it closes.
class GameMenuCanvas : public engine::Component {
 public:
  static constexpr std::string_view kPage = "InGameMenu";

  void OnDisable() override;

  void Resume();
  /// Leaves the match for the front end.
  void Disconnect();

 private:
  static void Hide();
};

}  // namespace online
