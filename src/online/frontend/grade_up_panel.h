#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"

namespace online {

/// The banner that tells of a new grade, which hides itself a while after it is shown.
class GradeUpPanel : public engine::Component {
 public:
  static constexpr float kShownSeconds = 3;

  engine::Ref<engine::Animator> animator;  ///< Its trigger "Show" brings the banner in.
  engine::Ref<engine::Text> GradeLabel;

  void OnEnable() override;
  void HidePanel();
};

/// The welcome page, shown until the player first goes on to the home page in a run.
class WelcomePanel : public engine::Component {
 public:
  /// Remembers that the welcome has been passed, and opens that page.
  void EnterHomePage(const std::string& panelName);
  /// The back key here leaves the application through the publisher's exit call.
  void OnFrame() override;
};

}  // namespace online
