#pragma once

#include "content/art/gear/weapons.h"
#include "engine/render/texture.h"

namespace art {

/// The size of a scope overlay at which its lens just fits a canvas 720 units high. It is black
/// outside the lens, and large enough to cover every screen from 4:3 to 21:9.
inline constexpr int kScopeOverlayWidth = 1728;
inline constexpr int kScopeOverlayHeight = 972;

/// What the eye sees through a scope, to be drawn over the middle of the screen.
engine::TexturePtr ScopeOverlay(Reticle reticle);
engine::Bitmap PaintScopeOverlay(Reticle reticle);

}  // namespace art
