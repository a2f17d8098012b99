/*
 * Gives nodes their movement, either through an animator with clips or through small components
 * that start tweens when they are enabled. Slide builds three clips and a state graph, and the
 * clip that leaves ends with an event that SlideEnd answers by switching the node off. PopIn and
 * Pulse attach a component that restarts its motion at each enabling, while Spinner turns a child
 * node frame by frame. The clock is real time throughout, so a stopped game clock doesn't freeze a
 * menu.
 */
#include "content/art/theme/motion.h"

#include <cmath>

#include "content/art/theme/assembly.h"
#include "engine/animation/tween.h"
#include "engine/scene/message.h"

namespace ui {
namespace {

constexpr float kSlideTime = 0.28f;
constexpr float kSlideDistance = 1400;
constexpr float kPopTime = 0.18f;
constexpr float kPopScale = 0.94f;
constexpr float kPulseScale = 1.06f;
constexpr float kPulseTime = 0.7f;
constexpr float kSpinSpeed = 300;  ///< Degrees a second.

/// Hides a sliding page when its slide out ends.
class SlideEnd : public engine::Component {
 public:
  void Hide() { node().SetActive(false); }
  // The message name must match the event that Slide gives to its "SlideOut" clip. If the two
  // differed, the page would leave the screen but stay active.
  void ListMessages(engine::MessageTable& table) const override {
    table.Add("HideSlidPage", &SlideEnd::Hide);
  }
};

class PopInMotion : public engine::Component {
 public:
  // The starting alpha and scale are set before the tweens begin, so that a node shown a second
  // time doesn't flash at full strength first.
  void OnEnable() override {
    const auto group = node().GetOrAdd<engine::CanvasGroup>();
    group->alpha = 0;
    node().SetLocalScale(kPopScale);
    // The tween keeps a reference to the group and tests it at each step, in case the group is
    // gone before the fade ends.
    engine::TweenValue(node(), 0, 1, kPopTime,
                       [group](float t) {
                         if (group) group->alpha = t;
                       },
                       {.ease = engine::Ease::kOutQuad, .useRealTime = true});
    // This easing runs a little past full size before it settles, which makes the swell.
    engine::TweenScale(node(), Vec3(1), kPopTime,
                       {.ease = engine::Ease::kOutBack, .useRealTime = true});
  }
};

class PulseMotion : public engine::Component {
 public:
  void OnEnable() override {
    node().SetLocalScale(1);
    engine::TweenScale(
        node(), Vec3(kPulseScale), kPulseTime,
        {.ease = engine::Ease::kInOutSine, .loops = -1, .pingPong = true, .useRealTime = true});
  }
  // Disabling can come in the middle of a breath, with the scale at 1.03 for example, so the
  // tweens are stopped first and the size is then put back to 1.
  void OnDisable() override {
    engine::StopTweens(node());
    node().SetLocalScale(1);
  }
};

class Spin : public engine::Component {
 public:
  // Turns by the time passed and not by the frame, so the speed holds at any frame rate. At 300
  // degrees a second a full turn takes 1.2 seconds.
  void OnFrame() override { node().Rotate({0, 0, -kSpinSpeed * engine::Time::RealDelta()}); }
};

// Covers 92% of the way in the first 60% of the time, then eases into place. From 1400 to 0, the
// page is at 112 after 0.168 seconds and at 0 after 0.28. Equal ends make a clip that holds still.
// An event, if named, fires at the last key.
engine::ClipPtr SlideClip(std::string name, Vec2 from, Vec2 to, std::string event = {}) {
  engine::Clip clip{.name = name, .length = kSlideTime, .loops = false};
  clip.tracks.push_back({.position = {{0, Vec3(from, 0)},
                                      {kSlideTime * 0.6f, Vec3(engine::Lerp(from, to, 0.92f), 0)},
                                      {kSlideTime, Vec3(to, 0)}}});
  if (!event.empty()) clip.events.push_back({kSlideTime, std::move(event)});
  return engine::Share(std::move(clip));
}

}  // namespace

Ref<engine::Animator> Slide(Parent page, Vec2 edge) {
  // An edge is given as a fraction of the parent, so its offset from the centre is doubled to a
  // full unit. With the centre at (0.5, 0.5), an edge at (1, 0.5) gives (1400, 0).
  const Vec2 away = (edge - kCentre) * 2.0f * kSlideDistance;
  // The page's own node is animated and not its content area, so the title bar and the background
  // travel too.
  Node& node = *Over(page).Itself();
  node.GetOrAdd<SlideEnd>();
  const engine::ClipPtr in = SlideClip("SlideIn", away, {});
  const engine::ClipPtr shown = SlideClip("Shown", {}, {});
  const engine::ClipPtr out = SlideClip("SlideOut", {}, away, "HideSlidPage");
  // "In" moves on to "Shown" by itself once its clip has played to the end. The other two moves
  // need a trigger, and there is no fade between states because the clips already meet at their
  // ends.
  engine::AnimatorLayer layer{
      .name = "Slide",
      .states = {{.name = "In", .clip = in},
                 {.name = "Shown", .clip = shown},
                 {.name = "Out", .clip = out}},
      // "Setin" is taken from any state, so that it is spent at once rather than waiting to undo
      // the next "Setout".
      .transitions = {{.from = "In", .to = "Shown", .fade = 0, .exitTime = 1.0f},
                      {.to = "In", .when = {engine::Condition::Trigger("Setin")}, .fade = 0},
                      {.to = "Out", .when = {engine::Condition::Trigger("Setout")}, .fade = 0}}};
  const auto animator = node.GetOrAdd<engine::Animator>();
  animator->SetGraph(engine::Share(engine::AnimatorGraph{.layers = {std::move(layer)}}));
  animator->useRealTime = true;
  return animator;
}

// A second call finds the component already there, so motions don't pile up on one node.
void PopIn(Parent thing) { Over(thing).Itself()->GetOrAdd<PopInMotion>(); }

void Pulse(Parent thing) { Over(thing).Itself()->GetOrAdd<PulseMotion>(); }

Piece<Node> Spinner(Parent parent, std::string name, float diameter) {
  constexpr int kPixels = 96;
  // One sprite serves all the spinners. The function returns a distance that is negative inside
  // the shape: the ring lies between 35 and 45 pixels from the middle.
  static const engine::SpritePtr arc = ShapeSprite(kPixels, [](Vec2 p) {
    const Vec2 d = p - Vec2(kPixels / 2.0f);
    const float ring = std::abs(glm::length(d) - 40) - 5;
    const float angle = std::atan2(d.y, d.x);  // The gap is toward +x.
    // The larger of two distances keeps only what is inside both shapes. The second is positive
    // within 0.06 radians of +x, which cuts a gap of about 7 degrees.
    return std::max(ring, 0.6f - std::abs(angle) * 10);
  });
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), Vec2(diameter));
  // The arc turns on a child, about its own middle wherever the spinner is placed.
  const Ref<engine::Widget> turning = engine::AddWidget(widget->node(), "Arc");
  turning->node().Add<engine::Image>(arc, kAccent);
  turning->node().Add<Spin>();
  return Place(widget->node());
}

}  // namespace ui
