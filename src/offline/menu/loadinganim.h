#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/graphic.h"

namespace offline::menu {

using namespace engine::vocabulary;

/// A loading bar: whenever it is switched on it loads the scene `Levelname` in slices, and shows
/// how far the load has come.
class Loadinganim : public Component {
 public:
  /// The scene to load; empty loads nothing. It keeps its value for the rest of the run.
  static inline std::string Levelname;

  Ref<engine::Image> _ProgressBarSlider;  ///< Filled as far as the load has come.
  Ref<engine::Text> _Loadingnumbertext;   ///< A bare whole number, without a percent mark.

  bool IsLoading() const { return _async != nullptr; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  /// The bar runs ahead of the load by this much, so that it is full before the scene stands.
  static constexpr float kLead = 0.1f;
  /// Keeps a fill of 0.55 from showing 54 by a float's error.
  static constexpr float kRounding = 1e-3f;

  Routine LoadLevel();

  std::shared_ptr<engine::SceneLoad> _async;
};

}  // namespace offline::menu
