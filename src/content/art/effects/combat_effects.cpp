#include "content/art/effects/combat_effects.h"

#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail.h"

namespace art {

namespace {

using engine::Gradient;
using engine::ParticleSettings;
using engine::ParticleSystem;

constexpr Color kFlame = Color::Hex(0xffd27a);
constexpr Color kFire = Color::Hex(0xff8a2a);
constexpr Color kSmoke = Color::Hex(0x5a5650);
constexpr Color kDust = Color::Hex(0xb9a582);
constexpr Color kBlood = Color::Hex(0x8e1b16);

engine::MaterialPtr Glowing() {
  static const engine::MaterialPtr material = engine::Share(engine::Material{
      .shading = engine::Shading::kUnlit, .blend = engine::Blend::kAdditive, .fogged = false});
  return material;
}

engine::MaterialPtr Hazy() {
  static const engine::MaterialPtr material = engine::Share(
      engine::Material{.shading = engine::Shading::kUnlit, .blend = engine::Blend::kAlpha});
  return material;
}

/// A child whose +Z is the node's up axis, for sprays off a surface.
Ref<Node> Upwards(Ref<Node> node, std::string name) {
  return node->AddChild(std::move(name), {}, engine::Euler(-90, 0, 0));
}

void AddParticles(Ref<Node> node, ParticleSettings settings, engine::MaterialPtr material) {
  node->Add<ParticleSystem>(std::move(settings), std::move(material));
}

Gradient Fading(Color color) { return {{0, color}, {0.6f, color}, {1, color.WithAlpha(0)}}; }

}  // namespace

void AddMuzzleFlash(Ref<Node> node, float size) {
  AddParticles(node,
               {.duration = 0.05f,
                .burst = 5,
                .maxParticles = 8,
                .worldSpace = false,
                .coneAngle = 8,
                .lifetime = {0.04f, 0.07f},
                .speed = {0.5f * size, 2.5f * size},
                .size = {0.06f * size, 0.16f * size},
                .spin = {-360, 360},
                .sizeOverLife = {{0, 1}, {1, 0.3f}},
                .colorOverLife = Fading(kFlame)},
               Glowing());
  AddParticles(node->AddChild("Core"),
               {.duration = 0.05f,
                .burst = 1,
                .maxParticles = 2,
                .worldSpace = false,
                .coneAngle = 0,
                .lifetime = 0.05f,
                .speed = 0,
                .size = 0.22f * size,
                .colorOverLife = Fading(kFire)},
               Glowing());
  const auto light = node->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = kFlame;
  light->range = 6;
  light->intensity = 1.5f;
}

void AddBulletMark(Ref<Node> node) {
  static const engine::MaterialPtr decal =
      engine::Share(engine::Material{.blend = engine::Blend::kAlpha, .isDecal = true});
  const engine::MeshPtr mesh = CachedMesh("Effects/BulletMark", [] {
    Shape chip = Lathe({{0, 0}, {0.045f, 0}, {0.03f, 0.004f}, {0, 0.006f}}, 7);
    return chip.Paint(palette::kSoot).Mottle(0.3f);
  });
  node->AddChild("Mark")->Add<engine::MeshRenderer>(mesh, decal);
}

void AddImpactPuff(Ref<Node> node) {
  const Ref<Node> spray = Upwards(node, "Puff");
  AddParticles(spray,
               {.duration = 0.1f,
                .burst = 8,
                .coneAngle = 35,
                .lifetime = {0.35f, 0.8f},
                .speed = {0.6f, 2.2f},
                .size = {0.08f, 0.22f},
                .spin = {-90, 90},
                .gravity = 1.5f,
                .drag = 2,
                .shade = {0.75f, 1},
                .sizeOverLife = {{0, 0.5f}, {1, 1.6f}},
                .colorOverLife = Fading(kDust)},
               Hazy());
  AddParticles(spray->AddChild("Grit"),
               {.duration = 0.05f,
                .burst = 6,
                .coneAngle = 45,
                .lifetime = {0.2f, 0.45f},
                .speed = {2, 5},
                .size = {0.015f, 0.03f},
                .gravity = 9,
                .shade = {0.4f, 0.7f},
                .colorOverLife = kDust,
                .stretch = 0.02f},
               Hazy());
}

void AddBloodSpray(Ref<Node> node) {
  AddParticles(Upwards(node, "Spray"),
               {.duration = 0.1f,
                .burst = 12,
                .coneAngle = 30,
                .lifetime = {0.25f, 0.6f},
                .speed = {1, 3.5f},
                .size = {0.04f, 0.12f},
                .gravity = 6,
                .drag = 1,
                .shade = {0.7f, 1},
                .sizeOverLife = {{0, 0.6f}, {1, 1.2f}},
                .colorOverLife = Fading(kBlood)},
               Hazy());
}

void AddBlast(Ref<Node> node, bool big) {
  const float scale = big ? 1.5f : 1;
  AddParticles(node->AddChild("Fire"),
               {.duration = 0.15f,
                .burst = 26,
                .maxParticles = 40,
                .radius = 0.4f * scale,
                .coneAngle = 180,
                .lifetime = {0.35f, 0.7f},
                .speed = {2 * scale, 7 * scale},
                .size = {0.8f * scale, 1.9f * scale},
                .spin = {-120, 120},
                .drag = 4,
                .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 1.3f}},
                .colorOverLife = {{0, kFlame}, {0.35f, kFire}, {1, kFire.WithAlpha(0)}}},
               Glowing());
  AddParticles(node->AddChild("Smoke"),
               {.duration = 0.3f,
                .burst = 18,
                .maxParticles = 30,
                .radius = 0.8f * scale,
                .coneAngle = 180,
                .lifetime = {1.8f, 3},
                .speed = {1, 3.5f * scale},
                .size = {1.4f * scale, 2.8f * scale},
                .spin = {-40, 40},
                .gravity = -0.8f,
                .drag = 1.5f,
                .shade = {0.6f, 1},
                .sizeOverLife = {{0, 0.5f}, {1, 2}},
                .colorOverLife = {{0, kSmoke.WithAlpha(0)},
                                  {0.1f, kSmoke.WithAlpha(0.85f)},
                                  {1, kSmoke.WithAlpha(0)}}},
               Hazy());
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
  AddParticles(node->AddChild("Flame", {0, 0, -0.45f}, engine::Euler(0, 180, 0)),
               {.loops = true,
                .rate = 60,
                .maxParticles = 30,
                .worldSpace = false,
                .coneAngle = 6,
                .lifetime = {0.05f, 0.1f},
                .speed = {2, 4},
                .size = {0.12f, 0.22f},
                .colorOverLife = Fading(kFlame)},
               Glowing());
  AddParticles(node->AddChild("Smoke", {0, 0, -0.5f}),
               {.loops = true,
                .rate = 70,
                .maxParticles = 150,
                .coneAngle = 180,
                .lifetime = {0.8f, 1.6f},
                .speed = {0.1f, 0.5f},
                .size = {0.25f, 0.45f},
                .spin = {-60, 60},
                .drag = 1,
                .shade = {0.8f, 1},
                .sizeOverLife = {{0, 0.6f}, {1, 2.4f}},
                .colorOverLife = Fading(palette::kConcrete)},
               Hazy());
}

engine::MeshPtr ShellCaseMesh() {
  return CachedMesh("Effects/ShellCase", [] {
    Shape shell =
        LatheZ({{0, 0}, {0.0055f, 0}, {0.0055f, 0.016f}, {0.004f, 0.021f}, {0, 0.021f}}, 6);
    return shell.At(0, 0, -0.01f).Paint(palette::kBrass);
  });
}

void AddTracer(Ref<Node> node) {
  const auto trail = node->Add<engine::TrailRenderer>();
  trail->lifetime = 0.05f;
  trail->width = {{0, 0.025f}, {1, 0}};
  trail->color = Gradient{{0, Color::Hex(0xFFF1C0)},
                          {0.6f, Color::Hex(0xFFC870)},
                          {1, Color::Hex(0xFFC870).WithAlpha(0)}};
}

}  // namespace art
