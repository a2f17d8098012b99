#pragma once

namespace engine {

class DrawQueue;

/// Hands over the markers of this frame.
void SubmitDebugMarkers(DrawQueue& queue);

}  // namespace engine
