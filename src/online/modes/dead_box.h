#pragma once

#include "engine/render/light.h"
#include "engine/render/particle_system.h"

namespace online {

/// A burnt-out wreck on the map, whose fire lights it for as long as its smoke rises.
class DeadBox : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> smoke;
  engine::Ref<engine::Light> mLight;

  void OnFrame() override;
};

}  // namespace online
