#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
  float min;
  float max;

  constexpr Spread(float value) : min(value), max(value) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}
};

struct ParticleSettings {
  float duration = 1;  ///< Seconds of emitting.
  bool loops = false;
  bool playOnEnable = true;
  int burst = 0;   ///< Particles at the start.
  float rate = 0;  ///< Particles a second.
  int maxParticles = 200;
  bool worldSpace = true;  ///< False makes them ride with the node.

  float radius = 0;      ///< Of the ball that they start in.
  float coneAngle = 25;  ///< Degrees around the node's forward direction; 180 is all round.
  Spread lifetime = 1;
  Spread speed = 1;
  Spread size = 0.2f;
  Spread spin = 0;    ///< Degrees a second.
  float gravity = 0;  ///< Metres a second, each second, downwards.
  float drag = 0;
  Curve sizeOverLife = 1.0f;
  Gradient colorOverLife = kWhite;

  MeshPtr mesh;       ///< None draws squares that face the camera.
  float stretch = 0;  ///< Seconds of travel by which a square is drawn out, as for sparks.
};

/// Emits and draws particles, in scaled time. They draw on no generator that play depends on.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, MaterialPtr material = nullptr);

  ParticleSettings settings;
  bool emissionEnabled = true;

  /// These four include the systems on the nodes below.
  void Play();
  /// What was emitted lives on.
  void Stop();
  void Clear();
  bool IsAlive() const;

  void Emit(int count);
  bool IsPlaying() const;
  int ParticleCount() const;
  Bounds WorldBounds() const override;
};

}  // namespace engine
