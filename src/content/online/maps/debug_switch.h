#pragma once

namespace content {

/// The map's debug switch: F3 shows the log on the screen and outlines the triggers.
void AddDebugSwitch();

}  // namespace content
