/*
 * Keeps a list of particles whose random values are fixed at birth, and works out where each one
 * is now from its age alone. Once a frame UpdateAll walks the running systems: each drops its
 * expired particles, then moves its emission cycle on and spawns by burst and by rate. Submit
 * samples the list at the current time and hands over either meshes or squares that face the
 * camera. Restart only raises flags for the next update to act on, whereas Emit spawns at once.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_queue.h"
#include "engine/render/mesh_buffers.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

/// Metres in one frame beyond which an emitter has jumped, and leaves no particles along the way.
constexpr float kLongestMotion = 25;

float Draw(Random& random, Spread spread) { return random.Range(spread.min, spread.max); }

// The largest axis wins and signs are dropped, so an uneven or mirrored node still gives one
// factor that is not negative: (-2, 1, 1) gives 2.
float ScaleOf(const Node& node) {
  const Vec3 scale = glm::abs(node.WorldScale());
  return std::max({scale.x, scale.y, scale.z});
}

Vec3 DirectionInCone(Random& random, const ParticleSettings& settings) {
  const float rim = std::cos(Radians(settings.coneAngle));
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
  // crowding them at its middle. At 180 degrees the rim is -1 and the whole sphere is covered.
  const float along = settings.onlyConeRim ? rim : random.Range(rim, 1.0f);
  const float around = random.Range(0.0f, 2 * kPi);
  return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - Square(along), 0.0f)),
          along};
}

const Material& SoftDot() {
  constexpr int kSize = 32;
  const auto paint = [](Bitmap& bitmap) {
    for (int i = 0; i < kSize * kSize; ++i) {
      // Measured from the pixel's centre, in units that put the picture's edge at 1: column 16
      // gives 16.5 / 16 - 1, about 0.03.
      const float radius = Length((Vec2(i % kSize, i / kSize) + 0.5f) * (2.0f / kSize) - 1.0f);
      bitmap.pixels[i] = kWhite.WithAlpha(SmoothStep(1, 0.2f, radius));
    }
  };
  static const Material material{.shading = Shading::kUnlit,
                                 .blend = Blend::kAlpha,
                                 .texture = Texture::Painted(kSize, kSize, paint)};
  return material;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr material)
    : settings(std::move(settings)) {
  this->material = std::move(material);
  castsShadows = false;
}

void ParticleSystem::Play() {
  for (const auto& system : node().GetAllInChildren<ParticleSystem>()) {
    // A loop that is already playing is left alone, so repeated calls do not disturb its cycle; a
    // one-shot starts over even midway.
    if (!system->IsPlaying() || !system->settings.loops) system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : node().GetAllInChildren<ParticleSystem>()) {
    system->state_->playing = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : node().GetAllInChildren<ParticleSystem>()) {
    system->state_->particles.clear();
  }
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(node().GetAllInChildren<ParticleSystem>(), [](const auto& system) {
    // A system still waiting out its delay counts as alive, since it is playing from Restart on.
    return system->IsRunning() && (system->IsPlaying() || system->ParticleCount() > 0);
  });
}

void ParticleSystem::Emit(int count) {
  // Asks neither whether the system plays nor whether emission is enabled; only maxParticles
  // limits it.
  for (int i = 0; i < count; ++i) Spawn(Time::ExactNow(), kZero);
}

void ParticleSystem::OnEnable() {
  static bool joined = false;
  // The first system to be enabled registers the update for all of them, so it must happen just
  // once.
  if (!std::exchange(joined, true)) FrameLoop::AddWork(Stage::kPresentation, UpdateAll);
  Renderer::OnEnable();
  // This is the list that UpdateAll walks, apart from the base class's private entry of the same
  // name, so both must be entered and left.
  entry_.Enter(*this);
  if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  state_->particles.clear();
  state_->playing = false;
  entry_.Leave();
  Renderer::OnDisable();
}

// Nothing is emitted before the frame's update, so a pooled effect may be placed after it is
// started.
void ParticleSystem::Restart() {
  state_->playing = true;
  state_->isFresh = true;
}

void ParticleSystem::UpdateAll() {
  for (ParticleSystem* system : RunningList<ParticleSystem>::All()) system->Update();
}

void ParticleSystem::Update() {
  State& state = *state_;
  const double now = Time::ExactNow();
  // Comes before the check of playing, so that the particles of a stopped system still run out.
  std::erase_if(state.particles, [now](const Particle& particle) {
    return now - particle.birth >= particle.lifetime;
  });
  if (!state.playing) return;
  if (std::exchange(state.isFresh, false)) {
    state.cycleStart = now + settings.delay;
    state.burstIsDue = true;
    // One whole particle is owed from the outset, so the rate emits at once rather than after 1 /
    // rate seconds.
    state.owed = 1;
    state.lastPosition = node().Position();
  }
  const auto elapsed = static_cast<float>(now - state.cycleStart);
  if (elapsed < 0) {
    // A trail that starts late begins where its emitter is then, not where it was put.
    state.lastPosition = node().Position();
    return;
  }
  // The flag is cleared even while emission is disabled: a burst missed then is dropped, not saved
  // up.
  if (std::exchange(state.burstIsDue, false) && emissionEnabled) Emit(settings.burst);
  EmitAtRate(Time::Delta());
  // Tested after the burst, so even a duration of zero gives one burst before a one-shot ends.
  if (elapsed < settings.duration) return;
  state.playing = settings.loops;
  // Adding the duration, rather than taking the present time, keeps loops from drifting by the
  // part of a frame that each overshoots.
  state.cycleStart += settings.duration;
  state.burstIsDue = true;
}

void ParticleSystem::EmitAtRate(float seconds) {
  if (settings.rate <= 0) return;
  const Vec3 position = node().Position();
  // The position is stored before the next check, so that moving with emission disabled leaves no
  // trail once it is enabled again.
  Vec3 back = std::exchange(state_->lastPosition, position) - position;
  if (!emissionEnabled || seconds <= 0) return;
  if (Length(back) > kLongestMotion) back = kZero;
  // Spreads the births over the frame. With a rate of 10, 0.25 seconds and nothing owed, 2.5 are
  // due: one is born 0.15 seconds ago at 0.6 of the way back, one 0.05 seconds ago at 0.2, and 0.5
  // stays owed for the next frame.
  for (state_->owed += settings.rate * seconds; state_->owed >= 1;) {
    const float age = std::min(--state_->owed / settings.rate, seconds);
    Spawn(Time::ExactNow() - age, back * (age / seconds));
  }
}

void ParticleSystem::Spawn(double birth, Vec3 offset) {
  if (ParticleCount() >= settings.maxParticles) return;
  if (!state_->random) state_->random.emplace(Id());
  Random& random = *state_->random;
  const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
  // Braced initialisers run in order, so moving a field changes which random number each one gets.
  // The least lifetime keeps SampleOf from dividing by zero.
  Particle particle{.birth = birth,
                    .lifetime = std::max(Draw(random, settings.lifetime), 1e-4f),
                    .origin = random.InsideUnitSphere() * settings.radius + inBox * settings.box,
                    .velocity = DirectionInCone(random, settings),
                    .scale = 1,
                    .size = Draw(random, settings.size),
                    .roll = random.Range(0.0f, 360.0f),
                    .spin = Draw(random, settings.spin),
                    .shade = Draw(random, settings.shade)};
  particle.velocity *= Draw(random, settings.speed);
  // A particle in the world takes the node's pose once, here. One that rides stays in the node's
  // space, ignores the offset and is transformed at each sample.
  if (settings.worldSpace) {
    particle.rotation = node().Rotation();
    particle.scale = ScaleOf(node());
    particle.origin = node().TransformPoint(particle.origin) + offset;
    particle.velocity = particle.rotation * particle.velocity;
  }
  state_->particles.push_back(particle);
}

ParticleSystem::Sample ParticleSystem::SampleOf(const Particle& particle) const {
  const float age = std::max(static_cast<float>(Time::ExactNow() - particle.birth), 0.0f);
  // The seconds that the first speed, and the square seconds that gravity, have been worth.
  const float drag = settings.drag;
  const bool drags = drag > 0.01f;
  // Closed forms, so no step depends on the frame rate. With a drag of 2 at age 1, left is 0.135,
  // coasted 0.432 and fallen 0.284, against 1, 1 and 0.5 without drag. Tiny drags take the plain
  // branch, which avoids dividing by almost nothing.
  const float left = drags ? std::exp(-drag * age) : 1;
  const float coasted = drags ? (1 - left) / drag : age;
  const float fallen = drags ? (age - coasted) / drag : age * age / 2;

  const bool rides = !settings.worldSpace;
  const float scale = rides ? ScaleOf(node()) : particle.scale;
  const Vec3 origin = rides ? node().TransformPoint(particle.origin) : particle.origin;
  const Vec3 thrown = rides ? node().TransformDirection(particle.velocity) : particle.velocity;
  const Vec3 pull = kDown * settings.gravity;
  const float life = age / particle.lifetime;
  // The origin is already a world position, so only the path travelled since birth is scaled, wind
  // and gravity included.
  return {origin + (thrown * coasted + pull * fallen + settings.wind * age) * scale,
          (thrown * left + pull * coasted + settings.wind) * scale,
          particle.size * settings.sizeOverLife.Evaluate(life) * scale,
          particle.roll + particle.spin * age,
          settings.colorOverLife.Evaluate(life).Shaded(particle.shade) * tint};
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : state_->particles) {
    const Sample sample = SampleOf(particle);
    bounds.Add(Bounds::Around(sample.position, Vec3(sample.size)));
  }
  return bounds;
}

void ParticleSystem::Submit(DrawQueue& queue) {
  // A node at zero scale hides even world-space particles that were born at a larger one.
  if (state_->particles.empty() || ScaleOf(node()) == 0) return;
  // By the particles' own reach: smoke left behind stays where it was put.
  if (drawDistance < kInfinity && queue.GetView().ApparentDistance(WorldBounds()) > drawDistance)
    return;
  settings.mesh ? SubmitMeshes(queue) : SubmitSquares(queue);
}

void ParticleSystem::SubmitMeshes(DrawQueue& queue) const {
  MeshBuffers& mesh = MeshBuffers::Of(settings.mesh);
  for (const Particle& particle : state_->particles) {
    const Sample sample = SampleOf(particle);
    const Quat emitter = settings.worldSpace ? particle.rotation : node().Rotation();
    // The spin so far goes into the first angle and the random roll into the third, so meshes with
    // equal spin still differ.
    const Quat tumble = Euler(sample.turn - particle.roll, 0, particle.roll);
    const Mat4 world = Compose(sample.position, emitter * tumble, Vec3(sample.size));
    queue.Add(
        {&mesh, material.get(), sample.color, mesh.LocalBounds().Transformed(world), castsShadows},
        world);
  }
}

void ParticleSystem::SubmitSquares(DrawQueue& queue) const {
  const View& view = queue.GetView();
  const Vec3 viewRight = view.rotation * kRight;
  const Vec3 viewUp = view.rotation * kUp;
  DrawItem item{.material = material ? material.get() : &SoftDot()};
  for (const Particle& particle : state_->particles) {
    const Sample sample = SampleOf(particle);
    const Vec2 turn = Vec2(std::cos(Radians(sample.turn)), std::sin(Radians(sample.turn)));
    Vec3 along = (viewRight * turn.x + viewUp * turn.y) * (sample.size / 2);
    Vec3 across = (viewUp * turn.x - viewRight * turn.y) * (sample.size / 2);
    if (settings.stretch > 0) {
      const Vec3 sight = Normalize(sample.position - view.eye);
      across = Normalize(Cross(sight, sample.velocity)) * (sample.size / 2);
      // Half the travel plus half the size, so a slow spark is never shorter than a square. With
      // size 0.2, stretch 0.1 and a speed of 10 straight across the view, it is 1.2 long and 0.2
      // wide.
      along = sample.velocity * (settings.stretch / 2) + Cross(across, sight);
    }
    const Vec3 reach = glm::abs(along) + glm::abs(across);
    const Bounds bounds{sample.position - reach, sample.position + reach};
    // Squares are culled one by one, and those that remain share a single draw item.
    if (sample.color.a <= 0 || !queue.Wants(bounds, false)) continue;
    const auto corner = [&](float u, float v) {
      const Vec3 position = sample.position + along * (2 * u - 1) + across * (2 * v - 1);
      return Vertex{position, kUp, sample.color, {u, v}};
    };
    queue.AddQuad(item.quads, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    item.bounds.Add(bounds);
  }
  queue.Add(item);
}

}  // namespace engine
