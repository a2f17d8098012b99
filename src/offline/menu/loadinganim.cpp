/*
 * Starts a sliced scene load when enabled and copies its progress to the bar and the number every
 * frame, through one shared load handle.
 */
#include "offline/menu/loadinganim.h"

#include <cmath>

#include "engine/scene/routine.h"

namespace offline::menu {

void Loadinganim::OnEnable() {
  if (_ProgressBarSlider) _ProgressBarSlider->SetFillAmount(0);
  Run(LoadLevel());
}

Routine Loadinganim::LoadLevel() {
  if (Levelname.empty()) co_return;
  _async = engine::LoadSceneInSlices(Levelname);
  while (!_async->isDone) co_await engine::NextFrame();
}

void Loadinganim::OnFrame() {
  if (!_async) return;
  if (_ProgressBarSlider) _ProgressBarSlider->SetFillAmount(_async->progress + kLead);
  // The image's own fill is read back when there is one; without it the lead needs a cap, or
  // progress 0.95 would show 105.
  const float fill = _ProgressBarSlider ? _ProgressBarSlider->FillAmount()
                                        : std::min(_async->progress + kLead, 1.0f);
  if (_Loadingnumbertext) {
    _Loadingnumbertext->text = std::to_string(static_cast<int>(std::floor(fill * 100 + kRounding)));
  }
}

}  // namespace offline::menu
