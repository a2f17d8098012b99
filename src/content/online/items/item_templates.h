#pragma once

namespace content {

/// Makes the online game's items known as templates and as network spawnables. Before hosting or
/// joining.
void RegisterItemTemplates();

}  // namespace content
