#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace online {

/// A message line that hides itself after a while.
class MessageBox : public engine::Component {
 public:
  engine::Ref<engine::Node> Panel;
  engine::Ref<engine::Text> Content;
  float duration = 1.5f;  ///< Seconds.

  void OnCreate() override;
  /// Ignored while a message shows.
  void Show(const std::string& msg, float duration);
  void ShowPanel();
  void DeactiveSelf();
};

}  // namespace online
