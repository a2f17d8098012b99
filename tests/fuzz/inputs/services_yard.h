#pragma once

#include <string_view>

namespace fuzz {

/// The services as the game starts them, on bare widgets, with the preferences as they stand, for
/// `frames` frames. Both remote configuration documents are `document`, each reader taking its own
/// root from it; a picture that a document names comes back as a real picture when its address
/// ends in ".png", and as a missing file otherwise. Nothing is fetched from the network.
void StartServices(std::string_view document, int frames);

}  // namespace fuzz
