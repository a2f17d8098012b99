/*
 * Animates the entrances of the pages by tweens that run in real time, each first stopping what
 * still moves its node.
 */
#include "services/popups/service_page.h"

#include "engine/animation/tween.h"
#include "engine/ui/widget.h"

namespace services {
namespace {

constexpr float kEntranceHeight = 1000;
constexpr float kSlideTime = 0.4f;  ///< Seconds.
constexpr engine::Ease kSpring = engine::Ease::kOutBack;

}  // namespace

void SlideIn(Ref<Node> panel) {
  const Ref<engine::Widget> widget = panel->Get<engine::Widget>();
  const auto setHeight = [widget](float height) { widget->SetAnchoredPosition({0, height}); };
  // A tween left running would go on setting the height against the new one.
  engine::StopTweens(panel);
  setHeight(kEntranceHeight);
  engine::TweenValue(panel, kEntranceHeight, 0, kSlideTime, setHeight,
                     {.ease = kSpring, .useRealTime = true});
}

void GrowIn(Ref<Node> button, float delay, float seconds) {
  engine::StopTweens(button);
  // Set at once, because the tween first waits out its delay and the button must not show until
  // then.
  button->SetLocalScale(0);
  engine::TweenScale(button, engine::kOne, seconds,
                     {.ease = kSpring, .delay = delay, .useRealTime = true});
}

}  // namespace services
