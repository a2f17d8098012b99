/*
 * Drives three independent widget behaviours from their nodes' events: a pop-in scale, a blinking
 * text and a canvas switch.
 */
#include "offline/menu/menu_widgets.h"

#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace offline::menu {

void Buttonanim::OnCreate() { Initialscale = node().LocalScale(); }

void Buttonanim::OnEnable() {
  const Vec3 size = node().LocalScale();
  node().SetLocalScale(Vec3(0, 0, size.z));
  engine::TweenScale(node(), size, growSeconds,
                     {.ease = engine::Ease::kOutBack, .delay = delayvalue, .useRealTime = true});
}

// The tween stops first so that it cannot write over the restored scale. OnEnable takes the node's
// current scale as its goal, so a half-grown size left here would become the next full size.
void Buttonanim::OnDisable() {
  engine::StopTweens(node());
  node().SetLocalScale(Initialscale);
}

void BlinkingText::OnFrame() {
  const Ref<engine::Text> text = node().Get<engine::Text>();
  if (!text) return;
  timer += engine::Time::Delta();
  if (timer >= 0.5f) text->SetEnabled(true);
  // Tested second, so the frame that reaches 1 ends with the text hidden.
  if (timer >= 1) {
    text->SetEnabled(false);
    timer = 0;
  }
}

void Canvashandler::Switch(bool on) {
  if (const Ref<engine::Canvas> canvas = node().Get<engine::Canvas>()) canvas->SetEnabled(on);
}

}  // namespace offline::menu
