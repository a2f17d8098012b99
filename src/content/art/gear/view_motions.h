#pragma once

#include "content/art/gear/view_clips.h"
#include "content/art/gear/view_pose.h"

namespace art::view_pose {

/// The key poses of a motion.
Timeline Choreograph(Holding holding, ViewMotion motion);

/// For the guns and the launcher: firing, cycling and reloading.
std::optional<Timeline> ChoreographGun(Weapon gun, ViewMotion motion);

/// How far a walker's hands stray at `phase`, 0 to 1, of two steps.
Vec3 StrideShift(float phase);
Vec3 StrideTurn(float phase);

}  // namespace art::view_pose
