#pragma once

#include "content/art/land/climate.h"
#include "engine/render/camera.h"

namespace art {

struct Backdrop {
  Ref<engine::Camera> camera;  ///< Tagged "MainCamera"; it sways gently.
  Ref<Node> stage;  ///< On open ground 6 m before the camera and facing it: a place for a figure.
};

/// Adds a small outpost at sunset, with its light and a camera, for a menu to stand in front of.
Backdrop AddMenuBackdrop(Climate climate = Climate::kGreen);

}  // namespace art
