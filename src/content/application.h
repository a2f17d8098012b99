#pragma once

#include "engine/app/application.h"

namespace content {

/// What a player starts: every scene of the game, in the order of their positions.
engine::Application GameApplication();

/// The dedicated server, which has a scene list of its own.
engine::Application ServerApplication();
/// Has the dedicated server's log go to standard output too.
void PrintServerLog();

}  // namespace content
