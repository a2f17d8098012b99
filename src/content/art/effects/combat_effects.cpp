/*
 * Builds what shots and blasts leave behind out of particle systems, lights, decals and trails.
 * Each Add function hangs its pieces on the node it is given or on children of it, and leaves the
 * node's placing, timing and removal to the caller. The meshes come from CachedMesh under a string
 * key, and the glow texture and the materials from function statics, so any number of effects
 * share one copy. Puffs and flames are painted white, and each particle system gives them their
 * colour.
 */
#include "content/art/effects/combat_effects.h"

#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail.h"

namespace art {

namespace {

using engine::Gradient;
using engine::ParticleSettings;
using engine::ParticleSystem;

// Tints for the white meshes and the sparks; the muzzle light takes kFlame too, so that it matches
// its flame.
constexpr Color kFlame = Color::Hex(0xffd27a);
constexpr Color kFire = Color::Hex(0xff8a2a);
constexpr Color kSmoke = Color::Hex(0x5a5650);
constexpr Color kDust = Color::Hex(0xb9a582);
constexpr Color kBlood = Color::Hex(0x8e1b16);

/// A round spot, bright in the middle, that fades to nothing at its rim.
engine::TexturePtr GlowTexture() {
  constexpr int kSize = 32;
  // Painted on the first call; later calls hand out the same texture.
  static const engine::TexturePtr texture =
      engine::Texture::Painted(kSize, kSize, [](engine::Bitmap& bitmap) {
        for (int i = 0; i < kSize * kSize; ++i) {
          // Maps the centre of a texel to -1..1 on both axes. The first one lands at 0.5 * 0.0625
          // - 1 = -0.969, so a corner is about 1.37 from the middle, outside the rim.
          const Vec2 at = (Vec2(i % kSize, i / kSize) + 0.5f) * (2.0f / kSize) - 1.0f;
          // Runs from 1 in the middle to 0 at the rim. Squaring it below tightens the spot:
          // halfway out the fade is 0.5 and the alpha 0.25.
          const float fade = engine::SmoothStep(1, 0, engine::Length(at));
          bitmap.pixels[i] = engine::kWhite.WithAlpha(fade * fade);
        }
      });
  return texture;
}

/// For sparks: soft spots of light.
engine::MaterialPtr Glowing() {
  // Additive blending lets overlapping sparks brighten each other, and being unlit they look the
  // same in shade and in sun.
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
  // White, so that colorOverLife decides what it is: dust, smoke and blood all use this one mesh.
  return CachedMesh("Effects/Puff",
                    [] { return Gem(Vec3(0.5f, 0.42f, 0.5f)).Paint(engine::kWhite); });
}

/// The same, glowing: fire.
engine::MeshPtr FlameMesh() {
  // It needs a key of its own, since a glowing mesh under the puff's key would be mixed up with
  // the plain one.
  return CachedMesh("Effects/Flame",
                    [] { return Gem(Vec3(0.5f, 0.45f, 0.5f)).Paint(engine::kWhite).Glow(); });
}

}  // namespace

/// A four-pointed star of flame along +Z, 1 m long.
engine::MeshPtr MuzzleFlashMesh() {
  return CachedMesh("Effects/MuzzleFlash", [] {
    // The long spike: four-sided, 0.18 in radius at the origin and closing to a point at z = 1.
    Shape flash = Cone({0, 0, 0}, {0, 0, 1}, 0.18f, 0, 4);
    // One side point, leaning 0.28 outwards by the time it is 0.35 along, repeated four times
    // around the forward axis.
    flash += Cone({0, 0, 0.05f}, {0, 0.28f, 0.35f}, 0.07f, 0, 3).RepeatAround(4, engine::kForward);
    return flash.Paint(engine::kWhite).Glow();
  });
}

namespace {

/// A child whose +Z is the node's up axis, for sprays off a surface.
Ref<Node> Upwards(Ref<Node> node, std::string name) {
  // A pitch of -90 degrees carries +Z onto +Y, and particle cones open along +Z.
  return node->AddChild(std::move(name), {}, engine::Euler(-90, 0, 0));
}

// A null material, as Solid returns, is a valid argument: the particles are then drawn in their
// vertex colours.
void AddParticles(Ref<Node> node, ParticleSettings settings, engine::MaterialPtr material) {
  node->Add<ParticleSystem>(std::move(settings), std::move(material));
}

// Holds the colour for the first 60% of a life and then lets it go: a particle that lives 0.5 s
// starts to fade at 0.3 s.
Gradient Fading(Color color) { return {{0, color}, {0.6f, color}, {1, color.WithAlpha(0)}}; }

}  // namespace

// The flame is a single particle that stands still and lives 0.06 s. Its mesh is 1 m long, so at
// `size` 1 it measures 0.16 to 0.26 m, at its fullest 40% into its life. Neither part is in world
// space, so both stay with the muzzle when the gun moves.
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
  // Even the fastest spark gets only 4 * 0.08 = 0.32 m away at `size` 1.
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
  // The light sits on the node itself and has no timer here: it shines until the caller switches
  // the node off or removes the light. Its range does not follow `size`.
  const auto light = node->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = kFlame;
  light->range = 6;
  light->intensity = 1.5f;
}

