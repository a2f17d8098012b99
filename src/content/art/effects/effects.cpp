/*
 * Builds the effects of shots, impacts, blasts and fires in two layers. The Add functions hang
 * particle systems, lights, decals and trails on a node that the caller owns, and leave its
 * removal to the caller. The functions that return a node create one, fill it from the same pieces
 * and mostly set a time for its destruction; SmokeColumn and Blaze loop until the caller destroys
 * them. DebrisOf holds what differs between surfaces, and both Impact and AddImpact read it.
 * Meshes are shared through CachedMesh, and materials and the glow texture through function
 * statics.
 */
#include "content/art/effects/effects.h"

#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail.h"
#include "engine/scene/scene.h"

namespace art {

namespace {

using engine::Gradient;
using engine::ParticleSettings;
using engine::ParticleSystem;

// Tints for white meshes, sparks and lights. Smoke in blasts and fires runs from kSmoke to
// kPaleSmoke as it ages.
constexpr Color kFlame = Color::Hex(0xffd27a);
constexpr Color kFire = Color::Hex(0xff8a2a);
constexpr Color kSmoke = Color::Hex(0x5a5650);
constexpr Color kPaleSmoke = Color::Hex(0x948f87);
constexpr Color kDust = Color::Hex(0xb9a582);
constexpr Color kBlood = Color::Hex(0x8e1b16);

/// A round spot, bright in the middle, that fades to nothing at its rim.
engine::TexturePtr GlowTexture() {
  constexpr int kSize = 32;
  // A function static, so the bitmap is painted once, by whichever effect asks first.
  static const engine::TexturePtr texture =
      engine::Texture::Painted(kSize, kSize, [](engine::Bitmap& bitmap) {
        for (int i = 0; i < kSize * kSize; ++i) {
          // Adding 0.5 takes the middle of a texel, which keeps the spot symmetric: the columns
          // run from -0.969 to 0.969 and not from -1 to 0.9375.
          const Vec2 at = (Vec2(i % kSize, i / kSize) + 0.5f) * (2.0f / kSize) - 1.0f;
          // 1 in the middle and 0 from the rim outwards, so the corners of the square stay clear.
          // The square of it falls off faster: 0.25 halfway out.
          const float fade = engine::SmoothStep(1, 0, engine::Length(at));
          bitmap.pixels[i] = engine::kWhite.WithAlpha(fade * fade);
        }
      });
  return texture;
}

/// For sparks: soft spots of light.
engine::MaterialPtr Glowing() {
  // One material for every spark. It adds light to what is behind it, and takes neither shading
  // nor fog.
  static const engine::MaterialPtr material =
      engine::Share(engine::Material{.shading = engine::Shading::kUnlit,
                                     .blend = engine::Blend::kAdditive,
                                     .texture = GlowTexture(),
                                     .fogged = false});
  return material;
}

/// Particles drawn as small low-poly solids in their vertex colours, lit like everything else.
engine::MaterialPtr Solid() { return nullptr; }

/// A lumpy ball of smoke, dust or blood, 1 m across.
engine::MeshPtr PuffMesh() {
  // A little flatter than wide, and white so that the effect's own colour shows unchanged.
  return CachedMesh("Effects/Puff",
                    [] { return Gem(Vec3(0.5f, 0.42f, 0.5f)).Paint(engine::kWhite); });
}

/// The same, glowing: fire.
engine::MeshPtr FlameMesh() {
  // Glow is part of the mesh, which is why fire needs no material of its own and can go through
  // Solid.
  return CachedMesh("Effects/Flame",
                    [] { return Gem(Vec3(0.5f, 0.45f, 0.5f)).Paint(engine::kWhite).Glow(); });
}

}  // namespace

engine::MeshPtr MuzzleFlashMesh() {
  return CachedMesh("Effects/MuzzleFlash", [] {
    // The spike along the barrel, four-sided and pointed at z = 1. The particle's size is
    // therefore the length of the flame in metres.
    Shape flash = Cone({0, 0, 0}, {0, 0, 1}, 0.18f, 0, 4);
    // The four shorter points start slightly ahead of the origin and lean outwards, evenly spread
    // about the barrel.
    flash += Cone({0, 0, 0.05f}, {0, 0.28f, 0.35f}, 0.07f, 0, 3).RepeatAround(4, engine::kForward);
    return flash.Paint(engine::kWhite).Glow();
  });
}

namespace {

/// Keeps its node lying level, whichever way the effect's node was turned: for what a blast leaves
/// on the ground, since pools put blasts down both upright and facing along a surface's normal.
class LiesLevel : public engine::Component {
 public:
  // Levels the node as soon as it is switched on, before a first frame could show it tilted.
  void OnEnable() override { node().SetRotation(Quat()); }
  // Repeated each frame, because a parent that is turned after the switch-on would tilt it again.
  void OnLateFrame() override { node().SetRotation(Quat()); }
};

/// A child whose +Z is the node's up axis, for sprays off a surface.
Ref<Node> Upwards(Ref<Node> node, std::string name) {
  // Without this pitch of -90 degrees a spray would leave along the surface, as cones open along
  // +Z and the callers give the normal as up.
  return node->AddChild(std::move(name), {}, engine::Euler(-90, 0, 0));
}

// Several systems can be built from one call each, as long as each has its own node or shares one
// on purpose, as the muzzle flame does with its light.
void AddParticles(Ref<Node> node, ParticleSettings settings, engine::MaterialPtr material) {
  node->Add<ParticleSystem>(std::move(settings), std::move(material));
}

// Full colour up to 60% of the life, then out to nothing, so that particles vanish without a pop.
Gradient Fading(Color color) { return {{0, color}, {0.6f, color}, {1, color.WithAlpha(0)}}; }

// Bullet marks and scorches share this material. Alpha blending is what lets the scorch's clear
// rim melt into the ground.
engine::MaterialPtr Decal() {
  static const engine::MaterialPtr material =
      engine::Share(engine::Material{.blend = engine::Blend::kAlpha, .isDecal = true});
  return material;
}

/// A dark disc, 1 m across, that fades to nothing at its rim, lying in x and z.
engine::MeshPtr ScorchMesh() {
  return CachedMesh("Effects/Scorch", [] {
    constexpr int kSides = 10;
    // The rim wavers by up to 15% so that the mark does not look like a neat circle. Side 1 has a
    // radius of 0.5 * (1 + 0.15 * sin 2.7) = 0.532.
    const auto rim = [](int side) {
      const float a = 2 * engine::kPi * side / kSides;
      return Vec3(std::sin(a), 0, std::cos(a)) * 0.5f * (1 + 0.15f * std::sin(side * 2.7f));
    };
    Shape mark;
    // A fan of ten triangles around a middle that is raised by 1 cm.
    for (int side = 0; side < kSides; ++side)
      mark += Polygon({{0, 0.01f, 0}, rim(side), rim(side + 1)});
    // Only the middle corner, 0.01 from the origin, passes the test; rim corners are at least 0.42
    // away and get alpha 0. Blending across each triangle makes the fade.
    return mark.PaintCorners([](Vec3 at, Vec3) {
      return engine::Length(at) < 0.05f ? Color::Hex(0x141210, 0.8f) : Color::Hex(0x141210, 0);
    });
  });
}

/// What a shot kicks up off a surface.
struct Debris {
  // Colour of the slow puffs, and of the drops of a splash.
  Color dust;
  // Colour of the small, fast grains.
  Color grit;
  // Adds glowing sparks, as for metal and glass.
  bool sparks = false;
  // Adds a narrow column of drops, as for water.
  bool splash = false;
  // Whether Impact leaves a bullet mark, and so also how long it keeps the node. True unless a
  // surface says otherwise.
  bool marks = true;
};

// The rows fill Debris by position (dust, grit, sparks, splash, marks), so reordering its fields
// would change them without an error. Dirt leaves the switch and takes the last line, as would a
// value outside the enum. With no default case, compilers can warn about a new surface that has no
// row.
Debris DebrisOf(ImpactSurface surface) {
  switch (surface) {
    case ImpactSurface::kStone:
      return {Color::Hex(0xb4ada0), palette::kStone};
    case ImpactSurface::kMetal:
      return {Color::Hex(0x9aa0a6), palette::kSteel, true};
    case ImpactSurface::kWood:
      return {Color::Hex(0xb08a5e), palette::kWood};
    case ImpactSurface::kWater:
      // No sparks, a splash, and no mark, since water closes again.
      return {Color::Hex(0xdbeef2), palette::kGlass, false, true, false};
    case ImpactSurface::kGlass:
      return {Color::Hex(0xe0eef2), palette::kGlass, true};
    case ImpactSurface::kFlesh:
      // Both layers are blood, and no chip is left on a body.
      return {kBlood, kBlood, false, false, false};
    case ImpactSurface::kDirt:
      break;
  }
  return {kDust, palette::kEarth};
}

/// A node of its own for a one-off effect, destroyed after `lifetime` seconds unless that is 0.
Ref<Node> OneOff(std::string name, Vec3 at, Quat turn, float lifetime) {
  const Ref<Node> node = engine::CreateNode(std::move(name), at, turn);
  // Set at birth, so callers need no clean-up. With 0 the node belongs to the caller, who has to
  // destroy it.
  if (lifetime > 0) node->Destroy(lifetime);
  return node;
}

/// A node whose up axis is `up`.
Ref<Node> OneOffFacing(std::string name, Vec3 at, Vec3 up, float lifetime) {
  // `up` may have any length but zero, as it is normalised here; BloodSpray hands its direction on
  // as it comes.
  return OneOff(std::move(name), at, engine::FromToRotation(engine::kUp, engine::Normalize(up)),
                lifetime);
}

// The light gets a node of its own so that it can go out after `seconds` while the parent's
// particles play on. It hangs 1 above the parent's origin, in the parent's scale, to light the
// ground from above.
void FlashOfLight(Ref<Node> parent, Color color, float range, float seconds, float intensity) {
  const Ref<Node> node = parent->AddChild("Flash", {0, 1, 0});
  const auto light = node->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = color;
  light->range = range;
  light->intensity = intensity;
  node->Destroy(seconds);
}

}  // namespace

// Leaves two systems and a light that replay with the node. MuzzleFlash relies on the light being
// on `node` itself and not on a child. `size` scales the flame and the sparks, including their
// speed, but neither the times nor the light.
void AddMuzzleFlash(Ref<Node> node, float size) {
  AddParticles(node,
               {.duration = 0.05f,
                .burst = 1,
                .maxParticles = 2,
                .worldSpace = false,
                .coneAngle = 0,
                .lifetime = 0.06f,
                .speed = 0,
                .size = {0.16f * size, 0.26f * size},
                .sizeOverLife = {{0, 0.7f}, {0.4f, 1}, {1, 0.5f}},
                .colorOverLife = Fading(kFlame),
                .mesh = MuzzleFlashMesh()},
               Solid());
  // Five sparks in a 12 degree cone, gone within 0.08 s. They are kept in the node's space so that
  // they follow a moving gun.
  AddParticles(node->AddChild("Sparks"),
               {.duration = 0.05f,
                .burst = 5,
                .maxParticles = 8,
                .worldSpace = false,
                .coneAngle = 12,
                .lifetime = {0.04f, 0.08f},
                .speed = {1.5f * size, 4 * size},
                .size = {0.02f * size, 0.04f * size},
                .colorOverLife = Fading(kFlame),
                .stretch = 0.03f},
               Glowing());
  const auto light = node->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = kFlame;
  light->range = 6;
  light->intensity = 1.5f;
}

void AddBulletMark(Ref<Node> node) {
  const engine::MeshPtr mesh = CachedMesh("Effects/BulletMark", [] {
    // Profile points are radius and height: a chip 9 cm across that rises to 6 mm in the middle.
    Shape chip = Lathe({{0, 0}, {0.045f, 0}, {0.03f, 0.004f}, {0, 0.006f}}, 7);
    return chip.Paint(palette::kSoot).Mottle(0.3f);
  });
  // Something this flat would gain nothing from a shadow of its own.
  node->AddChild("Mark")->Add<engine::MeshRenderer>(mesh, Decal())->castsShadows = false;
}

// Dust and grit always fly; sparks and splash depend on the surface. It never leaves a mark: that
// is AddBulletMark's part, which Impact calls when the surface asks for it.
void AddImpact(Ref<Node> node, ImpactSurface surface) {
  const Debris debris = DebrisOf(surface);
  const Ref<Node> spray = Upwards(node, "Puff");
  AddParticles(spray,
               {.duration = 0.1f,
                .burst = 6,
                .coneAngle = 35,
                .lifetime = {0.35f, 0.7f},
                .speed = {0.6f, 2},
                .size = {0.06f, 0.16f},
                .spin = {-90, 90},
                .gravity = 1.5f,
                .drag = 2,
                .shade = {0.75f, 1},
                .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0}},
                .colorOverLife = debris.dust,
                .mesh = PuffMesh()},
               Solid());
  // Hung below the puff's node, as are the sparks and the splash, to share its upward turn.
  AddParticles(spray->AddChild("Grit"),
               {.duration = 0.05f,
                .burst = 6,
                .coneAngle = 45,
                .lifetime = {0.2f, 0.45f},
                .speed = {2, 5},
                .size = {0.015f, 0.03f},
                .spin = {-360, 360},
                .gravity = 9,
                .shade = {0.4f, 0.7f},
                .colorOverLife = debris.grit,
                .mesh = PuffMesh()},
               Solid());
  // Sparks are quick and thin out early: at 9 m/s for 0.3 s one covers less than 2.7 m.
  if (debris.sparks) {
    AddParticles(spray->AddChild("Sparks"),
                 {.duration = 0.05f,
                  .burst = 8,
                  .coneAngle = 50,
                  .lifetime = {0.12f, 0.3f},
                  .speed = {4, 9},
                  .size = {0.02f, 0.04f},
                  .gravity = 6,
                  .colorOverLife = Fading(kFlame),
                  .stretch = 0.02f},
                 Glowing());
  }
  // The cone is narrow, so the water goes up and not out. The fastest drop rises 4.5 * 4.5 / 19.6
  // = 1.03 m and is back level after 0.92 s, just about its longest life.
  if (debris.splash) {
    AddParticles(spray->AddChild("Splash"),
                 {.duration = 0.05f,
                  .burst = 12,
                  .coneAngle = 14,
                  .lifetime = {0.5f, 0.9f},
                  .speed = {2.5f, 4.5f},
                  .size = {0.04f, 0.09f},
                  .spin = {-180, 180},
                  .gravity = 9.8f,
                  .shade = {0.85f, 1},
                  .sizeOverLife = {{0, 1}, {1, 0.3f}},
                  .colorOverLife = debris.dust,
                  .mesh = PuffMesh()},
                 Solid());
  }
}

