/*
 * Works out a wanted position and look point each frame, from the followed fighter if there is one
 * and otherwise from the whole field, then glides both towards them. The modes share the smoothing
 * state, so switching between them sweeps the view across instead of cutting.
 */
#include "offline/ostrel/watching_camera.h"

#include "engine/input/input.h"
#include "offline/ostrel/controller_script.h"

namespace ostrel {
namespace {

constexpr float kNearest = 16;  ///< Metres back from the middle of the fight.
constexpr float kFarthest = 70;

List<Vec3> FighterPositions() {
  List<Vec3> positions;
  if (!ControllerScript::currentController) return positions;
  for (const Target& fighter : ControllerScript::currentController->GetCurrentTargets()) {
    if (fighter.transform) positions.push_back(fighter.transform->Position());
  }
  return positions;
}

}  // namespace

void WatchingCamera::OnStart() {
  yaw_ = node().EulerAngles().y;
  // Gives the smoothing a start along the present view, so the first frames do not swing round
  // from the origin.
  lookAt_ = node().Position() + node().Forward() * 20.0f;
}

void WatchingCamera::Overlook(Vec3& position, Vec3& lookAt) const {
  const List<Vec3> fighters = FighterPositions();
  if (fighters.empty()) {
    // With nobody registered the camera's present place and look point become the goal.
    position = node().Position();
    lookAt = lookAt_;
    return;
  }
  Vec3 centre = engine::kZero;
  for (const Vec3& fighter : fighters) centre += fighter;
  centre /= static_cast<float>(fighters.Count());
  float spread = 0;
  for (const Vec3& fighter : fighters) spread = std::max(spread, engine::Distance(fighter, centre));
  // Spread is the distance of the farthest fighter from the centre. At the default margin 20 m
  // gives 30 back and a rise of 12, 5 m gives 13.5, raised to 16, and 100 m gives 118, cut to 70.
  const float back = std::clamp(spread * 1.1f + margin, kNearest, kFarthest);
  const Vec3 behind = engine::Euler(0, yaw_, 0) * engine::kBack;
  position = centre + behind * back + Vec3(0, back * height, 0);
  lookAt = centre;
}

void WatchingCamera::FollowNext() {
  if (!ControllerScript::currentController) return;
  const List<Target>& fighters = ControllerScript::currentController->GetCurrentTargets();
  if (fighters.empty()) return;
  // Stays 0 when nobody is followed or the followed one has left the list; after the last fighter
  // the modulo also returns to 0.
  int next = 0;
  for (int i = 0; i < fighters.Count(); ++i) {
    if (fighters[i].transform == followed_) next = (i + 1) % fighters.Count();
  }
  followed_ = fighters[next].transform;
}

bool WatchingCamera::Follow(Vec3& position, Vec3& lookAt) const {
  if (!followed_) return false;
  const Vec3 at = followed_->Position();
  const Vec3 ahead = engine::Normalize(engine::Flat(followed_->Forward()));
  // A normalised direction has length 1, so this catches only a fighter facing straight up or
  // down, which has no level heading; the caller then overlooks the field.
  if (engine::SqrLength(ahead) < 0.5f) return false;
  // Over the shoulder, looking down past the fighter to what lies ahead of it.
  position =
      at - ahead * followDistance + Vec3(0, 1.2f, 0) + engine::Cross(engine::kUp, ahead) * 1.4f;
  lookAt = at + ahead * 6.0f - Vec3(0, 0.6f, 0);
  return true;
}

void WatchingCamera::OnLateFrame() {
  if (engine::Input::WasPressed(engine::Key::kTab)) FollowNext();
  if (engine::Input::WasPressed(engine::Key::kSpace)) followed_ = nullptr;
  // The angle also advances while a fighter is followed, so the wide view resumes further round.
  yaw_ += orbitSpeed * engine::Time::Delta();
  Vec3 position;
  Vec3 lookAt;
  if (!Follow(position, lookAt)) Overlook(position, lookAt);
  const float delta = engine::Time::Delta();
  // Following reacts faster: 0.8 s becomes 0.32 s, and the look point below takes half of that,
  // 0.16 s.
  const float smooth = followed_ ? smoothTime * 0.4f : smoothTime;
  node().SetPosition(engine::SmoothDamp(node().Position(), position, velocity_, smooth, delta));
  lookAt_ = engine::SmoothDamp(lookAt_, lookAt, lookVelocity_, smooth * 0.5f, delta);
  node().LookAt(lookAt_);
}

}  // namespace ostrel
