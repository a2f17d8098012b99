#pragma once

#include "engine/ui/graphic.h"

namespace services {

using namespace engine::vocabulary;

/// A strip that offers, in turn, one of the maker's social pages that has not paid its coins yet.
/// It is authored active, so that it can publish itself, and then hides; enabling it opens it.
class SocialBtnsController : public Component {
 public:
  static inline Ref<SocialBtnsController> instance;

  Ref<Node> FacebookBtn;
  Ref<Node> YoutubeBtn;
  Ref<Node> TwitterBtn;
  Ref<Node> InstagramBtn;
  Ref<engine::Text> FBCoinsTxt;
  Ref<engine::Text> YoutubeCoinsTxt;
  Ref<engine::Text> TwitterCoinsTxt;
  Ref<engine::Text> InstagramCoinsTxt;
  int FBRewardCoins = 0;
  int YoutubeRewardCoins = 0;
  int TwitterRewardCoins = 0;
  int InstagramRewardCoins = 0;

  int BtnType = 0;  ///< The four in the order above, from 0.
  bool IsFoundPossibility = false;

  void Open();
  void Close() { node().SetActive(false); }
  /// Shows the next button whose page is unused, and no other.
  void GetBtnDisplay();
  void FacebookBtnClick();
  void YoutubeBtnClick();
  void TwitterBtnClick();
  void InstagramBtnClick();

  void OnCreate() override;
  void OnEnable() override { Offer(); }

 private:
  void Offer();
};

}  // namespace services