// For callers that do not know the surface: dirt is also what DebrisOf falls back on.
void AddImpactPuff(Ref<Node> node) { AddImpact(node, ImpactSurface::kDirt); }

// Drag and a pull of 6 bend the drops down soon after they leave, and they shrink to a fifth of
// their size as they go.
void AddBloodSpray(Ref<Node> node) {
  AddParticles(Upwards(node, "Spray"),
               {.duration = 0.1f,
                .burst = 10,
                .coneAngle = 30,
                .lifetime = {0.25f, 0.55f},
                .speed = {1, 3.5f},
                .size = {0.03f, 0.09f},
                .spin = {-180, 180},
                .gravity = 6,
                .drag = 1,
                .shade = {0.7f, 1},
                .sizeOverLife = {{0, 1}, {1, 0.2f}},
                .colorOverLife = kBlood,
                .mesh = PuffMesh()},
               Solid());
}

// `scale` acts on reach and on the size of fire and smoke, not on counts or lifetimes, so a big
// blast costs no more particles than a small one. The smoke is the last to go, about 0.05 + 3 =
// 3.05 s after the start; the scorch stays as long as the node is on.
void AddBlast(Ref<Node> node, bool big) {
  const float scale = big ? 1.5f : 1;
  AddParticles(node->AddChild("Fire"),
               {.duration = 0.15f,
                .burst = 16,
                .maxParticles = 24,
                .radius = 0.4f * scale,
                .coneAngle = 180,
                .lifetime = {0.3f, 0.65f},
                .speed = {2 * scale, 6 * scale},
                .size = {0.9f * scale, 2 * scale},
                .spin = {-120, 120},
                .drag = 4,
                .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0}},
                .colorOverLife = {{0, kFlame}, {0.4f, kFire}, {1, Color::Hex(0x8a2a10)}},
                .mesh = FlameMesh()},
               Solid());
  // It starts behind the fire and rises, as its gravity is negative. Drag takes the speed out of
  // it, so it gathers into a cloud.
  AddParticles(node->AddChild("Smoke"),
               {.duration = 0.3f,
                .delay = 0.05f,
                .burst = 14,
                .maxParticles = 20,
                .radius = 0.8f * scale,
                .coneAngle = 180,
                .lifetime = {2, 3},
                .speed = {1, 3 * scale},
                .size = {1.2f * scale, 2.4f * scale},
                .spin = {-40, 40},
                .gravity = -0.8f,
                .drag = 1.5f,
                .shade = {0.7f, 1},
                // It billows, hangs, and only then thins away.
                .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {0.75f, 1.15f}, {1, 0}},
                .colorOverLife = {{0, kSmoke}, {1, kPaleSmoke}},
                .mesh = PuffMesh()},
               Solid());
  // All round, so that it is thrown up however the blast was turned.
  AddParticles(node->AddChild("Debris"),
               {.duration = 0.05f,
                .burst = 20,
                .maxParticles = 28,
                .coneAngle = 180,
                .lifetime = {0.6f, 1.2f},
                .speed = {6 * scale, 12 * scale},
                .size = {0.06f, 0.16f},
                .spin = {-400, 400},
                .gravity = 9,
                .shade = {0.4f, 0.8f},
                .colorOverLife = kDust,
                .mesh = PuffMesh()},
               Solid());
  // Faster than the debris and drawn as soft light, these mark the outer reach of the blast.
  AddParticles(node->AddChild("Sparks"),
               {.duration = 0.05f,
                .burst = 24,
                .maxParticles = 30,
                .coneAngle = 180,
                .lifetime = {0.4f, 0.9f},
                .speed = {8 * scale, 16 * scale},
                .size = {0.04f, 0.08f},
                .gravity = 9,
                .colorOverLife = Fading(kFlame),
                .stretch = 0.04f},
               Glowing());
  // The scorch has its own child because it alone is levelled and scaled: LiesLevel on the blast's
  // node would turn everything else as well. The mesh is 1 m across, so the scale is its width in
  // metres, 4.4 or 6.5.
  const Ref<Node> scorch = node->AddChild("Scorch");
  scorch->Add<LiesLevel>();
  scorch->SetLocalScale(big ? 6.5f : 4.4f);
  scorch->Add<engine::MeshRenderer>(ScorchMesh(), Decal())->castsShadows = false;
}

