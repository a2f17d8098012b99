#pragma once

#include "engine/scene/component.h"

namespace services {

/// Offers the social strip and the small more-games panel while its page shows, and takes them
/// away with the page. Pictures that arrive while the page shows bring the panel then.
class PageServiceLinks : public engine::Component {
 public:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OfferMoreGames();

  bool hasOfferedMoreGames_ = false;  ///< In this showing of the page.
};

}  // namespace services
