#pragma once

#include "engine/core/color.h"

/// Markers for building levels, shown for one frame. They are off in play.
namespace engine {

void SetDebugDrawEnabled(bool enabled);
bool IsDebugDrawEnabled();
void DebugSphere(Vec3 centre, float radius, Color color);
void DebugLine(Vec3 from, Vec3 to, Color color);

}  // namespace engine