// The half turn about Y sends the flame backwards. Flames stay in the rocket's space and keep up
// with it. Neither cap is reached at a steady rate: at most 40 * 0.1 = 4 flames live at once, and
// 45 * 1.6 = 72 puffs.
void AddRocketTrail(Ref<Node> node) {
  AddParticles(node->AddChild("Flame", {0, 0, -0.4f}, engine::Euler(0, 180, 0)),
               {.loops = true,
                .rate = 40,
                .maxParticles = 12,
                .worldSpace = false,
                .coneAngle = 6,
                .lifetime = {0.05f, 0.1f},
                .speed = {1, 2},
                .size = {0.12f, 0.2f},
                .colorOverLife = Fading(kFlame),
                .mesh = FlameMesh()},
               Solid());
  // Starting a moment late keeps the first puffs out of the shooter's eyes.
  AddParticles(node->AddChild("Smoke", {0, 0, -0.5f}),
               {.delay = 0.12f,
                .loops = true,
                .rate = 45,
                .maxParticles = 90,
                .coneAngle = 180,
                .lifetime = {0.8f, 1.6f},
                .speed = {0.1f, 0.5f},
                .size = {0.25f, 0.45f},
                .spin = {-60, 60},
                .drag = 1,
                .shade = {0.8f, 1},
                .sizeOverLife = {{0, 0.6f}, {0.3f, 1.6f}, {1, 0}},
                .colorOverLife = palette::kConcrete,
                .mesh = PuffMesh()},
               Solid());
}

