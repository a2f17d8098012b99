#pragma once

#include "engine/render/environment.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

/// How a model is photographed. The camera frames the whole of it unless `frame` is given.
struct PictureOptions {
  int width = 256;
  int height = 256;
  Vec3 viewAngles{15, 215, 0};  ///< The camera's; yaw 180 looks at the model's front.
  float fieldOfView = 25;       ///< 0 for no perspective, as for a map.
  float margin = 0.06f;         ///< The share of the picture left free on each side.
  Bounds frame;                 ///< The part of the model to show.
  Color background = kClear;
  Vec3 sunAngles{40, 170, 0};
};

/// A smooth-edged picture of a template or a node, alone and lit by its own sun. It needs graphics.
Bitmap RenderPicture(Ref<Node> model, const PictureOptions& options = {});

/// The same as a texture that costs nothing until it is first drawn. `build` then fills in a
/// template, which is photographed and thrown away.
TexturePtr PictureTexture(TemplateBuilder build, PictureOptions options = {});

}  // namespace engine
