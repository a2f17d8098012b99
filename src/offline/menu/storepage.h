#pragma once

#include "engine/ui/graphic.h"
#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// The store pop-up: the coin balance, and buttons of which one or two bob for attention.
class Storepage : public SlidingPage {
 public:
  static inline Ref<Storepage> Obj;
  /// Opened from the gun shop, to which closing returns.
  static inline bool IsFromeUpgrade = false;
  static inline bool IsFromTeamselection = false;

  Ref<engine::Text> Availablecashtext;
  List<Ref<engine::Animator>> Allbuttonanims;  ///< The attention animations of the buttons.
  List<Ref<Node>> Allbuttonobjs;               ///< Button i's object, as long as the list above.

  void Storeup();
  void CheckCash();
  void StoreDown();
  void Closepopup();
  /// Back.
  void Showupgradenow();

  void OnCreate() override;

 private:
  static constexpr float kCloseDelay = 1;
  static constexpr int kAttentionDraws = 2;
};

/// The two pop-ups that sell grenade packs and launcher packs for coins.
class Purchasegrenades : public Component {
 public:
  Ref<Node> Granadepopup;
  List<int> Grenadesprices;          ///< Coins for pack i.
  List<int> Assigngrenades;          ///< Grenades in pack i.
  Ref<engine::Text> Availabetext1;   ///< Coins, on the grenade pop-up.
  Ref<engine::Text> Availabletext2;  ///< Coins, on the launcher pop-up.
  Ref<engine::Text> Availablegrenadestext;
  Ref<engine::Text> Availablelaunchertext;
  Ref<Node> Launcherpopup;
  List<int> Launcherprices;
  List<int> AssignLauncher;  ///< Launcher shots in pack i.

  void OpenGreandepoupup();
  void CloseGreandepoupup();
  void Purchasegrenadesnow(int indexvalue);
  void OpenLauncherpoupup();
  void CloseLauncherpoupup();
  void PurchaseLaunchersnow(int indexvalue);

  void OnCreate() override;

 private:
  void ShowGrenadeLabels();
  void ShowLauncherLabels();
};

}  // namespace offline::menu
