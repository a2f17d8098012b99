/*
 * Hangs particle systems on a gun's nodes: one throws a single case each time its node is shown,
 * the other waits for a caller to emit its smoke.
 */
#include "content/art/effects/firing_effects.h"

#include "content/art/effects/effects.h"
#include "engine/render/particle_system.h"

namespace art {

namespace {

constexpr Color kSmokeGrey = Color::Hex(0xcfcac0);

}  // namespace

// Up to four cases, each living 0.7 s, can be in the air together when shots follow quickly. The
// size is 1 because the mesh is already modelled at its real size.
void AddShellEjection(Ref<Node> node) {
  node->Add<engine::ParticleSystem>(engine::ParticleSettings{.duration = 0.05f,
                                                             .burst = 1,
                                                             .maxParticles = 4,
                                                             .coneAngle = 15,
                                                             .lifetime = 0.7f,
                                                             .speed = {1.8f, 2.6f},
                                                             .size = 1,
                                                             .spin = {-720, 720},
                                                             .gravity = 9.8f,
                                                             .mesh = ShellCaseMesh()});
}

// A puff fades from half opaque to clear as it swells, so it has vanished before it is removed.
void AddMuzzleSmoke(Ref<Node> node) {
  node->Add<engine::ParticleSystem>(engine::ParticleSettings{
      .playOnEnable = false,
      .maxParticles = 12,
      .coneAngle = 20,
      .lifetime = {0.8f, 1.3f},
      .speed = {0.2f, 0.5f},
      .size = {0.04f, 0.08f},
      .wind = {0, 0.4f, 0},
      .sizeOverLife = {{0, 0.5f}, {1, 2.5f}},
      .colorOverLife = {{0, kSmokeGrey.WithAlpha(0.5f)}, {1, kSmokeGrey.WithAlpha(0)}}});
}

}  // namespace art
