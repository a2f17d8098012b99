/*
 * Declares a sliding page that other code reaches through one shared reference and that hands over
 * to the menu, the shop or the store.
 */
#pragma once

#include "engine/ui/graphic.h"
#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// The page of zones; it offers nothing beyond its pictures.
class Zoneselectionpage : public SlidingPage {
 public:
  static inline Ref<Zoneselectionpage> Obj;

  Ref<engine::Text> Availablecash;

  void Zoneselectionup();
  void ZoneselectionDown();
  void Closepopup();
  void Zoneclicked(int zone);
  void ShowUpgradepage();
  void ShowMenunow();
  void Showmodenow();
  void ShowStorenow();
  void ShoTeamselectionnow();

  void OnCreate() override;

 private:
  static constexpr float kCloseDelay = 1;
  // Seconds; shorter than the close delay, so the menu opens before this page is hidden.
  static constexpr float kBackToMenuDelay = 0.5f;
};

}  // namespace offline::menu
