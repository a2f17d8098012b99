#pragma once

#include "content/art/theme/piece.h"
#include "engine/render/picture.h"

namespace ui {

/// A sprite that keeps its aspect, 128 units square at first.
Piece<engine::Image> Picture(Parent parent, std::string name, engine::SpritePtr sprite = nullptr);
/// A texture, such as a map camera's, cut to a disc and framed.
Piece<engine::Image> RoundPicture(Parent parent, std::string name, engine::TexturePtr texture,
                                  float diameter);
/// Fills the screen at any aspect without stretching, and loses what sticks out.
Piece<engine::Image> Backdrop(Parent parent, std::string name, engine::SpritePtr sprite);

engine::SpritePtr SpriteOf(engine::TexturePtr texture);
/// A photograph of what `build` makes, taken when it is first drawn. `key` names it for reuse.
engine::SpritePtr ModelSprite(const std::string& key, engine::TemplateBuilder build,
                              engine::PictureOptions options = {});

/// A plain shape that fills its parent; `kInfinity` rounds it fully.
Piece<engine::Image> Plate(Parent parent, std::string name, Color color, float radius = 0);
/// A soft round light, to stand behind a picture.
Piece<engine::Image> Glow(Parent parent, std::string name, float diameter, Color color = kAccent);
/// Darkness that fades away from one edge (`kTop`, `kLeft`...), to set text off from the world.
Piece<engine::Image> Scrim(Parent parent, Vec2 edge, float depth, float strength = 0.8f);

/// White, and clear in the middle. `reach`, in 0..1, is how far it comes in from the edges.
engine::SpritePtr VignetteSprite(float reach = 0.5f);
Piece<engine::Image> Vignette(Parent parent, std::string name, Color color = kNight,
                              float reach = 0.5f);

}  // namespace ui