engine::MeshPtr ShellCaseMesh() {
  return CachedMesh("Effects/ShellCase", [] {
    Shape shell =
        LatheZ({{0, 0}, {0.0055f, 0}, {0.0055f, 0.016f}, {0.004f, 0.021f}, {0, 0.021f}}, 6);
    // Centres the case on its origin to within a millimetre; otherwise it would spin about its
    // base.
    return shell.At(0, 0, -0.01f).Paint(palette::kBrass);
  });
}

// Draws along the path of the node, so it shows nothing until something moves it, as Tracer does.
// The streak is as long as the way covered in 0.05 s.
void AddTracer(Ref<Node> node) {
  const auto trail = node->Add<engine::TrailRenderer>();
  trail->lifetime = 0.05f;
  trail->width = {{0, 0.025f}, {1, 0}};
  trail->color = Gradient{{0, Color::Hex(0xFFF1C0)},
                          {0.6f, Color::Hex(0xFFC870)},
                          {1, Color::Hex(0xFFC870).WithAlpha(0)}};
}

Ref<Node> MuzzleFlash(Ref<Node> muzzle, float size) {
  const Ref<Node> node = muzzle->AddChild("MuzzleFlash");
  // A random roll keeps rapid shots from looking alike. The star repeats every 90 degrees, so this
  // range covers every look it has.
  node->SetLocalEulerAngles({0, 0, engine::RandomRange(0.0f, 90.0f)});
  AddMuzzleFlash(node, size);
  // Takes only the light away, after 0.05 s; the node stays until 0.3 s so that the last sparks
  // can finish.
  node->Get<engine::Light>()->Destroy(0.05f);
  node->Destroy(0.3f);
  return node;
}

