#pragma once

#include "engine/scene/component.h"

namespace services {

/// Offers the social strip and the small more-games panel while its page shows, and takes them
/// away with the page.
class PageServiceLinks : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace services
