/*
 * Eases Alpha toward alphaTarget each frame and draws BG over the screen at that opacity; Fade
 * sets start, goal and rate together.
 */
#include "online/framework/panels/fade_component.h"

#include "engine/core/screen.h"
#include "engine/net/network.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/gui.h"

namespace online {

void FadeComponent::OnFrame() {
  // With Delay 1 and frames of 0.1 seconds, a fade from 1 to 0 goes 0.9, 0.81 and so on: the steps
  // shrink, hence the 0.01 cut-off in OnGui.
  Alpha = engine::Lerp(Alpha, alphaTarget, Delay * engine::Time::Delta());
}

void FadeComponent::OnGui() {
  if (!BG) return;
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width),
                            static_cast<float>(engine::Screen::height)};
  engine::Gui::SetDepth(1);
  if (Alpha > 0.01f) engine::Gui::Picture(screen, BG, engine::kWhite.WithAlpha(Alpha));
  if (engine::Network::IsClientActive() && engine::IsSceneLoading() && LoadingBG) {
    engine::Gui::Picture(screen, LoadingBG);
  }
  engine::Gui::SetDepth(0);
}

void FadeComponent::Fade(float start, float end, float delay) {
  Alpha = start;
  alphaTarget = end;
  Delay = delay;
}

}  // namespace online