Ref<Node> Tracer(Vec3 from, Vec3 to, float speed) {
  // The floor of 1 guards against a division by zero. At 200 m/s a shot over 100 m takes 0.5 s.
  const float time = engine::Distance(from, to) / std::max(speed, 1.0f);
  // The extra 0.1 s lets the trail, which remembers 0.05 s, run out after the arrival.
  const Ref<Node> node = OneOff("Tracer", from, engine::LookRotation(to - from), time + 0.1f);
  AddTracer(node);
  // Linear, because a bullet that eased in and out would seem to hesitate at both ends.
  engine::TweenPosition(node, to, time, {.ease = engine::Ease::kLinear});
  return node;
}

// The one particle is the case, thrown upwards and to the gun's +X side. The node's 1.6 s just
// outlast the particle's 1.5 s. A particle size of 2 draws the 21 mm case at 42 mm, so that it can
// be seen, before `size` is applied. No colour is given, which leaves the mesh its brass.
Ref<Node> EjectShell(Vec3 port, Quat gunRotation, float size) {
  const Ref<Node> node = OneOff("Shell", port, gunRotation * engine::Euler(-30, 80, 0), 1.6f);
  node->SetLocalScale(size);
  AddParticles(node,
               {.duration = 0.01f,
                .burst = 1,
                .maxParticles = 1,
                .coneAngle = 12,
                .lifetime = 1.5f,
                .speed = {2.2f, 3},
                .size = 2,
                .spin = {600, 1100},
                .gravity = 9.8f,
                .mesh = ShellCaseMesh()},
               Solid());
  return node;
}

