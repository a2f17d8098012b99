#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/graphic.h"
#include "offline/menu/sliding_page.h"

namespace offline::menu {

/// The gun shop, and the keeper of the offline game's stored progress. Its static functions work
/// in every scene, also where no shop exists: the mission pays rewards through them, and the
/// services pay coins for videos and gifts.
class Upgradepage : public SlidingPage {
 public:
  /// Display values of one gun; what the gun really does is set on the gun itself.
  struct Weapons {
    int Powervalue = 0;
    int Damage = 0;
    int Bullets = 0;
  };

  // The keys of the stored progress. Every reader and writer takes them from here.
  static inline const std::string Gunsunlocked = "GunsunlockedHarrowmarch";
  static inline const std::string Totalcash = "TotalcashNewHarrowmarch";
  static inline const std::string Totalmissionsunlocked = "TotalmissionsunlockedNewHarrowmarch";
  static inline const std::string Sensitivityvalue = "SensitivityvalueNewHarrowmarch";
  static inline const std::string Grenadesavailable = "GrenadesavailableHarrowmarch";
  static inline const std::string Launchersavailable = "LaunchersavailableHarrowmarch";

  /// One character per gun, '1' for owned; gun 0 comes owned.
  static inline const std::string kFirstGuns = "1000000000000000000";

  static inline Ref<Upgradepage> Obj;
  /// The gun shown in the shop, and so the one carried into a mission, owned or not.
  static inline int Gunindexvalue = 0;

  Ref<Node> Upgradecam;  ///< Films the guns; on only while the page is shown.
  Ref<Node> Buytbutton;
  Ref<Node> Playbutton;
  List<int> Gunprices;  ///< Coins; its length is the number of guns on offer.
  Ref<engine::Text> _Pricetext;
  Ref<engine::Text> Availablecahtext;
  Ref<Node> Allweapons;  ///< May be none.
  Ref<engine::Text> Assignpower;
  Ref<engine::Text> Assigndamage;
  Ref<engine::Text> Assignbullets;
  Ref<engine::Text> Assignname;  ///< May be none.
  List<std::string> Gunnames;    ///< One per gun, for `Assignname`.
  Ref<engine::Image> Nextbutton;
  Ref<engine::Image> Previousbutton;
  Ref<Node> Camparentobj;  ///< The rig that glides to the gun shown.
  List<Weapons> UpgradeWeapons;
  List<Ref<Node>> Allguns;   ///< The models, one per gun, each at its own place.
  Color Colorvalue;          ///< The menu background's tint while the shop is up.
  List<Vec3> Gunspositions;  ///< Where the rig goes for each gun.
  float glideRate = 5;       ///< Share of the way the rig goes in a second.

  static int CheckCash();
  static void Addcash(int Cashvalue);
  /// Callers check the balance first.
  static void Deductcash(int Cashvalue);
  static void Unlockbikenow(int indexvalue);
  /// Whether the stored string marks that gun as owned; a string too short for it does not.
  static bool IsGunOwned(int indexvalue);
  /// Stores the first-run value of each key that is missing, and changes nothing else.
  static void Initializedata();
  /// Lets the services pay their coins into the balance and show them on the store and the shop.
  static void ConnectRewards();

  void Upgradeup();
  void UpgradeDown();
  void Closepopup();
  void Disablenow() override;
  void CheckGuns();
  void CheckCashfunc();
  void Nextbuttonclicked();
  void Prevbuttonclicked();
  void Purchasegunnow();
  /// The coins that the balance lacks for the gun shown: 0 when it is owned or within reach.
  int CoinsShort() const;
  void Playbuttonclicked();
  void ShowStorenow();
  void ShowMenunow();
  void Backbuttonclicked();
  void ShowModeselectionpage();
  /// Asks for a rewarded video that pays 1000 coins.
  void GetMoney();

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  static constexpr int kVideoReward = 1000;

  static void StoreCash(std::int64_t balance);
  static constexpr float kCloseDelay = 0.15f;

  int ShownGun() const;

  Vec3 pos;
};

}  // namespace offline::menu
