#include "online/framework/world/tweens.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "online/framework/network/game_network.h"

namespace online {

using namespace engine;

void ScaleTo::OnStart() {
  node().SetLocalScale(from);
  if (repeatCount <= 0) return;
  // Nobody watches a dedicated server, and a pulse of what holds no collider only shows: the
  // hundreds of items that lie about a battle map would cost its frame their tweens and nothing
  // more.
  if (OnDedicatedServer() && !node().GetInChildren<Collider>()) return;
  TweenScale(node(), to, duration, {.delay = delay, .loops = 2 * repeatCount, .pingPong = true});
}

void MoveTo::OnEnable() {
  const TweenOptions options{.ease = Ease::kOutQuad, .delay = delay};
  if (isLocalPosition) {
    node().SetLocalPosition(from);
    TweenLocalPosition(node(), to, duration, options);
  } else {
    node().SetPosition(from);
    TweenPosition(node(), to, duration, options);
  }
}

void UIMoveTo::OnCreate() {
  if (!rectTransform) rectTransform = node().Get<Widget>();
}

void UIMoveTo::OnEnable() {
  if (!rectTransform) return;
  rectTransform->SetAnchoredPosition(from);
  TweenDrivenPosition(rectTransform->node(), Vec3(to, 0), duration,
                      {.ease = Ease::kOutQuad, .delay = delay});
}

}  // namespace online