// `normal` should be of unit length, as it also measures the 1 cm that lifts the effect off the
// surface and keeps the mark from flickering against it. A surface that takes a mark keeps the
// node for 12 s; otherwise 2 s are enough for the particles.
Ref<Node> Impact(Vec3 point, Vec3 normal, ImpactSurface surface) {
  const bool marks = DebrisOf(surface).marks;
  const Ref<Node> node = OneOffFacing("Impact", point + normal * 0.01f, normal, marks ? 12 : 2);
  AddImpact(node, surface);
  if (marks) AddBulletMark(node);
  return node;
}

// The spray leaves along `direction`, and 1.5 s are well beyond the 0.55 s that a drop can live.
Ref<Node> BloodSpray(Vec3 point, Vec3 direction) {
  const Ref<Node> node = OneOffFacing("Blood", point, direction, 1.5f);
  AddBloodSpray(node);
  return node;
}

// The particles are gone after about 3 s; the added 8 s are for the scorch, which vanishes with
// the node. Size comes from the node's scale and not from the `big` form, while the flash needs
// its range multiplied by hand.
Ref<Node> Explosion(Vec3 point, float size) {
  const Ref<Node> node = OneOff("Explosion", point, Quat(), kExplosionTime + 8);
  node->SetLocalScale(size);
  AddBlast(node, false);
  FlashOfLight(node, kFire, 22 * size, 0.18f, 3);
  return node;
}

