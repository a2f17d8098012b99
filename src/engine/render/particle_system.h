#pragma once

#include <optional>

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
  float delay = 0;     ///< Seconds from `Play` to the start.
  bool loops = false;
  bool playOnEnable = true;
  int burst = 0;   ///< Particles at the start.
  float rate = 0;  ///< Particles a second.
  int maxParticles = 200;
  bool worldSpace = true;  ///< False makes them ride with the node.

  float radius = 0;          ///< Of the ball that they start in.
  Vec3 box;                  ///< The size of a box that they start in, along the node's axes.
  float coneAngle = 25;      ///< Degrees around the node's forward direction; 180 is all round.
  bool onlyConeRim = false;  ///< Sends them all out at that very angle, as a ring.
  Spread lifetime = 1;
  Spread speed = 1;
  Spread size = 0.2f;
  Spread spin = 0;    ///< Degrees a second.
  float gravity = 0;  ///< Metres a second, each second, downwards.
  float drag = 0;
  Vec3 wind;         ///< Metres a second in the world, added to every particle.
  Spread shade = 1;  ///< Darker below 1.
  Curve sizeOverLife = 1.0f;
  Gradient colorOverLife = kWhite;

  MeshPtr mesh;       ///< None draws squares that face the camera.
  float stretch = 0;  ///< Seconds of travel by which a square is drawn out, as for sparks.
};

/// Emits and draws particles, in scaled time. They draw on no generator that play depends on.
/// The node's scale enlarges the whole effect, and switching it off clears it. Without a material,
/// squares are soft dots. A particle's place follows from its age, so unseen ones cost nothing.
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
  bool IsPlaying() const { return state_->playing; }
  int ParticleCount() const { return static_cast<int>(state_->particles.size()); }
  Bounds WorldBounds() const override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  struct Particle {
    double birth;
    float lifetime;
    Vec3 origin;  ///< In the world, or relative to the node.
    Vec3 velocity;
    Quat rotation;
    float scale;  ///< The node's at birth, for one in the world.
    float size;
    float roll;
    float spin;
    float shade;
  };

  /// A particle as it is now, in the world.
  struct Sample {
    Vec3 position;
    Vec3 velocity;
    float size;
    float turn;  ///< Degrees.
    Color color;
  };

  struct State {
    std::vector<Particle> particles;
    bool playing = false;
    bool isFresh = false;  ///< Its clock starts with the next update.
    double cycleStart = 0;
    bool burstIsDue = false;
    float owed = 0;  ///< The fraction of a particle that the rate has run up.
    Vec3 lastPosition;
    std::optional<Random> random;
  };

  static void UpdateAll();
  void Restart();
  void Update();
  void EmitAtRate(float seconds);
  /// `offset` is from where the node is now to where it was at the birth.
  void Spawn(double birth, Vec3 offset);
  Sample SampleOf(const Particle& particle) const;
  void SubmitMeshes(DrawQueue& queue) const;
  void SubmitSquares(DrawQueue& queue) const;

  RunningList<ParticleSystem>::Entry entry_;
  Transient<State> state_;
};

}  // namespace engine
