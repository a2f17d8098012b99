#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace online {

/// A full-screen fade, and a loading picture over the screen while a match scene loads.
class FadeComponent : public engine::Component {
 public:
  engine::TexturePtr BG;
  engine::TexturePtr LoadingBG;
  float Alpha = 0;
  float alphaTarget = 0;
  float Delay = 0.5f;  ///< Share of the way to the target covered each second.

  void OnStart() override { alphaTarget = Alpha; }
  void OnFrame() override;
  void OnGui() override;

  void Fade(float start, float end, float delay);
  void Fade(float start, float end) { Fade(start, end, 1); }
};

}  // namespace online