// Burns on until the caller destroys the node, since the lifetime given is 0. At most 6 * 8 = 48
// puffs live at once, below the cap of 60. Each grows to 3.5 times its size as the wind carries it
// off.
Ref<Node> SmokeColumn(Vec3 point, float size) {
  const Ref<Node> node = OneOff("SmokeColumn", point, Quat(), 0);
  node->SetLocalScale(size);
  AddParticles(Upwards(node, "Smoke"),
               {.loops = true,
                .rate = 6,
                .maxParticles = 60,
                .radius = 0.5f,
                .coneAngle = 12,
                .lifetime = {5, 8},
                .speed = {1.2f, 2},
                .size = {0.8f, 1.3f},
                .spin = {-15, 15},
                .drag = 0.2f,
                .wind = {0.8f, 0, 0.4f},
                .shade = {0.7f, 1},
                .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 3.5f}},
                .colorOverLife = {{0, kSmoke}, {1, kPaleSmoke}},
                .mesh = PuffMesh()},
               Solid());
  return node;
}

Ref<Node> Blaze(Vec3 point, float size) {
  // The smoke column brings the node, its scale and its endless life, so a blaze too is the
  // caller's to destroy.
  const Ref<Node> node = SmokeColumn(point, size);
  node->SetName("Blaze");
  AddParticles(Upwards(node, "Flames"),
               {.loops = true,
                .rate = 24,
                .maxParticles = 30,
                .radius = 0.5f,
                .coneAngle = 10,
                .lifetime = {0.4f, 0.8f},
                .speed = {1.2f, 2.4f},
                .size = {0.4f, 0.8f},
                .spin = {-120, 120},
                .sizeOverLife = {{0, 1}, {1, 0.2f}},
                .colorOverLife = {{0, kFlame}, {0.5f, kFire}, {1, Color::Hex(0x8a2a10)}},
                .mesh = FlameMesh()},
               Solid());
  const Ref<Node> glow = node->AddChild("Glow", {0, 1, 0});
  const auto light = glow->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = kFlame;
  // Multiplied here, as in Explosion, so that the lit area grows with the fire.
  light->range = 8 * size;
  light->intensity = 1.5f;
  return node;
}

// Does not loop: both systems emit for `seconds` and then stop, after which smoke can hang for up
// to 9 s more, so the node should outlive `seconds` by that much.
void AddDyingFire(Ref<Node> node, float seconds, float size) {
  const Ref<Node> smoke = Upwards(node, "Smoke");
  // Scales the children and not `node`, which belongs to the caller and may carry other things,
  // such as a wreck.
  smoke->SetLocalScale(size);
  AddParticles(smoke,
               {.duration = seconds,
                .rate = 5,
                .maxParticles = 60,
                .radius = 0.4f,
                .coneAngle = 10,
                .lifetime = {6, 9},
                .speed = {1.4f, 2.2f},
                .size = {0.8f, 1.4f},
                .spin = {-15, 15},
                .drag = 0.2f,
                .wind = {0.9f, 0, 0.3f},
                .shade = {0.55f, 0.85f},
                .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 4}},
                .colorOverLife = {{0, kSmoke}, {1, kPaleSmoke}},
                .mesh = PuffMesh()},
               Solid());
  const Ref<Node> flames = Upwards(node, "Flames");
  flames->SetLocalScale(size);
  AddParticles(flames,
               {.duration = seconds,
                .rate = 14,
                .maxParticles = 20,
                .radius = 0.35f,
                .coneAngle = 10,
                .lifetime = {0.4f, 0.7f},
                .speed = {0.8f, 1.6f},
                .size = {0.3f, 0.6f},
                .spin = {-120, 120},
                .sizeOverLife = {{0, 1}, {1, 0.2f}},
                .colorOverLife = {{0, kFlame}, {0.5f, kFire}, {1, Color::Hex(0x8a2a10)}},
                .mesh = FlameMesh()},
               Solid());
  // The node is not scaled, so the height of the light is multiplied by `size` here: 2.4 m up for
  // a fire of size 2.
  const auto light =
      node->AddChild("Glow", {0, 1.2f * size, 0})->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = kFire;
  light->range = 9 * size;
  light->intensity = 1.6f;
}

}  // namespace art
