#pragma once

#include "engine/ui/graphic.h"
#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// Where the player picks how to play before choosing a gun.
class Modeselectionpage : public SlidingPage {
 public:
  static inline Ref<Modeselectionpage> Obj;

  Ref<engine::Text> Storetext;  ///< Coins.

  void Modeselectionup();
  void ModeselectionDown();
  void Closepopup();
  void Singmodesleected();
  void ShowTeammode();
  void ShowMenunow();

  void OnCreate() override;

 private:
  static constexpr float kCloseDelay = 0.5f;

  void ShowUpgrade();
};

}  // namespace offline::menu
