/*
 * Takes damage while standing, and turns the board a little each frame towards the pose that its
 * health calls for.
 */
#include "offline/battle/weapons/practice_target.h"

#include "engine/scene/time.h"

namespace offline::battle {

namespace {
constexpr float kLyingPitch = -88;  // Degrees: flat on its back, away from the shooter.
}  // namespace

void PracticeTarget::OnStart() { health_ = health; }

void PracticeTarget::ApplyDamage(float damage, float, Vec3, bool, bool) {
  // Hits on a fallen board are ignored, so only one StandUp() is ever pending.
  if (IsDown()) return;
  health_ -= damage;
  if (IsDown()) CallAfter(standUpAfter, &PracticeTarget::StandUp);
}

void PracticeTarget::StandUp() { health_ = health; }

void PracticeTarget::OnFrame() {
  if (!board) return;
  const float goal = IsDown() ? kLyingPitch : 0;
  // Brings the angle into -180 to 180: 272 read back becomes -88, so the board does not tip the
  // long way round.
  const float now = engine::DeltaAngle(0, board->LocalEulerAngles().x);
  const float pitch = engine::MoveTowards(now, goal, tipSpeed * engine::Time::Delta());
  board->SetLocalEulerAngles({pitch, 0, 0});
}

}  // namespace offline::battle