void AddBulletMark(Ref<Node> node) {
  static const engine::MaterialPtr decal =
      engine::Share(engine::Material{.blend = engine::Blend::kAlpha, .isDecal = true});
  const engine::MeshPtr mesh = CachedMesh("Effects/BulletMark", [] {
    // A seven-sided chip turned from a profile of radius and height: 9 cm across and 6 mm high in
    // the middle.
    Shape chip = Lathe({{0, 0}, {0.045f, 0}, {0.03f, 0.004f}, {0, 0.006f}}, 7);
    return chip.Paint(palette::kSoot).Mottle(0.3f);
  });
  node->AddChild("Mark")->Add<engine::MeshRenderer>(mesh, decal);
}

// Two layers give the puff its depth: slow dust that drag soon stops, and small, darker grit that
// flies faster and drops under a stronger pull.
void AddImpactPuff(Ref<Node> node) {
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
                .colorOverLife = kDust,
                .mesh = PuffMesh()},
               Solid());
  // As a child of the puff's node it inherits the upward turn and needs no Upwards of its own.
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
                .colorOverLife = kDust,
                .mesh = PuffMesh()},
               Solid());
}

// Ten drops within a 30 degree cone. They shrink to a fifth as they fall, so the largest ends at
// 0.09 * 0.2 = 0.018 m.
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

// `scale` widens the fire, the smoke and the speeds, while particle counts, lifetimes and the size
// of debris and sparks stay the same. Fire puffs are 0.9 to 2 m across, or 1.35 to 3 m when `big`.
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
  // The short delay lets the fire show first, and negative gravity makes the smoke rise. It
  // outlasts the other parts: its last puffs go about 0.05 + 2.8 = 2.85 s after the start, so a
  // pooled node must stay on that long.
  AddParticles(node->AddChild("Smoke"),
               {.duration = 0.3f,
                .delay = 0.05f,
                .burst = 14,
                .maxParticles = 20,
                .radius = 0.8f * scale,
                .coneAngle = 180,
                .lifetime = {1.6f, 2.8f},
                .speed = {1, 3 * scale},
                .size = {1.2f * scale, 2.4f * scale},
                .spin = {-40, 40},
                .gravity = -0.8f,
                .drag = 1.5f,
                .shade = {0.55f, 0.9f},
                .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0}},
                .colorOverLife = kSmoke,
                .mesh = PuffMesh()},
               Solid());
  // Unlike the other parts this one has a direction, a 70 degree cone about the node's own +Z, so
  // the caller's turn of the node decides where the debris flies.
  AddParticles(node->AddChild("Debris"),
               {.duration = 0.05f,
                .burst = 14,
                .maxParticles = 20,
                .coneAngle = 70,
                .lifetime = {0.6f, 1.2f},
                .speed = {6 * scale, 12 * scale},
                .size = {0.06f, 0.16f},
                .spin = {-400, 400},
                .gravity = 9,
                .shade = {0.4f, 0.8f},
                .colorOverLife = kDust,
                .mesh = PuffMesh()},
               Solid());
  // No mesh is given here, so these are drawn as the soft spots of Glowing and not as solids.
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
}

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
    // Moves the 21 mm case back by 10 mm, so that it reaches from -0.010 to 0.011 and tumbles
    // about its middle.
    return shell.At(0, 0, -0.01f).Paint(palette::kBrass);
  });
}

// Only adds the streak; the caller has to move the node, since a trail is drawn along the path its
// node has taken. With 0.05 s of memory, a bullet at 100 m/s draws 5 m. Width and opacity both run
// out at the same end.
void AddTracer(Ref<Node> node) {
  const auto trail = node->Add<engine::TrailRenderer>();
  trail->lifetime = 0.05f;
  trail->width = {{0, 0.025f}, {1, 0}};
  trail->color = Gradient{{0, Color::Hex(0xFFF1C0)},
                          {0.6f, Color::Hex(0xFFC870)},
                          {1, Color::Hex(0xFFC870).WithAlpha(0)}};
}

}  // namespace art
