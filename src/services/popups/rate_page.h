#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "services/popups/service_page.h"

namespace services {

/// Asks for stars. Four or more lead to the store's page and pay; fewer are only thanked.
class RatePage : public ServicePage<RatePage> {
 public:
  using RateSuccessCheck = engine::Event<>;

  /// Raised when the player has rated, whatever the stars.
  static RateSuccessCheck& RateSuccessCallBack();

  Ref<Node> PopUp;
  List<Ref<Node>> FillStars;
  Ref<Node> RateBtn;
  Ref<Node> ThankYouBtn;
  Ref<engine::Text> Desc;

  void Open();
  /// Stars that are lit stay lit.
  void StarClick(int StarCount);
  void RateClick();
  void ThankYouClick();
};

/// Makes its node's button open the rate pop-up until the player has rated.
class RateBtnHandler : public Component {
 public:
  void OnRateSuccess();
  void OnRateFailure();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void SetInteractable(bool interactable);

  int listener_ = 0;
};

}  // namespace services
